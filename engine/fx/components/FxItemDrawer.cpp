/*
 * Turns effect items into draw list commands, keeping their order. SpriteFor resolves names
 * through a cache that lasts between calls, while Draw gathers neighbours with equal sprite and
 * blend in run_ and sends them together when something different follows.
 */
#include "engine/fx/components/FxItemDrawer.h"

#include "engine/fx/FxDrawItem.h"
#include "engine/render/Sprite.h"
#include "engine/render/components/RenderContext.h"
#include "engine/render/components/RenderConvert.h"
#include "engine/render/components/RenderSystem.h"

namespace engine {

FxItemDrawer::FxItemDrawer() = default;
FxItemDrawer::~FxItemDrawer() = default;

const Sprite* FxItemDrawer::SpriteFor(std::string_view name, RenderContext& context) {
    if (name.empty()) return nullptr;
    Entry* found = nullptr;
    // A match here compares no characters, so it relies on the text at a known address staying the
    // same; Forget must be called when that text is replaced.
    for (Entry& e : sprites_) {
        if (e.data == name.data() && e.size == name.size()) {
            found = &e;
            break;
        }
    }
    if (!found) {
        for (Entry& e : sprites_) {
            if (e.name == name) {
                e.data = name.data(), e.size = name.size();
                found = &e;
                break;
            }
        }
    }
    if (!found) {
        sprites_.push_back({name.data(), name.size(), std::string(name), nullptr, 0.0f});
        found = &sprites_.back();
    }
    // A sprite that did not load is asked for again on the next lookup, and a changed raster scale
    // reloads it.
    if (!found->sprite || found->scale != context.rasterScale) {
        found->sprite = context.system.LoadSprite(found->name, context.rasterScale);
        found->scale = context.rasterScale;
    }
    return found->sprite.get();
}

void FxItemDrawer::Draw(std::span<const FxDrawItem> items, RenderContext& context, const DrawOptions& base, RGBA tint) {
    DrawOptions options = base;
    const Sprite* runSprite = nullptr;
    auto flush = [&]() {
        if (runSprite && !run_.empty()) context.list.AddImages(*runSprite, kUnitQuad, run_, options);
        run_.clear();
    };
    for (const FxDrawItem& item : items) {
        RGBA colour = ToRGBA(item.color) * tint;
        if (colour.a <= 0.0f) continue;
        const BlendMode blend = item.blend == FxBlend::Additive ? BlendMode::Additive : BlendMode::Alpha;
        const Affine2D m = ToAffine2D(item.transform);
        const Sprite* sprite = SpriteFor(item.sprite, context);
        // The pending run must go out before options.blend changes, because flush draws with it.
        // Sprites A, A, B, A with one blend give three commands of 2, 1 and 1 copies.
        if (sprite != runSprite || blend != options.blend || !sprite) {
            flush();
            runSprite = sprite;
            options.blend = blend;
        }
        if (sprite) run_.push_back({m, colour});
        else context.list.AddRect(kUnitQuad, m, colour, options);
    }
    flush();
}

}  // namespace engine
