#pragma once
// Large rasterised pictures kept on disk between runs, so start-up does not rasterise the
// full-screen backgrounds again: one file per picture and height ("<name>@<height>.argb", the
// name's folders joined by '~') in a folder of the player's data, stamped with the key of what
// it was rasterised from (the SVG text, its name, the height and the rasteriser's version). A
// picture changed on disk has a new key, no longer matches its file, and is rasterised again
// (and its file rewritten). A file that is damaged, truncated or of another format reads as
// missing. The pixels are ARGB8888, exactly as the rasteriser left them.
#include "engine/platform/KeptFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PictureCache {
public:
    // Pictures smaller than this many pixels rasterise faster than their file reads; they are
    // never kept.
    static constexpr std::int64_t kSmallestKept = 128 * 1024;

    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;  // rows top to bottom, no padding
    };

    // `reserve`: the bytes a write must leave free on the disk (kept::kStoreReserve, room for the
    // saves); a file that would take them is not written.
    explicit PictureCache(std::filesystem::path folder, std::uintmax_t reserve = kept::kStoreReserve)
        : folder_(std::move(folder)), reserve_(reserve) {}

    const std::filesystem::path& Folder() const { return folder_; }

    // The key of a picture rasterised from `source` (the file's text) at `height`.
    static std::uint64_t KeyOf(std::string_view name, int height, std::string_view source);

    // The picture with this key, if its file holds it intact.
    std::optional<Picture> Load(std::string_view name, int height, std::uint64_t key) const;
    // Writes (or replaces) the picture's file through a temporary file renamed over it. False
    // with the reason in error when it cannot (the folder is made when missing).
    bool Store(std::string_view name, std::uint64_t key, const Picture& picture, std::string* error = nullptr) const;

    // The file that holds a picture, or nothing for a name that could leave the folder.
    std::optional<std::filesystem::path> FileOf(std::string_view name, int height) const;

private:
    std::filesystem::path folder_;
    std::uintmax_t reserve_;
};

}  // namespace engine
