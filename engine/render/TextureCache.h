#pragma once
// Loads sprites by name once and keeps them for the run. The asset layer resolves a name
// to a file path through the resolver. SVG files are rasterised at the requested pixel
// height (rounded up to a size bucket, so UI asks for crisp sizes without a texture per
// pixel); PNG (and other bitmaps) load at their own size. A missing or broken file logs one
// error and yields a visible magenta placeholder.
#include "engine/render/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Surface;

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

    // pixelHeight 0: the image's own size. Never null.
    std::shared_ptr<const Sprite> Load(std::string_view name, int pixelHeight = 0);
    // The same sprite in grey (luminance, alpha kept), for disabled UI. Never null.
    std::shared_ptr<const Sprite> LoadGreyscale(std::string_view name, int pixelHeight = 0);
    // Registers a generated image under a name (tests, procedural art); replaces an older one.
    std::shared_ptr<const Sprite> Add(std::string_view name, SDL_Surface* surface);
    // The magenta stand-in for missing sprites.
    std::shared_ptr<const Sprite> Placeholder();

    // Pixel height actually rasterised for a request: rounded up to 8 px steps up to 64,
    // 16 px steps up to 256, then 32 px steps. 0 stays 0 (own size).
    static int SizeBucket(int pixelHeight);

    size_t Count() const { return sprites_.size(); }
    void Clear();

private:
    using Key = std::tuple<std::string, int, bool>;  // name, bucket, greyscale
    std::shared_ptr<const Sprite> Get(std::string_view name, int pixelHeight, bool grey);
    std::shared_ptr<const Sprite> Build(const std::string& name, int bucket, bool grey);

    RenderDevice& device_;
    Resolver resolver_;
    std::map<Key, std::shared_ptr<const Sprite>> sprites_;
    std::set<std::string> reported_;  // names whose failure was already logged
    std::shared_ptr<const Sprite> placeholder_;
};

}  // namespace engine
