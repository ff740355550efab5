#pragma once
// Hands effect draw items (particles, skeleton attachments) to the world pass: each item's
// sprite is stretched over the item's unit quad, tinted by the item's colour times a tint, with
// the item's blend. Items without a sprite draw as solid quads. Sprites are looked up once per
// name and kept (items name sprites through views into their producer's data, so the cache
// matches on the view's address first). Neighbouring items of one sprite and blend go out as
// one many-copy command, so an emitter's live particles are drawn in one pass.
#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FxDrawItem;
struct RenderContext;
struct Sprite;

class FxItemDrawer {
public:
    FxItemDrawer();
    ~FxItemDrawer();

    // Submits the items in order with the base options' layer and order.
    void Draw(std::span<const FxDrawItem> items, RenderContext& context, const DrawOptions& base, RGBA tint);
    // Drops the cached sprites (the producer's data changed).
    void Forget() { sprites_.clear(); }

private:
    struct Entry {
        const char* data;
        std::size_t size;
        std::string name;
        std::shared_ptr<const Sprite> sprite;
        float scale;
    };
    const Sprite* SpriteFor(std::string_view name, RenderContext& context);

    std::vector<Entry> sprites_;
    std::vector<ImageInstance> run_;  // the items of the run being gathered
};

}  // namespace engine
