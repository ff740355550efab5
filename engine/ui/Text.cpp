/*
 * Measures text for the layout pass and draws it, each through its own cache. Both lay the text
 * out in screen pixels, with the font size multiplied by the object's scale, and divide by that
 * scale to return to canvas units. Setters that affect size call Changed, which outdates both
 * caches and marks the rectangle dirty. Draw also compares the box, scale and colours itself,
 * because those can change without passing through a setter here.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawArgs.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A resolver supplied by the resources wins over the texture cache. The lambda holds a plain
// pointer, so the cache must outlive it; with neither present the resolver is empty.
InlineSpriteResolver Sprites(const UiResources& resources) {
    if (resources.inlineSprites) return resources.inlineSprites;
    TextureCache* textures = resources.textures;
    if (textures == nullptr) return {};
    return [textures](std::string_view name, int) -> std::shared_ptr<const Sprite> {
        return name.empty() ? nullptr : textures->Load(name);
    };
}

}  // namespace

void Text::Changed() {
    // The flag drops the drawn layout, while the new stamp no longer matches measuredX_ and
    // measuredY_, forcing both axes to be measured again.
    layoutValid_ = false;
    ++stamp_;
    if (auto* rt = rectTransform()) rt->MarkLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}
void Text::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = std::max(1, size);
    Changed();
}
void Text::SetBold(bool on) {
    if (on == bold_) return;
    bold_ = on;
    Changed();
}
void Text::SetOutlineWidth(int px) {
    if (px == outlineWidth_) return;
    outlineWidth_ = std::max(0, px);
    Changed();
}
void Text::SetAlignment(Alignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    // Only the drawn layout is dropped: the stamp stays, so cached sizes are kept and no layout
    // pass is requested.
    layoutValid_ = false;
}
void Text::SetWrap(bool on) {
    if (on == wrap_) return;
    wrap_ = on;
    Changed();
}
void Text::SetTruncate(bool on) {
    if (on == truncate_) return;
    truncate_ = on;
    layoutValid_ = false;
}
void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Changed();
}
void Text::SetRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    Changed();
}
void Text::SetMargins(Margins m) {
    if (m == margins_) return;
    margins_ = m;
    Changed();
}

float Text::PixelScale() const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return 1.0f;
    const Mat3& m = rt->LocalToWorld();
    // The length of the transformed y axis, which rotation leaves unchanged. A collapsed scale
    // falls back to 1 because MeasureAt divides by it.
    const float s = std::hypot(m.c, m.d);
    return s > 1e-4f ? s : 1.0f;
}

TextStyle Text::Style(float scale, bool forDraw) const {
    TextStyle style;
    // Size 36 at scale 1.5 is laid out at 54 pixels; tiny scales stop at 1.
    style.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale)));
    style.bold = bold_;
    // A requested outline never rounds away: width 1 at scale 0.3 stays 1 pixel, while 0 stays
    // off.
    style.outlineWidth =
        outlineWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(outlineWidth_) * scale))) : 0;
    const float ax = AlignmentX(alignment_), ay = AlignmentFromTop(alignment_);
    style.hAlign = ax < 0.25f ? TextHAlign::Left : (ax < 0.75f ? TextHAlign::Center : TextHAlign::Right);
    style.vAlign = ay < 0.25f ? TextVAlign::Top : (ay < 0.75f ? TextVAlign::Middle : TextVAlign::Bottom);
    style.wrap = wrap_;
    style.overflow = truncate_ ? TextOverflow::Truncate : TextOverflow::Overflow;
    style.lineSpacing = lineSpacing_;
    style.richText = richText_;
    if (forDraw) {
        // Colours are baked opaque; alpha (fades, groups) goes through the draw tint.
        const Color c = color() * stateTint();
        RGBA fill{c.r, c.g, c.b, 1.0f};
        RGBA outline = ToRGBA(outlineColor_);
        if (grey()) {
            fill = Greyed(fill);
            outline = Greyed(outline);
        }
        style.colour = fill;
        style.outlineColour = outline;
    }
    return style;
}

Vec2 Text::MeasureAt(const UiResources& resources, float maxWidth, float scale) const {
    if (resources.layouter == nullptr) return {};
    // Zero means unbounded to the layouter, so a bounded width keeps at least 1 even when the
    // margins use it up. Width 200 with side margins of 10 at scale 1.5 gives 180, passed on as
    // 270 pixels.
    const float inner = maxWidth > 0.0f ? std::max(1.0f, maxWidth - margins_.left - margins_.right) : 0.0f;
    const Vec2F size = resources.layouter->Measure(text_, Style(scale, false), inner * scale, Sprites(resources));
    return {size.x / scale + margins_.left + margins_.right, size.y / scale + margins_.top + margins_.bottom};
}

Vec2 Text::Measure(const UiResources& resources, float maxWidth) const {
    return MeasureAt(resources, maxWidth, PixelScale());
}

void Text::CalculateLayoutInput(int axis, const UiResources& resources) {
    const float scale = PixelScale();
    if (axis == 0) {
        // The stamp starts at 1 and the measured stamps at 0, so the first pass measures.
        if (measuredX_ == stamp_ && measuredScaleX_ == scale) return;
        preferred_.x = MeasureAt(resources, 0.0f, scale).x;
        measuredX_ = stamp_;
        measuredScaleX_ = scale;
    } else {
        const RectTransform* rt = rectTransform();
        // Height depends on the wrapped width, so the rectangle's width must be settled before
        // axis 1 is calculated. Without wrapping, 0 keeps width changes from causing a new
        // measurement.
        const float width = wrap_ && rt != nullptr ? rt->rect().width : 0.0f;
        if (measuredY_ == stamp_ && measuredScaleY_ == scale && measuredWidth_ == width) return;
        preferred_.y = MeasureAt(resources, width, scale).y;
        measuredY_ = stamp_;
        measuredScaleY_ = scale;
        measuredWidth_ = width;
    }
}

void Text::Draw(const UiDrawArgs& args) {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || text_.empty() || args.resources.layouter == nullptr || args.resources.glyphs == nullptr) return;
    const RGBA tint = FinalColor(args.alpha);
    if (tint.a <= 0.0f) return;
    const Rect r = rt->rect();
    const Affine2D m = ScreenMatrix(*rt, args.screenHeight);
    const float scale = std::max(1e-4f, std::hypot(m.c, m.d));
    const Vec2F box{std::max(0.0f, r.width - margins_.left - margins_.right) * scale,
                    std::max(0.0f, r.height - margins_.top - margins_.bottom) * scale};
    const Color colour = color() * stateTint();
    // Position and text alpha are not compared, so moving or fading a label reuses its layout.
    if (!layoutValid_ || box.x != layoutBox_.x || box.y != layoutBox_.y || scale != layoutScale_ ||
        colour.r != layoutColour_.r || colour.g != layoutColour_.g || colour.b != layoutColour_.b ||
        !(outlineColor_ == layoutOutline_) || grey() != layoutGrey_) {
        // A box narrower than a pixel would read as "unbounded"; keep it bounded.
        const Vec2F layoutBox{std::max(box.x, 1.0f), std::max(box.y, 1.0f)};
        layout_ = args.resources.layouter->Layout(text_, Style(scale, true), layoutBox, Sprites(args.resources));
        layoutValid_ = true;
        // Keeps the box before the one-pixel minimum, since the next frame compares against the
        // unadjusted size.
        layoutBox_ = box;
        layoutScale_ = scale;
        layoutColour_ = colour;
        layoutOutline_ = outlineColor_;
        layoutGrey_ = grey();
    }
    const RGBA alphaTint{1.0f, 1.0f, 1.0f, tint.a};
    // Applied right to left: pixels shrink to canvas units, move to the top left inside the
    // margins, then go to the screen. Y is negated because the layout runs downwards: yMax 20 with
    // a top margin of 5 gives -15.
    const Affine2D place = m * Affine2D::Translation(r.x + margins_.left, -r.yMax() + margins_.top) *
                           Affine2D::Scale(1.0f / scale, 1.0f / scale);
    if (clip_) {
        // Clips to the full rectangle, not the box inside the margins. Min and fabs give a
        // positive size whichever way the two corners map.
        const Vec2F a = m.Apply({r.x, -r.yMax()}), b = m.Apply({r.xMax(), -r.y});
        args.list.PushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
    }
    args.list.AddText(layout_, *args.resources.glyphs, place, alphaTint);
    if (clip_) args.list.PopClip();
}

// Loading writes the fields directly, so the setters' lower limits are repeated and both caches
// outdated here.
void Text::OnLoaded() {
    fontSize_ = std::max(1, fontSize_);
    outlineWidth_ = std::max(0, outlineWidth_);
    layoutValid_ = false;
    ++stamp_;
}

}  // namespace engine
