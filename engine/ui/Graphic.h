#pragma once
// Graphic: the base of everything a canvas draws (Image, Text). It carries the colour
// (color()/SetColor() are what fade and colour tweens drive), whether touches hit it,
// the greyscale look used for disabled controls, and the state tint a Selectable applies
// (multiplied with the colour, so tweens and button states do not fight).
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace engine {

class RectTransform;
struct UiDrawArgs;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    bool grey() const { return grey_; }
    void SetGrey(bool on) { grey_ = on; }
    Color stateTint() const { return tint_; }
    void SetStateTint(Color tint) { tint_ = tint; }

    // nullptr when the object has a plain Transform (then it draws nothing).
    RectTransform* rectTransform() const;
    // True when a UI-screen point is on this graphic (inside its rectangle by default).
    virtual bool HitTest(Vec2 screenPoint) const;
    virtual void Draw(const UiDrawArgs& args) = 0;
    // The type name used by the UI dump ("Image", "Text").
    virtual std::string_view typeName() const = 0;

    // colour x tint x group alpha, turned to grey when asked.
    RGBA FinalColor(float groupAlpha) const;
    // Maps a local rectangle given y-down ({xMin, -yMax, w, h}) to screen pixels.
    static Affine2D ScreenMatrix(const RectTransform& rt, float screenHeight);
    static RectF FlippedRect(const Rect& local) { return {local.x, -local.yMax(), local.width, local.height}; }
    static RGBA ToRGBA(Color c) { return {c.r, c.g, c.b, c.a}; }
    static RGBA Greyed(RGBA c);

protected:
    void Awake() override;
    void OnDestroy() override;
    // Template fields: color, raycastTarget, grey.
    ZX_COMPONENT_FIELDS(Component, color_, raycastTarget_, grey_)

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    bool grey_ = false;
};

}  // namespace engine
