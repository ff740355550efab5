#pragma once
// SpriteRenderer: draws one sprite at its object's world matrix in the world pass. The sprite
// is named by its asset path ("Sprites/Ships/Ship_01") and resolved through the RenderSystem's
// texture cache at its authored size (100 pixels per world unit; loaded sharper when the
// camera shows more pixels per unit). A generated sprite may be set directly instead.
//
// color() / SetColor() tint it (fade tweens go through them). Off-screen sprites are skipped.
// A texture offset scrolls the picture through the sprite's area, wrapping round
// (engine/render/TextureOffset.h); the sprite's size and place stay.
//
// Template fields: "sprite", "color", "flipX", "flipY", "additive", "sortingLayer",
// "orderInLayer".
#include "engine/core/Math.h"
#include "engine/render/components/Renderer.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace engine {

struct Sprite;

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    ~SpriteRenderer() override;

    const std::string& sprite() const { return spriteName_; }
    // Switches the sprite by name ("" draws nothing).
    void SetSprite(std::string name);
    // Uses a sprite made elsewhere (generated art); its name is the sprite's path.
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // The sprite as resolved for drawing, or null before it was (no RenderSystem yet) or when
    // no sprite is set. Resolves through the World's RenderSystem when there is one.
    std::shared_ptr<const Sprite> resolvedSprite();

    Color color() const { return color_; }
    void SetColor(Color colour) { color_ = colour; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    bool additive() const { return additive_; }
    void SetAdditive(bool additive) { additive_ = additive; }
    // The offset of the main texture in uv units (0, 0 unless set).
    Vec2 textureOffset() const { return textureOffset_; }
    void SetTextureOffset(Vec2 offset) { textureOffset_ = offset; }

    // The sprite's size in world units before the object's scale (zero without a sprite).
    Vec2 size();
    // The world-space box around the drawn sprite (zero size without a sprite).
    Rect bounds();

    void Draw(RenderContext& context) override;
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Renderer::ZxVisitComponentFields(visit);
        visit("sprite", spriteName_);
        visit("color", color_);
        visit("flipX", flipX_);
        visit("flipY", flipY_);
        visit("additive", additive_);
    }
    void OnLoaded() override;

private:
    const Sprite* Resolve(RenderContext* context);

    std::string spriteName_;
    std::shared_ptr<const Sprite> sprite_;
    float spriteScale_ = 0.0f;  // raster scale the sprite was loaded at; 0: not loaded
    bool fixedSprite_ = false;  // set as an object, never reloaded
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    bool additive_ = false;
    Vec2 textureOffset_{};
};

}  // namespace engine
