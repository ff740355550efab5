#pragma once
// The small pieces the on-disk caches of the data folder share (rendered sounds, rasterised
// pictures): little-endian header fields, the FNV-1a key of what a file was made from, and a
// file written under a temporary name and renamed over the old one, so a start that is cut
// off mid-write never leaves a half file under the real name.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::kept {

constexpr std::uint64_t kFnvBasis = 14695981039346656037ull;

inline std::uint64_t Fnv(std::uint64_t h, std::string_view bytes) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

template <class T>
void Put(std::string& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

template <class T>
T Take(const char*& in) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<unsigned char>(in[i])) << (8 * i);
    in += sizeof(T);
    return value;
}

// The room the caches leave free on their disk for the preference store: they can always be
// made again, the progress cannot.
constexpr std::uintmax_t kStoreReserve = 64u << 20;

// Writes `head` then `size` bytes of `body` to `file` (its folder created when missing), through
// "<file>.tmp", when the disk keeps at least `reserve` bytes free after it. False, with the
// reason in `error` when given, and no file touched when it fails or the room is not there.
bool WriteReplacing(const std::filesystem::path& file, std::string_view head, const void* body, std::size_t size,
                    std::string* error, std::uintmax_t reserve = kStoreReserve);

// The file of a scene's list in `folder` ("<scene><extension>": the pictures and glyphs a scene
// asked for on its first frames); none without a folder, or for a name that is not a plain
// scene name (no folder separators, dots, '~' or NUL), so a list never lands outside it.
inline std::optional<std::filesystem::path> SceneListFile(const std::optional<std::filesystem::path>& folder,
                                                         std::string_view scene, std::string_view extension) {
    if (!folder || scene.empty() || scene.find_first_of(std::string_view("/\\~.\0", 5)) != std::string_view::npos)
        return std::nullopt;
    return *folder / (std::string(scene) + std::string(extension));
}

}  // namespace engine::kept
