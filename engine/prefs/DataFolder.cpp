/*
 * Settles where per-player files go and tests that the place is usable. FromArgs chains the steps:
 * the command line may name a folder, Locate otherwise falls back through the environment to a
 * relative path, and Prepare creates the result and writes a trial file in it. Callers get a path
 * when all of that succeeded, or nullopt.
 */
#include "engine/prefs/DataFolder.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace engine {

std::optional<std::filesystem::path> DataFolder::OverrideFromArgs(int argc, const char* const* argv) {
    constexpr std::string_view kFlag = "--data-dir";
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == kFlag) {
            if (i + 1 < argc && argv[i + 1] && *argv[i + 1]) return std::filesystem::path(argv[i + 1]);
            // The first bare flag settles the search: with no value after it, a later
            // --data-dir=DIR is not looked at.
            Log::Error("[DataFolder] --data-dir needs a folder after it; using the default folder");
            return std::nullopt;
        }
        // The flag has 10 characters, so 11 are compared to include the '='. A bare "--data-dir="
        // yields an empty path, which Locate treats as no override.
        if (arg.size() > kFlag.size() && arg.substr(0, kFlag.size() + 1) == "--data-dir=")
            return std::filesystem::path(arg.substr(kFlag.size() + 1));
    }
    return std::nullopt;
}

std::filesystem::path DataFolder::Locate(const std::optional<std::filesystem::path>& overrideDir,
                                         std::string_view xdgDataHome, std::string_view home) {
    if (overrideDir && !overrideDir->empty()) return *overrideDir;
    if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "zentrix";
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "zentrix";
    return std::filesystem::path("zentrix-data");
}

std::filesystem::path DataFolder::Locate(const std::optional<std::filesystem::path>& overrideDir) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return Locate(overrideDir, xdg ? xdg : "", home ? home : "");
}

bool DataFolder::Prepare(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories also returns false for a folder that already exists, so ec is tested
    // instead of its result.
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        Log::Error("[DataFolder] cannot create the data folder '{}': {}; nothing will be saved", dir.string(),
                   ec ? ec.message() : std::string("it is not a folder"));
        return false;
    }
    // Permissions alone do not tell (read-only mounts, root): try to write.
    const std::filesystem::path probe = dir / ".write-probe";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "ok";
        // Flushing pushes the buffered bytes to the file, so a full disk shows in the stream state
        // tested next.
        out.flush();
        if (!out) {
            Log::Error("[DataFolder] the data folder '{}' is not writable; nothing will be saved", dir.string());
            return false;
        }
    }
    std::filesystem::remove(probe, ec);
    return true;
}

std::optional<std::filesystem::path> DataFolder::FromArgs(int argc, const char* const* argv) {
    std::filesystem::path dir = Locate(OverrideFromArgs(argc, argv));
    if (!Prepare(dir)) return std::nullopt;
    return dir;
}

}  // namespace engine
