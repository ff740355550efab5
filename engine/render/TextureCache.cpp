/*
 * Turns sprite names into cached textures. Load and LoadGreyscale both go to Get, which rounds the
 * height to a bucket, looks up the key and on a miss lets Build open the file, rasterise it or
 * read back a kept picture, and upload it; Put then stores the result and Trim brings the held
 * bytes back towards the budget. Add registers an image without a file, which Build prefers to a
 * file of that name. A file that failed gives the placeholder until Clear. The use counter drives
 * both the order of trimming and the per-scene lists of pictures asked for.
 */
#include "engine/render/TextureCache.h"

#include "engine/log/Log.h"
#include "engine/render/FlatSvg.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SvgNumbers.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace engine {
namespace {

// No sprite's SVG comes near this; larger files are refused unread.
constexpr Sint64 kLargestSvgBytes = Sint64{16} << 20;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr MakeSurface(SDL_Surface* s) { return SurfacePtr(s, &SDL_FreeSurface); }

bool IsSvgPath(std::string_view path) {
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    // "Tree.SVG" counts as an SVG too; the unsigned parameter keeps bytes above 127 valid for
    // std::tolower.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// Rewrites the pixels as grey (Rec. 601 luminance), keeping alpha.
void MakeGrey(SDL_Surface* argb) {
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const Uint32 p = row[x];
            const Uint32 r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (76245 +
            // 500) / 1000 = 76, and white stays 255.
            const Uint32 l = (299 * r + 587 * g + 114 * b + 500) / 1000;
            row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
}

// The value of a numeric attribute of a start tag, in pixels ("12", "12.5px"); none for other units.
std::optional<float> PixelAttribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A blank must come before the name, so a search for "width" passes over "stroke-width"
        // and goes on to the next match.
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t i = at + name.size();
        if (!starts || i + 1 >= tag.size() || tag[i] != '=' || (tag[i + 1] != '"' && tag[i + 1] != '\'')) continue;
        const char quote = tag[i + 1];
        const size_t end = tag.find(quote, i + 2);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view value = tag.substr(i + 2, end - i - 2);
        float v = 0.0f;
        const auto [rest, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        const std::string_view unit(rest, static_cast<size_t>(value.data() + value.size() - rest));
        // Lengths such as "10mm" or "100%" give nothing, so the caller turns to the viewBox.
        if (ec != std::errc{} || !(unit.empty() || unit == "px") || v <= 0.0f) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

// The size an SVG rasterises to at its own size: the root's width and height, else its view box.
std::optional<Vec2F> SvgHeaderSize(SDL_RWops* rw) {
    std::array<char, 4096> head{};
    const size_t n = SDL_RWread(rw, head.data(), 1, head.size());
    // The stream is wound back so the next reader starts at the beginning. A root tag that ends
    // beyond the 4096 bytes read gives no size, and the caller must learn it another way.
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    const std::string_view text(head.data(), n);
    const size_t open = text.find("<svg");
    const size_t close = open == std::string_view::npos ? open : text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(open, close - open);
    const auto w = PixelAttribute(tag, "width"), h = PixelAttribute(tag, "height");
    if (w && h && *w > 0.0f && *h > 0.0f) return Vec2F{*w, *h};
    if (const size_t at = tag.find("viewBox=\""); at != std::string_view::npos) {
        float box[4] = {};
        const char* p = tag.data() + at + 9;
        const char* end = tag.data() + tag.size();
        for (float& b : box) {
            while (p < end && (*p == ' ' || *p == ',')) ++p;
            const auto r = std::from_chars(p, end, b);
            if (r.ec != std::errc{}) return std::nullopt;
            p = r.ptr;
        }
        if (box[2] > 0.0f && box[3] > 0.0f) return Vec2F{box[2], box[3]};
    }
    return std::nullopt;
}

// Width and height from a PNG's header.
std::optional<Vec2F> PngHeaderSize(SDL_RWops* rw) {
    unsigned char head[24] = {};
    const size_t n = SDL_RWread(rw, head, 1, sizeof head);
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A PNG opens with 8 signature bytes and 4 bytes of chunk length, so "IHDR" stands at 12, the
    // width at 16 and the height at 20.
    if (n < sizeof head || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto be = [&](int at) {
        // The bytes are big-endian and widened before the shift: 0, 0, 2, 0 gives 512.
        return static_cast<float>((std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
                                  (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]});
    };
    return Vec2F{be(16), be(20)};
}

}  // namespace

TextureCache::TextureCache(RenderDevice& device, Resolver resolver)
    : device_(device), resolver_(std::move(resolver)) {}

TextureCache::~TextureCache() = default;

int TextureCache::SizeBucket(int pixelHeight) {
    if (pixelHeight <= 0) return 0;
    // Rounding up, in coarser steps as sizes grow, keeps nearby requests on one texture: 50 gives
    // 56, 100 gives 112 and 300 gives 320.
    const int step = pixelHeight <= 64 ? 8 : pixelHeight <= 256 ? 16 : 32;
    return (pixelHeight + step - 1) / step * step;
}

std::shared_ptr<const Sprite> TextureCache::Load(std::string_view name, int pixelHeight) {
    return Get(name, pixelHeight, false);
}

std::shared_ptr<const Sprite> TextureCache::LoadGreyscale(std::string_view name, int pixelHeight) {
    return Get(name, pixelHeight, true);
}

int TextureCache::LargestHeight(Vec2F authored, SizeI target) {
    if (authored.x <= 0.0f || authored.y <= 0.0f || target.w <= 0 || target.h <= 0) return 0;
    // An image of 200 x 100 on a 1920 x 1080 target is held by its width: 1920 * 100 / 200 = 960,
    // below 1080, so 960 is returned.
    const double byWidth = static_cast<double>(target.w) * authored.y / authored.x;
    return std::max(1, static_cast<int>(std::min(static_cast<double>(target.h), byWidth)));
}

std::shared_ptr<const Sprite> TextureCache::Get(std::string_view name, int pixelHeight, bool grey) {
    int bucket = SizeBucket(pixelHeight);
    if (bucket > 0) {
        // Asked for larger than the target can show: the largest that fits it is the same picture.
        const std::string path = resolver_ ? resolver_(name) : std::string(name);
        if (IsSvgPath(path)) {
            // AuthoredSize may load the sprite to learn its size, but at height 0, which skips
            // this block, so Get does not call itself without end. An unknown size gives 0 here
            // and leaves the bucket alone.
            const int largest = LargestHeight(AuthoredSize(name), device_.OutputSize());
            if (largest > 0 && bucket > largest) bucket = std::max(1, largest);
        }
    }
    // The key is made after the cap, so requests above what the target can show share one entry.
    Key key{std::string(name), bucket, grey};
    if (auto it = sprites_.find(key); it != sprites_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.sprite;
    }
    // Build takes its count back when it reads a kept picture, so the log line below is left out
    // for those.
    const int before = rasters_;
    const auto started = std::chrono::steady_clock::now();
    auto sprite = Build(std::get<0>(key), std::get<1>(key), grey);
    if (rasters_ != before && Log::MinLevel() <= LogLevel::Debug)
        Log::Debug("[TextureCache] rasterised '{}' at {}{} in {:.2f} ms", std::get<0>(key), std::get<1>(key),
                   grey ? " (grey)" : "",
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    // `sprite` is still held here while Put trims, so its use count is above one and the new entry
    // cannot be the one thrown out.
    Put(std::move(key), sprite);
    return sprite;
}

void TextureCache::Put(Key key, std::shared_ptr<const Sprite> sprite) {
    Entry entry;
    // Four bytes a pixel. A placeholder counts as 0, since its one texture is shared between the
    // names that failed.
    entry.bytes = sprite && sprite->texture && !sprite->placeholder
                      ? static_cast<std::size_t>(sprite->texture->Width()) * static_cast<std::size_t>(sprite->texture->Height()) * 4u
                      : 0u;
    entry.sprite = std::move(sprite);
    entry.lastUse = ++uses_;
    if (auto it = sprites_.find(key); it != sprites_.end()) {
        // The replaced entry's bytes come off before the new ones go on, so `heldBytes_` stays the
        // sum over `sprites_`.
        heldBytes_ -= it->second.bytes;
        it->second = std::move(entry);
        heldBytes_ += it->second.bytes;
    } else {
        heldBytes_ += entry.bytes;
        sprites_.emplace(std::move(key), std::move(entry));
    }
    Trim();
}

std::vector<TextureCache::Asked> TextureCache::AskedSince(std::uint64_t mark) const {
    std::vector<std::pair<std::uint64_t, Asked>> found;
    for (const auto& [key, entry] : sprites_) {
        // Generated sprites and placeholders have no file to load at the next start, so they are
        // left out.
        if (entry.lastUse <= mark || !entry.sprite || entry.sprite->path.empty() || entry.sprite->placeholder) continue;
        found.push_back({entry.lastUse, Asked{std::get<0>(key), std::get<1>(key), std::get<2>(key)}});
    }
    // The map is in key order; sorting by last use hands the pictures back in the order they were
    // last asked for.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Asked> asked;
    asked.reserve(found.size());
    for (auto& [use, a] : found) asked.push_back(std::move(a));
    return asked;
}

bool TextureCache::KeepAsked(std::string_view scene, const std::vector<Asked>& asked) {
    const auto file = kept::SceneListFile(AskedFolder(), scene, ".asked");
    if (!file) return false;
    if (AskedBefore(scene) == asked) return true;  // the same as kept: nothing to write
    std::string text;
    for (const Asked& a : asked) {
        // One line holds one picture, so a name with a line break would spoil the reading of the
        // list.
        if (a.name.empty() || a.name.find_first_of("\r\n") != std::string::npos) continue;
        // The name goes last so that it may contain blanks: "128 1 old oak" is height 128, grey,
        // name "old oak".
        text += fmt::format("{} {} {}\n", a.height, a.grey ? 1 : 0, a.name);
    }
    std::string why;
    if (!kept::WriteReplacing(*file, text, nullptr, 0, &why)) {
        Log::Warning("[TextureCache] the pictures of '{}' are not listed for the next start: {}", scene, why);
        return false;
    }
    return true;
}

std::vector<TextureCache::Asked> TextureCache::AskedBefore(std::string_view scene) const {
    std::vector<Asked> asked;
    const auto file = kept::SceneListFile(AskedFolder(), scene, ".asked");
    if (!file) return asked;
    std::ifstream in(*file, std::ios::binary);
    std::string line;
    for (int number = 1; in && std::getline(in, line); ++number) {
        Asked a;
        int grey = -1;
        const char* at = line.data();
        const char* end = line.data() + line.size();
        auto [p1, e1] = std::from_chars(at, end, a.height);
        bool ok = e1 == std::errc{} && a.height >= 0 && a.height <= 16384 && p1 < end && *p1 == ' ';
        if (ok) {
            auto [p2, e2] = std::from_chars(p1 + 1, end, grey);
            // At least one character must follow the second blank, so a line without a name is
            // refused.
            ok = e2 == std::errc{} && (grey == 0 || grey == 1) && p2 + 1 < end && *p2 == ' ';
            if (ok) a.name.assign(p2 + 1, end);
        }
        if (!ok) {
            Log::Warning("[TextureCache] {} line {}: not a picture line; the rest of the list is ignored",
                         file->string(), number);
            // The pictures from earlier lines are still returned.
            break;
        }
        a.grey = grey == 1;
        asked.push_back(std::move(a));
    }
    return asked;
}

void TextureCache::Prepare(const Asked& asked) {
    const std::shared_ptr<const Sprite> sprite = Get(asked.name, asked.height, asked.grey);
    // On a software device this finds the coverage now rather than at the first draw; without kept
    // pixels Coverage returns null at once.
    if (sprite && sprite->texture) (void)sprite->texture->Coverage();
}

void TextureCache::SetBudget(std::size_t bytes) {
    budget_ = bytes;
    Trim();
}

void TextureCache::Trim() {
    if (heldBytes_ <= budget_) return;
    std::vector<std::map<Key, Entry>::iterator> spare;
    for (auto it = sprites_.begin(); it != sprites_.end(); ++it) {
        const Entry& e = it->second;
        // Only what a file can give back, and nothing a drawer still holds.
        if (e.bytes > 0 && e.sprite && !e.sprite->path.empty() && e.sprite.use_count() == 1) spare.push_back(it);
    }
    // The longest unused go first. Erasing from a std::map leaves iterators to other entries
    // valid, so the collected list can be used to its end. When too little can be spared,
    // `heldBytes_` stays above the budget.
    std::sort(spare.begin(), spare.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    for (auto it : spare) {
        if (heldBytes_ <= budget_) break;
        heldBytes_ -= it->second.bytes;
        sprites_.erase(it);
    }
}

std::shared_ptr<const Sprite> TextureCache::Build(const std::string& name, int bucket, bool grey) {
    // Generated sprites: a grey or sized request falls back to the registered image.
    if (auto it = sprites_.find(Key{name, 0, grey});
        it != sprites_.end() && it->second.sprite->path.empty() && !it->second.sprite->placeholder)
        return it->second.sprite;
    // This comes after the look for a registered image, so a sprite given through Add still serves
    // a name whose file failed earlier.
    if (reported_.count(name)) return Placeholder();  // failed before: do not retry every size
    const std::string path = resolver_ ? resolver_(name) : name;
    auto fail = [&](const std::string& why) {
        // insert tells whether the name is new, so a failure is logged once for each name until
        // Clear.
        if (reported_.insert(name).second) Log::Error("[TextureCache] sprite '{}' ({}): {}", name, path, why);
        return Placeholder();
    };
    if (path.empty()) return fail("no file for this name");

    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return fail("cannot open the file");
    // These two own the pixels `loaded` points into, because SDL_CreateRGBSurfaceWithFormatFrom
    // copies nothing. They are declared before it so that they are destroyed after it.
    std::optional<PictureCache::Picture> keptPicture;  // the pixels `loaded` shows when read back
    std::optional<FlatSvg::Picture> flatPicture;       // the pixels `loaded` shows when drawn the quick way
    SurfacePtr loaded = MakeSurface(nullptr);
    int keepHeight = 0;  // rasterised now at this height: kept for the next run
    // Stays 0 until KeptPicture has read the file and worked out a key.
    std::uint64_t keepKey = 0;
    float pixelsPerUnit = kPixelsPerUnit;
    ++rasters_;
    if (IsSvgPath(path)) {
        // Nothing the rasteriser cannot take reaches it: a file too large to be art, a broken
        // one, or numbers past any drawing (they crash it or ask for all the memory there is).
        const Sint64 fileSize = SDL_RWsize(rw);
        if (fileSize < 0 || fileSize > kLargestSvgBytes) {
            SDL_RWclose(rw);
            return fail(fmt::format("an SVG of {} bytes, more than the {} MiB a sprite may have", fileSize,
                                    kLargestSvgBytes >> 20));
        }
        std::string text(static_cast<std::size_t>(fileSize), '\0');
        const bool read = SDL_RWread(rw, text.data(), 1, text.size()) == text.size();
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        const std::optional<std::string> problem = read ? SvgNumbers::Problem(text) : std::string("cannot read the file");
        if (problem) {
            SDL_RWclose(rw);
            return fail(*problem);
        }
        // The authored size fixes the world size; the raster's height only sets pixels per unit.
        std::optional<Vec2F> authored = SvgHeaderSize(rw);
        if (!authored) {
            // A header we cannot read: learn the size from a raster at the authored size.
            SurfacePtr natural = MakeSurface(IMG_LoadSVG_RW(rw));
            SDL_RWseek(rw, 0, RW_SEEK_SET);
            if (natural) authored = Vec2F{static_cast<float>(natural->w), static_cast<float>(natural->h)};
            // When this raster already has the height asked for it is used as it is; otherwise a
            // second raster is counted.
            if (natural && (bucket <= 0 || bucket == natural->h)) loaded = std::move(natural);
            else ++rasters_;
        }
        if (!loaded && authored) {
            const int height = bucket > 0 ? bucket : static_cast<int>(std::lround(authored->y));
            // An authored 300 x 200 image at bucket 400 is 300 * 400 / 200 = 600 wide. The figure
            // only decides whether the picture is large enough to keep or to try the flat
            // rasteriser.
            const double width = static_cast<double>(authored->x) * height / std::max(authored->y, 1.0f);
            if (pictures_ && width * height >= static_cast<double>(PictureCache::kSmallestKept)) {
                if (auto kept = KeptPicture(name, rw, height, keepKey)) {
                    keptPicture = std::move(*kept);
                    loaded = MakeSurface(SDL_CreateRGBSurfaceWithFormatFrom(
                        keptPicture->pixels.data(), keptPicture->width, keptPicture->height, 32,
                        keptPicture->width * 4, SDL_PIXELFORMAT_ARGB8888));
                    // Nothing was drawn, so the count taken above is given back.
                    --rasters_;
                }
                // The key is known but no picture came back, so what is rasterised next is to be
                // stored at this height.
                if (!loaded && keepKey != 0) keepHeight = height;
            }
            if (!loaded) {
                // Our flat scenery art rasterises the quick way; anything else the general way.
                const bool ownSize = height == static_cast<int>(std::lround(authored->y));
                if (width * height >= static_cast<double>(FlatSvg::kSmallest))
                    flatPicture = FlatSvg::Rasterise(text, ownSize ? 0 : height);
                if (flatPicture) {
                    loaded = MakeSurface(SDL_CreateRGBSurfaceWithFormatFrom(
                        flatPicture->pixels.data(), flatPicture->width, flatPicture->height, 32,
                        flatPicture->width * 4, SDL_PIXELFORMAT_ARGB8888));
                } else {
                    // Given a width of 0, SDL_image works it out from the height and keeps the
                    // proportions.
                    loaded = MakeSurface(ownSize ? IMG_LoadSVG_RW(rw) : IMG_LoadSizedSVG_RW(rw, 0, height));
                }
            }
        }
        // An authored height of 200 rasterised at 400 gives 200 pixels per unit, so the sprite
        // stays 400 / 200 = 2 units high, the same as 200 / 100. The raster's real height is used,
        // not the one asked for.
        if (loaded && authored && authored->y > 0.0f)
            pixelsPerUnit = kPixelsPerUnit * static_cast<float>(loaded->h) / authored->y;
        if (authored) authored_[name] = *authored;
    } else {
        // The 0 leaves the stream open, so the one close below serves both branches.
        loaded = MakeSurface(IMG_Load_RW(rw, 0));
    }
    SDL_RWclose(rw);
    if (!loaded || loaded->w <= 0 || loaded->h <= 0) return fail(std::string("not a readable image: ") + IMG_GetError());

    // A separate copy in one known format: MakeGrey may change it, and it no longer leans on the
    // kept or flat pixels.
    SurfacePtr argb = MakeSurface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return fail(std::string("cannot convert the pixels: ") + SDL_GetError());
    // Stored before MakeGrey, so the kept picture is in colour; its key takes no account of grey,
    // and a grey request reads the same picture and greys it afterwards. A raster of another
    // height is not stored, as it would be found under the wrong one.
    if (keepHeight > 0 && argb->h == keepHeight) Keep(name, argb.get(), keepKey);
    if (grey) MakeGrey(argb.get());
    auto texture = Texture::FromSurface(device_, argb.get());
    if (!texture) return fail("cannot upload the texture");

    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->source = {0, 0, static_cast<float>(argb->w), static_cast<float>(argb->h)};
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->path = path;
    return sprite;
}

std::optional<PictureCache::Picture> TextureCache::KeptPicture(const std::string& name, SDL_RWops* rw, int height,
                                                              std::uint64_t& key) {
    const Sint64 size = SDL_RWsize(rw);
    std::string source(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    const bool read = size > 0 && SDL_RWread(rw, source.data(), 1, source.size()) == source.size();
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    if (!read) return std::nullopt;
    // The key goes back to Build even when no picture is found, since Keep stores under it; a
    // failed read leaves it as it was. `pictures_` must be set, which Build checks first.
    key = PictureCache::KeyOf(name, height, source);
    return pictures_->Load(name, height, key);
}

void TextureCache::Keep(const std::string& name, SDL_Surface* argb, std::uint64_t key) {
    PictureCache::Picture picture;
    picture.width = argb->w;
    picture.height = argb->h;
    picture.pixels.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    // Copied row by row, because the surface's pitch may be wider than its pixels while the
    // picture is packed tight.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w),
                    static_cast<const Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                    static_cast<std::size_t>(argb->w) * 4);
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    std::string why;
    // A failed store leaves the sprite usable in this run, so it is a warning, given once, and not
    // an error.
    if (!pictures_->Store(name, key, picture, &why) && !pictureWarned_) {
        pictureWarned_ = true;
        Log::Warning("[TextureCache] rasterised pictures are not kept for the next start ({}); they are rasterised each run",
                     why);
    }
}

std::shared_ptr<const Sprite> TextureCache::Add(std::string_view name, SDL_Surface* surface) {
    if (!surface) return Placeholder();
    SurfacePtr argb = MakeSurface(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = argb ? Texture::FromSurface(device_, argb.get()) : nullptr;
    // Failures return before any older entry is dropped, so a bad surface leaves the name as it
    // was.
    if (!sprite->texture) return Placeholder();
    sprite->source = {0, 0, static_cast<float>(argb->w), static_cast<float>(argb->h)};
    // Drop older entries of this name so sized and grey variants are rebuilt from the new image.
    std::erase_if(sprites_, [&](const auto& entry) {
        if (std::get<0>(entry.first) != name) return false;
        // The total is lowered entry by entry as they go. Sprites that drawers hold live on
        // through their own pointers.
        heldBytes_ -= entry.second.bytes;
        return true;
    });
    // A size remembered from a file would otherwise be given as the size of the new image.
    if (auto it = authored_.find(name); it != authored_.end()) authored_.erase(it);
    Put(Key{std::string(name), 0, false}, sprite);
    // The colour texture already has its own copy, so these pixels can be greyed in place. Doing
    // it before that upload would turn both sprites grey.
    MakeGrey(argb.get());
    auto greySprite = std::make_shared<Sprite>(*sprite);
    greySprite->texture = Texture::FromSurface(device_, argb.get());
    if (greySprite->texture) Put(Key{std::string(name), 0, true}, greySprite);
    return sprite;
}

Vec2F TextureCache::AuthoredSize(std::string_view name) {
    if (auto it = authored_.find(name); it != authored_.end()) return it->second;
    // Generated and already loaded images know their size.
    if (auto it = sprites_.find(Key{std::string(name), 0, false}); it != sprites_.end())
        return it->second.sprite->placeholder ? Vec2F{} : it->second.sprite->AuthoredSize();
    if (reported_.count(std::string(name))) return {};
    const std::string path = resolver_ ? resolver_(name) : std::string(name);
    SDL_RWops* rw = path.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
    std::optional<Vec2F> size;
    if (rw) {
        // The header gives the size without decoding the picture; a PNG's pixels are its authored
        // pixels, as Build leaves its pixelsPerUnit at 100.
        size = IsSvgPath(path) ? SvgHeaderSize(rw) : PngHeaderSize(rw);
        SDL_RWclose(rw);
    }
    if (!size) {
        // Other formats (or unreadable headers) load; a missing file is reported by the load.
        const std::shared_ptr<const Sprite> sprite = Load(name);
        return sprite->placeholder ? Vec2F{} : sprite->AuthoredSize();
    }
    authored_[std::string(name)] = *size;
    return *size;
}

std::shared_ptr<const Sprite> TextureCache::Placeholder() {
    if (placeholder_) return placeholder_;
    // Magenta with a darker cross so it reads as "missing" at any size.
    constexpr int kSize = 64;
    SurfacePtr s = MakeSurface(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
    auto sprite = std::make_shared<Sprite>();
    if (s) {
        SDL_FillRect(s.get(), nullptr, 0xFFFF00FFu);
        // Row i gets pixel i and its mirror 63 - i, so row 10 darkens columns 10 and 53.
        for (int i = 0; i < kSize; ++i) {
            const SDL_Rect a{i, i, 1, 1}, b{kSize - 1 - i, i, 1, 1};
            SDL_FillRect(s.get(), &a, 0xFF800080u);
            SDL_FillRect(s.get(), &b, 0xFF800080u);
        }
        sprite->texture = Texture::FromSurface(device_, s.get());
    }
    // Reached even when no texture could be made, so a placeholder may carry a null texture and is
    // remembered all the same.
    sprite->source = {0, 0, kSize, kSize};
    sprite->placeholder = true;
    placeholder_ = sprite;
    return placeholder_;
}

void TextureCache::Clear() {
    // `uses_` is not reset with the entries, so a mark taken earlier still tells older uses from
    // newer ones.
    sprites_.clear();
    heldBytes_ = 0;
    // Files that failed are tried again, and logged again, after this.
    reported_.clear();
    authored_.clear();
    placeholder_.reset();
}

}  // namespace engine
