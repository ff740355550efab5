#pragma once
// Text: a label drawn with the engine's text layout (DejaVu Sans, regular or bold).
//   fontSize, bold, colour (the Graphic's), outline colour and width, alignment (nine-way),
//   wrap (at the box width) or overflow to the right, vertical truncation, line spacing,
//   rich text (<color>, <size>, <b>, <sprite name="...">), margins (left, top, right,
//   bottom: the box the text is laid out in is the rectangle shrunk by them) and clipping
//   to the rectangle (for marquees that move the text with the margins).
// preferredWidth/preferredHeight (the unwrapped width; the height at the current width)
// come from the last layout pass; Measure computes them at once.
#include "engine/core/FieldList.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/json/MathFields.h"

#include <string>

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    bool bold() const { return bold_; }
    void SetBold(bool on);
    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color c) { outlineColor_ = c; }
    int outlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(int px);
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment a);
    bool wrap() const { return wrap_; }
    void SetWrap(bool on);
    bool truncate() const { return truncate_; }
    void SetTruncate(bool on);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool richText() const { return richText_; }
    void SetRichText(bool on);
    // left, top, right, bottom in canvas units.
    struct Margins {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Margins&) const = default;
    };
    Margins margins() const { return margins_; }
    void SetMargins(Margins m);
    bool clip() const { return clip_; }
    void SetClip(bool on) { clip_ = on; }

    float preferredWidth() const { return preferred_.x; }
    float preferredHeight() const { return preferred_.y; }
    // The size the text needs: maxWidth <= 0 is unwrapped; margins included.
    Vec2 Measure(const UiResources& resources, float maxWidth = 0.0f) const;
    // The layout as last drawn (lines, truncation).
    const TextLayout& layout() const { return layout_; }

    void Draw(const UiDrawArgs& args) override;
    std::string_view typeName() const override { return "Text"; }

    float minSize(int) const override { return 0.0f; }
    float preferredSize(int axis) const override { return axis == 0 ? preferred_.x : preferred_.y; }
    float flexibleSize(int) const override { return -1.0f; }
    void CalculateLayoutInput(int axis, const UiResources& resources) override;

    // Template fields: text, color, raycastTarget, grey, fontSize, bold, outlineColor,
    // outlineWidth, alignment ("UpperLeft" ... "LowerRight"), wrap, truncate, lineSpacing,
    // richText, margins [left, top, right, bottom], clip.
    ZX_COMPONENT_FIELDS(Graphic, text_, fontSize_, bold_, outlineColor_, outlineWidth_, alignment_, wrap_, truncate_,
                        lineSpacing_, richText_, margins_, clip_)
    void OnLoaded() override;

private:
    // The style at a pixel scale (text is laid out at screen resolution for crisp glyphs).
    TextStyle Style(float scale, bool forDraw) const;
    // Screen pixels per canvas unit along y for this object.
    float PixelScale() const;
    Vec2 MeasureAt(const UiResources& resources, float maxWidth, float scale) const;
    void Changed();

    std::string text_;
    int fontSize_ = 36;
    bool bold_ = false;
    Color outlineColor_ = Color::Black();
    int outlineWidth_ = 0;
    Alignment alignment_ = Alignment::UpperLeft;
    bool wrap_ = true;
    bool truncate_ = false;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    Margins margins_;
    bool clip_ = false;

    Vec2 preferred_{};
    // Measure cache: sizes are re-measured only when the text, its style, scale or width changed.
    unsigned stamp_ = 1;
    unsigned measuredX_ = 0, measuredY_ = 0;
    float measuredScaleX_ = 0.0f, measuredScaleY_ = 0.0f, measuredWidth_ = -1.0f;
    // Draw cache: the layout is rebuilt only when something it depends on changed.
    TextLayout layout_;
    bool layoutValid_ = false;
    Vec2F layoutBox_{};
    float layoutScale_ = 0.0f;
    Color layoutColour_{};
    Color layoutOutline_{};
    bool layoutGrey_ = false;
};

// Margins read as [left, top, right, bottom] or {"left", "top", "right", "bottom"}.
template <class J>
    requires json_detail::kIsJsonValue<J>
bool ZxReadValue(const J& in, Text::Margins& out, json_detail::ReadContext& ctx) {
    using M = Text::Margins;
    static constexpr const char* kKeys[] = {"left", "top", "right", "bottom"};
    return ReadFour(in, out, {&M::left, &M::top, &M::right, &M::bottom}, kKeys, ctx);
}

}  // namespace engine
