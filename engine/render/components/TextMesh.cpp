/*
 * Lays text out at a pixel size close to what it covers on screen, then scales the result back so
 * its world size follows fontSize_. The layout is kept between frames and rebuilt when the snapped
 * size or the RGB colour changes, or when layoutSize_ was reset to 0.
 */
#include "engine/render/components/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/components/RenderContext.h"
#include "engine/render/components/RenderConvert.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/text/TextLayouter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Neighbouring sizes differ by a factor of about 1.19, so a slow zoom keeps one layout over many
// frames.
constexpr float kStepsPerOctave = 4.0f;
constexpr int kMinPixels = 6;
constexpr int kMaxPixels = 256;
}  // namespace

void TextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layoutSize_ = 0;
}

int TextMesh::SnapPixelSize(float pixels) {
    // Written as a negated test so that NaN also ends here, before the logarithm.
    if (!(pixels > static_cast<float>(kMinPixels))) return kMinPixels;
    const float snapped = std::exp2(std::round(std::log2(pixels) * kStepsPerOctave) / kStepsPerOctave);
    return std::clamp(static_cast<int>(std::lround(snapped)), kMinPixels, kMaxPixels);
}

void TextMesh::Draw(RenderContext& context) {
    if (text_.empty() || color_.a <= 0.0f) return;
    const Mat3& m = transform().LocalToWorld();
    const float worldScale = std::hypot(m.c, m.d);
    if (worldScale <= 1e-5f) return;
    // Font size 40 at raster scale 1.5 and world scale 2 gives 120 pixels, which snaps to 128.
    const float onScreen = static_cast<float>(fontSize_) * context.rasterScale * worldScale;
    if (onScreen < 1.0f) return;  // too small to read
    const int size = SnapPixelSize(onScreen);
    // Alpha is left out of the comparison because it is applied when the text is submitted, so a
    // fade needs no new layout.
    if (size != layoutSize_ || !(color_.r == layoutColour_.r && color_.g == layoutColour_.g && color_.b == layoutColour_.b)) {
        TextStyle style;
        style.size = size;
        style.bold = bold_;
        style.colour = RGBA{color_.r, color_.g, color_.b, 1.0f};
        style.outlineColour = ToRGBA(outlineColor_);
        // The outline grows with the layout: width 2 at font size 40 becomes 6 at 128 pixels. A
        // requested outline never rounds away to nothing.
        style.outlineWidth = outlineWidth_ > 0
                                 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(outlineWidth_) * size /
                                                                            static_cast<float>(fontSize_))))
                                 : 0;
        style.hAlign = TextHAlign::Center;
        style.wrap = false;
        style.richText = false;
        TextLayouter layouter(context.system.fonts());
        layout_ = layouter.Layout(text_, style, {0.0f, 0.0f});
        layoutSize_ = size;
        layoutColour_ = color_;
    }
    // Laid-out pixels become 1/100 unit (y up) in the world pass; shrink them back from the
    // snapped size to fontSize and centre the block on the object.
    const float shrink = static_cast<float>(fontSize_) / static_cast<float>(layoutSize_);
    // Dividing by 200 is half the block at 100 pixels per unit: 300 by 100 pixels shifts by -1.5
    // and 0.5. The shift is in unshrunk layout units, so it belongs inside the scale.
    const Affine2D place = ToAffine2D(m) * Affine2D::Scale(shrink, shrink) *
                           Affine2D::Translation(-layout_.size.x / 200.0f, layout_.size.y / 200.0f);
    const RectF& v = context.visibleWorld;
    // Width plus height is at least twice the block's half diagonal, so this errs towards drawing.
    const float reach = (layout_.size.x + layout_.size.y) / 100.0f * shrink * worldScale;
    if (m.tx + reach < v.x || m.tx - reach > v.Right() || m.ty + reach < v.y || m.ty - reach > v.Bottom()) return;
    // The tint is white because the layout already holds the RGB colour; only alpha is added here.
    context.list.AddText(layout_, context.system.glyphs(), place, RGBA{1.0f, 1.0f, 1.0f, color_.a}, BaseOptions(context));
}

void TextMesh::OnLoaded() {
    Renderer::OnLoaded();
    // Draw divides by the font size, so a loaded 0 or negative value is raised to 1.
    fontSize_ = std::max(1, fontSize_);
    outlineWidth_ = std::max(0, outlineWidth_);
    layoutSize_ = 0;
}

}  // namespace engine
