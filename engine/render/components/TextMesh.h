#pragma once
// TextMesh: a line of text drawn in the world pass at its object's world matrix (floating
// scores, hints over pickups). fontSize is in pixels at 100 pixels per world unit, so a
// fontSize of 50 stands half a unit tall at scale 1; the text is centred on the object.
//
//     mesh.SetText("250");
//     DOFade(mesh, 0.0f, 0.6f);          // color()/SetColor() carry the alpha
//
// Glyphs are laid out at the size the text covers on screen, snapped to a few steps per
// octave, so a text whose object scales every frame reuses a handful of glyph sizes.
//
// Template fields: those of Renderer, text, fontSize, bold, color, outlineColor, outlineWidth.
#include "engine/core/Math.h"
#include "engine/render/components/Renderer.h"
#include "engine/text/TextLayout.h"

#include <string>

namespace engine {

class TextMesh : public Renderer {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    Color color() const { return color_; }
    void SetColor(Color colour) { color_ = colour; }

    // The pixel size the glyphs are laid out at for a wanted on-screen size (snapped).
    static int SnapPixelSize(float pixels);

    void Draw(RenderContext& context) override;
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Renderer::ZxVisitComponentFields(visit);
        visit("text", text_);
        visit("fontSize", fontSize_);
        visit("bold", bold_);
        visit("color", color_);
        visit("outlineColor", outlineColor_);
        visit("outlineWidth", outlineWidth_);
    }
    void OnLoaded() override;

private:
    std::string text_;
    int fontSize_ = 50;
    bool bold_ = true;
    Color color_ = Color::White();
    Color outlineColor_ = Color::Black();
    int outlineWidth_ = 0;

    TextLayout layout_;
    int layoutSize_ = 0;  // 0: no layout yet
    Color layoutColour_{};
};

}  // namespace engine
