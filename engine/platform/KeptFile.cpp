/*
 * Checks the free room, creates the folder, writes head and body to a temporary file beside the
 * target, then renames it over the target. The rename comes last, so a failure before it leaves
 * the old contents under the real name.
 */
#include "engine/platform/KeptFile.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

namespace engine::kept {

bool WriteReplacing(const std::filesystem::path& file, std::string_view head, const void* body, std::size_t size,
                    std::string* error, std::uintmax_t reserve) {
    auto fail = [error](std::string why) {
        if (error != nullptr) *error = std::move(why);
        return false;
    };
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path();
    // The free room of the disk the file goes to (its nearest existing folder tells).
    std::filesystem::path probe = folder.empty() ? std::filesystem::path(".") : folder;
    // Climbs to a folder that exists, since the target's own may still be missing; the last test
    // stops at the root.
    while (!std::filesystem::exists(probe, ec) && probe.has_parent_path() && probe.parent_path() != probe)
        probe = probe.parent_path();
    const std::filesystem::space_info room = std::filesystem::space(probe, ec);
    const std::uintmax_t needed = head.size() + size;
    // The sizes are unsigned, so `needed` is compared first to keep the subtraction from wrapping.
    // With 70 MiB free and a 64 MiB reserve, 6 MiB may be written and one byte more is refused.
    if (!ec && (room.available < needed || room.available - needed < reserve))
        return fail(fmt::format("{} MiB free on the disk of {}; the caches leave {} MiB for the saves",
                                room.available >> 20, probe.string(), reserve >> 20));
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) return fail(fmt::format("cannot create {}: {}", folder.string(), ec.message()));
    }
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail(fmt::format("cannot write {}", temp.string()));
        out.write(head.data(), static_cast<std::streamsize>(head.size()));
        out.write(static_cast<const char*>(body), static_cast<std::streamsize>(size));
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            return fail(fmt::format("cannot write {}", temp.string()));
        }
    }
    // The stream's scope has ended by now, so the file is closed before it is renamed.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return fail(fmt::format("cannot replace {}", file.string()));
    }
    return true;
}

}  // namespace engine::kept
