#pragma once
// Image: draws a sprite (or a plain colour when it has none) over its rectangle.
//   Simple    stretched over the rectangle (preserveAspect fits it inside, centred)
//   Sliced    nine-sliced: corners keep their size (border in authored pixels, from the
//             Image's own border or else the sprite's), edges and centre stretch
//   Filled    horizontal, vertical or radial-360 fill by fillAmount from fillOrigin
// Sprites are named ("Sprites/UI/ButtonGreen") and loaded through the TextureCache when
// first drawn; SVGs are rasterised at the drawn height. The grey look draws the greyscale
// variant of the same sprite. A Simple image can scroll its picture by a texture offset,
// wrapping round (engine/render/TextureOffset.h); the other types draw no offset.
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

struct Sprite;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };

    const std::string& spriteName() const { return spriteName_; }
    // By name (loaded when drawn); an empty name draws a plain rectangle of the colour.
    void SetSprite(std::string name);
    // A sprite made elsewhere; the name lets the grey look find its greyscale variant.
    void SetSprite(std::shared_ptr<const Sprite> sprite, std::string name = {});
    // The sprite as last resolved (nullptr before the first draw or without one).
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    FillMethod fillMethod() const { return fill_.method; }
    void SetFillMethod(FillMethod m) { fill_.method = m; }
    float fillAmount() const { return fill_.amount; }
    void SetFillAmount(float amount) { fill_.amount = Clamp01(amount); }
    FillOrigin fillOrigin() const { return fill_.origin; }
    void SetFillOrigin(FillOrigin o) { fill_.origin = o; }
    bool fillClockwise() const { return fill_.clockwise; }
    void SetFillClockwise(bool on) { fill_.clockwise = on; }
    // Nine-slice border in authored pixels (left, bottom, right, top); all 0: the sprite's.
    void SetBorder(float left, float bottom, float right, float top);
    // Scales the slice borders (thinner or thicker corners).
    void SetBorderScale(float scale) { borderScale_ = scale; }
    // The offset of the main texture in uv units (0, 0 unless set).
    Vec2 textureOffset() const { return textureOffset_; }
    void SetTextureOffset(Vec2 offset) { textureOffset_ = offset; }

    // Size of the sprite in authored pixels (0, 0 without one).
    Vec2 NativeSize() const;
    // Sets the rectangle to the sprite's authored size.
    void SetNativeSize();

    void Draw(const UiDrawArgs& args) override;
    std::string_view typeName() const override { return "Image"; }

    // Layout: preferred size is the sprite's authored size (Simple and Filled).
    float minSize(int) const override { return 0.0f; }
    float preferredSize(int axis) const override;
    float flexibleSize(int) const override { return -1.0f; }
    void CalculateLayoutInput(int axis, const UiResources& resources) override;

    // Template fields: sprite, color, raycastTarget, grey, imageType ("Simple" | "Sliced" |
    // "Filled"), preserveAspect, fillMethod ("Horizontal" | "Vertical" | "Radial360"),
    // fillAmount, fillOrigin ("Left" | "Right" | "Bottom" | "Top"), fillClockwise,
    // border [l, b, r, t], borderScale.
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Graphic::ZxVisitComponentFields(visit);
        visit("sprite", spriteName_);
        visit("imageType", type_);
        visit("preserveAspect", preserveAspect_);
        visit("fillMethod", fill_.method);
        visit("fillAmount", fill_.amount);
        visit("fillOrigin", fill_.origin);
        visit("fillClockwise", fill_.clockwise);
        visit("border", border_);
        visit("borderScale", borderScale_);
    }
    void OnLoaded() override;

private:
    void Resolve(const UiResources& resources, int pixelHeight);

    std::string spriteName_;
    std::shared_ptr<const Sprite> sprite_;      // as drawn (grey or not, bordered)
    std::shared_ptr<const Sprite> given_;       // set directly
    std::shared_ptr<const Sprite> resolvedFrom_;
    int resolvedBucket_ = -1;
    bool resolvedGrey_ = false;
    Vec2 headerSize_{};  // the named sprite's authored size, read for layout before any raster
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    FillParams fill_;
    std::array<float, 4> border_ = {0, 0, 0, 0};
    float borderScale_ = 1.0f;
    Vec2 textureOffset_{};
};

ZX_ENUM_NAMES(Image::Type, {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced},
              {"Filled", Image::Type::Filled})
ZX_ENUM_NAMES(FillMethod, {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
              {"Radial360", FillMethod::Radial360})
ZX_ENUM_NAMES(FillOrigin, {"Left", FillOrigin::Left}, {"Right", FillOrigin::Right}, {"Bottom", FillOrigin::Bottom},
              {"Top", FillOrigin::Top})

}  // namespace engine
