/*
 * Keeps rasterised pictures as files made of a 32-byte header and raw 32-bit pixels. The caller
 * makes a key from the name, height and source, hands it to Store with the picture, and passes the
 * same key to Load in a later run. Load gives nothing back unless the magic, key, height, width,
 * file length and pixel hash agree, so a caller needs just one fallback: rasterise and store
 * again. Both find the file through FileOf, which also refuses unsuitable names.
 */
#include "engine/render/PictureCache.h"

#include "engine/platform/KeptFile.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

using kept::Fnv;
using kept::Put;
using kept::Take;

// Pixels go to disk as they sit in memory, which is little-endian on every target we build.
static_assert(std::endian::native == std::endian::little);

// Bump when the pictures change for the same source (the rasteriser's settings): every kept
// picture is then rasterised again. The SVG library's own version is part of the key as well.
constexpr std::string_view kRasterVersion = "zentrix-raster-2";
constexpr std::array<char, 8> kMagic{'Z', 'X', 'A', 'R', 'G', 'B', '0', '1'};
// Magic, key, pixel hash, width and height: 8 + 8 + 8 + 4 + 4 = 32 bytes, in the order Store puts
// them and Load takes them.
constexpr std::size_t kHeaderSize = kMagic.size() + 8 + 8 + 4 + 4;
constexpr int kLargestSide = 16384;

// A check over the pixels, a word at a time (a byte at a time costs milliseconds per picture).
std::uint64_t PixelsHash(const std::vector<std::uint32_t>& pixels) {
    // Each step multiplies the running value, so the order of the pixels counts as well as their
    // values. The shift brings high bits back down, since a multiplication only carries changes
    // upwards.
    std::uint64_t h = kept::kFnvBasis;
    for (const std::uint32_t p : pixels) {
        h ^= p;
        h *= 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    return h;
}

}  // namespace

std::uint64_t PictureCache::KeyOf(std::string_view name, int height, std::string_view source) {
    const SDL_version* image = IMG_Linked_Version();
    std::uint64_t h = Fnv(kept::kFnvBasis, kRasterVersion);
    // The newlines keep the fields apart: name "a1" at height 2 and name "a" at height 12 would
    // otherwise hash the same text.
    h = Fnv(h, fmt::format("\n{}.{}.{}\n{}\n{}\n", image->major, image->minor, image->patch, name, height));
    return Fnv(h, source);
}

std::optional<std::filesystem::path> PictureCache::FileOf(std::string_view name, int height) const {
    if (name.empty() || height <= 0) return std::nullopt;
    std::string file;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part = name.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // An empty part means a leading, trailing or doubled slash. '~' is refused because it
        // replaces the slash: "a/b" becomes "a~b", which a name "a~b" would share. The length 3
        // keeps the NUL in the set.
        if (part.empty() || part == "." || part == ".." || part.find_first_of(std::string_view("\\~\0", 3)) != std::string_view::npos)
            return std::nullopt;
        file += part;
        if (slash == std::string_view::npos) break;
        file += '~';
        start = slash + 1;
    }
    return folder_ / fmt::format("{}@{}.argb", file, height);
}

std::optional<PictureCache::Picture> PictureCache::Load(std::string_view name, int height, std::uint64_t key) const {
    const auto file = FileOf(name, height);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<char, kHeaderSize> head{};
    if (!in.read(head.data(), head.size())) return std::nullopt;
    if (std::memcmp(head.data(), kMagic.data(), kMagic.size()) != 0) return std::nullopt;
    const char* at = head.data() + kMagic.size();
    const auto storedKey = Take<std::uint64_t>(at);
    const auto pixelsHash = Take<std::uint64_t>(at);
    const auto width = Take<std::uint32_t>(at);
    const auto storedHeight = Take<std::uint32_t>(at);
    if (storedKey != key || storedHeight != static_cast<std::uint32_t>(height) || width == 0 || width > kLargestSide)
        return std::nullopt;
    // The size must be exactly what the header says: a truncated or padded file is not trusted.
    const std::uint64_t count = std::uint64_t{width} * storedHeight;
    // A 100 x 50 picture needs 32 + 5000 * 4 = 20032 bytes. Checking before the resize means
    // memory is only taken for pixels the file really has.
    std::error_code ec;
    const auto size = std::filesystem::file_size(*file, ec);
    if (ec || size != kHeaderSize + count * 4) return std::nullopt;
    Picture picture;
    picture.width = static_cast<int>(width);
    picture.height = height;
    picture.pixels.resize(static_cast<std::size_t>(count));
    if (!in.read(reinterpret_cast<char*>(picture.pixels.data()), static_cast<std::streamsize>(count * 4)))
        return std::nullopt;
    if (PixelsHash(picture.pixels) != pixelsHash) return std::nullopt;
    return picture;
}

bool PictureCache::Store(std::string_view name, std::uint64_t key, const Picture& picture, std::string* error) const {
    auto fail = [error](std::string why) {
        if (error != nullptr) *error = std::move(why);
        return false;
    };
    const auto file = FileOf(name, picture.height);
    if (!file) return fail(fmt::format("'{}' cannot name a file", name));
    // FileOf has refused a height of zero or less by now, so both casts get positive numbers.
    if (picture.width <= 0 || picture.width > kLargestSide ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        return fail(fmt::format("'{}': {} pixels do not make {} x {}", name, picture.pixels.size(), picture.width,
                                picture.height));
    std::string head(kMagic.data(), kMagic.size());
    Put<std::uint64_t>(head, key);
    Put<std::uint64_t>(head, PixelsHash(picture.pixels));
    Put<std::uint32_t>(head, static_cast<std::uint32_t>(picture.width));
    Put<std::uint32_t>(head, static_cast<std::uint32_t>(picture.height));

    // The pixels go by pointer beside the header, which spares copying them into the string.
    return kept::WriteReplacing(*file, head, picture.pixels.data(), picture.pixels.size() * 4, error, reserve_);
}

}  // namespace engine
