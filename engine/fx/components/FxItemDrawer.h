#pragma once
// Hands effect draw items (particles, skeleton attachments) to the world pass: each item's
// sprite is stretched over the item's unit quad, tinted by the item's colour times a tint, with
// the item's blend. Items without a sprite draw as solid quads. Sprites are looked up once per
// name and kept (items name sprites through views into their producer's data, so the cache
// matches on the view's address first). Neighbouring items of one sprite and blend go out as
// one many-copy command, so an emitter's live particles are drawn in one pass.
#include "engine/fx/FxDrawItem.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/components/RenderContext.h"
#include "engine/render/components/RenderConvert.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Sprite;

class FxItemDrawer {
public:
    FxItemDrawer();
    ~FxItemDrawer();

    // Submits the items in order with the base options' layer and order.
    void Draw(std::span<const FxDrawItem> items, RenderContext& context, const DrawOptions& base, RGBA tint);
    // Many copies of one sprite with one blend (an emitter's particles) as Draw submits such
    // items, without making them: each(add) calls add(transform, colour) for every copy in
    // order. False, with nothing submitted, when the sprite is not there (Draw draws those).
    template <class Each>
    bool DrawCopies(std::string_view sprite, FxBlend blend, RenderContext& context, const DrawOptions& base, RGBA tint,
                    Each&& each) {
        const Sprite* found = SpriteFor(sprite, context);
        if (!found) return false;
        DrawOptions options = base;
        options.blend = blend == FxBlend::Additive ? BlendMode::Additive : BlendMode::Alpha;
        context.list.AddImagesEach(*found, kUnitQuad, options, [&](auto&& add) {
            each([&](const FxAffine& transform, const FxColor& colour) {
                const RGBA shown = ToRGBA(colour) * tint;
                if (shown.a > 0.0f) add(ToAffine2D(transform), shown);
            });
        });
        return true;
    }
    // Drops the cached sprites (the producer's data changed).
    void Forget() { sprites_.clear(); }

private:
    static constexpr RectF kUnitQuad{-0.5f, -0.5f, 1.0f, 1.0f};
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
