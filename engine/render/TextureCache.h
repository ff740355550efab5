#pragma once
// Loads sprites by name once and keeps them for the run. The asset layer resolves a name
// to a file path through the resolver. SVG files are rasterised once per requested pixel
// height (rounded up to a size bucket, so UI asks for crisp sizes without a texture per
// pixel), smaller than authored as well as larger; their authored size is read from the
// file's header, never by rasterising. With a picture folder (UseCache), large rasters (the
// full-screen backgrounds) are kept there and read back on later runs instead of rasterised
// again, as long as their SVG is unchanged. PNG (and other bitmaps) load at their own size. A missing or broken file logs one
// error and yields a visible magenta placeholder.
//
// Memory stays bounded: an SVG is never rasterised past the render target on either axis (a
// long bar stretched to the screen's height gets the height at which its width fills the
// target, not a picture many screens wide), and the sprites loaded from files share a budget
// (SetBudget): past it, the ones nothing else holds any more are dropped, the least recently
// asked for first, and rasterised again when asked for again. Generated sprites (Add) and the
// ones still in use are never dropped.
#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"

#include <cstddef>
#include <functional>
#include <filesystem>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Surface;
struct SDL_RWops;

namespace engine {

class RenderDevice;

class TextureCache {
public:
    using Resolver = std::function<std::string(std::string_view name)>;

    // Without a resolver the name is the path. The cache must not outlive the device.
    explicit TextureCache(RenderDevice& device, Resolver resolver = {});
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Keeps large rasters in this folder from now on (made when first written).
    void UseCache(std::filesystem::path folder) { pictures_.emplace(std::move(folder)); }
    // Keeps the lists of what each scene asked for (KeepAsked) in this folder rather than among
    // the pictures, so a start whose pictures were cleared still knows what to rasterise while
    // its loader waits.
    void KeepAskedIn(std::filesystem::path folder) { askedFolder_ = std::move(folder); }

    // pixelHeight 0: the image's own size. Never null.
    std::shared_ptr<const Sprite> Load(std::string_view name, int pixelHeight = 0);
    // The same sprite in grey (luminance, alpha kept), for disabled UI. Never null.
    std::shared_ptr<const Sprite> LoadGreyscale(std::string_view name, int pixelHeight = 0);
    // Registers a generated image under a name (tests, procedural art); replaces an older one.
    std::shared_ptr<const Sprite> Add(std::string_view name, SDL_Surface* surface);
    // The authored size in pixels without rasterising (SVG header, PNG header; other formats
    // load). Zero when the file is missing or unreadable.
    Vec2F AuthoredSize(std::string_view name);
    // The file a name resolves to (the name itself without a resolver).
    std::string PathOf(std::string_view name) const { return resolver_ ? resolver_(name) : std::string(name); }
    // The magenta stand-in for missing sprites.
    std::shared_ptr<const Sprite> Placeholder();

    // Pixel height actually rasterised for a request: rounded up to 8 px steps up to 64,
    // 16 px steps up to 256, then 32 px steps. 0 stays 0 (own size).
    static int SizeBucket(int pixelHeight);

    // The largest pixel height an SVG of `authored` size is rasterised at: no more than the
    // render target (`target`) on either axis. 0 for no bound (an empty target or size).
    static int LargestHeight(Vec2F authored, SizeI target);

    // The bytes of pixels the file-backed sprites may hold together (kDefaultBudget at first).
    static constexpr std::size_t kDefaultBudget = 96u << 20;
    void SetBudget(std::size_t bytes);
    std::size_t Budget() const { return budget_; }
    // The bytes of pixels the sprites held hold now (file-backed and generated).
    std::size_t HeldBytes() const { return heldBytes_; }

    // What a scene asked for on its first frames, kept for the next start in the folder of
    // KeepAskedIn, else the picture folder ("<scene>.asked", a line "<height> <0|1 grey>
    // <name>" per sprite), so the start can
    // rasterise the pictures of the scene it enters while the loader waits, not on their first
    // draw.
    struct Asked {
        std::string name;
        int height = 0;  // the size bucket (0: own size)
        bool grey = false;
        bool operator==(const Asked&) const = default;
    };
    // A mark in the asking: AskedSince lists the file-backed sprites asked for after it.
    std::uint64_t AskMark() const { return uses_; }
    std::vector<Asked> AskedSince(std::uint64_t mark) const;
    // Writes the list for a scene (nothing without a picture folder). False when it cannot.
    bool KeepAsked(std::string_view scene, const std::vector<Asked>& asked);
    // The list an earlier start kept for the scene; empty when there is none. A damaged line
    // ends the list there (one warning).
    std::vector<Asked> AskedBefore(std::string_view scene) const;
    // Loads one sprite of such a list ahead of its first draw, as Load or LoadGreyscale would,
    // and finds where its pixels show, which the software painter would on that draw.
    void Prepare(const Asked& asked);

    size_t Count() const { return sprites_.size(); }
    // Images decoded or rasterised so far (each size of an SVG counts once; one read back from
    // the picture folder does not count).
    int RasterCount() const { return rasters_; }
    void Clear();

private:
    using Key = std::tuple<std::string, int, bool>;  // name, bucket, greyscale
    struct Entry {
        std::shared_ptr<const Sprite> sprite;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };
    std::shared_ptr<const Sprite> Get(std::string_view name, int pixelHeight, bool grey);
    void Put(Key key, std::shared_ptr<const Sprite> sprite);
    // Drops unused file-backed sprites, least recently used first, until within the budget.
    void Trim();
    std::shared_ptr<const Sprite> Build(const std::string& name, int bucket, bool grey);
    // The kept raster of an SVG at `height`, when the folder has it; else the key to keep it under.
    std::optional<PictureCache::Picture> KeptPicture(const std::string& name, SDL_RWops* rw, int height, std::uint64_t& key);
    void Keep(const std::string& name, SDL_Surface* argb, std::uint64_t key);

    RenderDevice& device_;
    Resolver resolver_;
    std::map<Key, Entry> sprites_;
    std::size_t budget_ = kDefaultBudget;
    std::size_t heldBytes_ = 0;
    std::uint64_t uses_ = 0;
    std::set<std::string> reported_;  // names whose failure was already logged
    std::shared_ptr<const Sprite> placeholder_;
    std::map<std::string, Vec2F, std::less<>> authored_;  // header sizes by name
    int rasters_ = 0;
    // Where the scenes' lists go: KeepAskedIn's folder, else the picture folder, else nowhere.
    std::optional<std::filesystem::path> AskedFolder() const {
        if (askedFolder_) return askedFolder_;
        if (pictures_) return pictures_->Folder();
        return std::nullopt;
    }

    std::optional<PictureCache> pictures_;
    std::optional<std::filesystem::path> askedFolder_;
    bool pictureWarned_ = false;  // a picture could not be kept (logged once)
};

}  // namespace engine
