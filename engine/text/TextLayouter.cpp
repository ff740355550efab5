/*
 * Places styled text in a box in stages that each rely on the one before. Parsed runs become a
 * flat list of items with their advances, the items are divided into lines, and the lines get
 * their width and height. Lines that do not fit may then be dropped, and what is left is aligned
 * and turned into quads. Lines refer to items by index, so the item list must not change once line
 * breaking starts. Measuring runs the same stages and keeps only the size, so it agrees with what
 * is drawn.
 */
#include "engine/text/TextLayouter.h"

#include "engine/render/Sprite.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichTextParser.h"

#include <algorithm>

namespace engine {
namespace {

enum class ItemKind : unsigned char { Glyph, Space, Newline, Sprite };

struct Item {
    ItemKind kind = ItemKind::Glyph;
    char32_t codepoint = 0;
    int size = 0;
    bool bold = false;
    RGBA colour;
    std::shared_ptr<const Sprite> sprite;
    float kern = 0.0f;  // applied before the item when it does not start a line
    float advance = 0.0f;
    float spriteHeight = 0.0f;
    FontMetrics metrics;
};

// Items between one line's end and the next line's begin, such as the newline or the space it
// broke at, belong to neither line.
struct Line {
    size_t begin = 0, end = 0;  // items [begin, end)
    float width = 0.0f;
    float ascent = 0.0f, height = 0.0f;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u3000'; }

}  // namespace

TextLayout TextLayouter::Layout(std::string_view text, const TextStyle& style, Vec2F box,
                                const InlineSpriteResolver& sprites) {
    TextLayout layout;
    const int baseSize = FontLibrary::ClampSize(style.size);
    // The result then has no quads, no lines and zero size.
    if (!fonts_.Font(baseSize, style.bold)) return layout;  // no font: the error was logged once

    // 1. Items with their advances.
    std::vector<Item> items;
    for (const TextRun& run : RichTextParser::Parse(text, style.richText, baseSize)) {
        const int size = FontLibrary::ClampSize(run.size > 0 ? run.size : baseSize);
        const bool bold = run.bold || style.bold;
        const FontMetrics metrics = fonts_.Metrics(size, bold);
        if (run.sprite) {
            auto sprite = sprites ? sprites(run.spriteName, run.spriteIndex) : nullptr;
            // A sprite that cannot be resolved takes no room at all. The height check also
            // protects the division below.
            if (!sprite || sprite->source.h <= 0.0f) continue;
            Item item;
            item.kind = ItemKind::Sprite;
            item.size = size;
            item.sprite = sprite;
            item.metrics = metrics;
            // The sprite is as tall as the font and keeps its proportions: with a font height of
            // 24, a 64x32 source becomes 48 wide.
            item.spriteHeight = static_cast<float>(metrics.height);
            item.advance = item.spriteHeight * sprite->source.w / sprite->source.h;
            items.push_back(std::move(item));
            continue;
        }
        // Starts afresh for each run, so no kerning is applied across a change of style or a
        // sprite.
        char32_t previous = 0;
        for (char32_t c : run.text) {
            Item item;
            item.codepoint = c;
            item.size = size;
            item.bold = bold;
            item.colour = run.colour.value_or(style.colour);
            item.metrics = metrics;
            if (c == U'\n') {
                item.kind = ItemKind::Newline;
                previous = 0;
            } else if (c == U'\r') {
                continue;
            } else {
                item.kind = IsSpace(c) ? ItemKind::Space : ItemKind::Glyph;
                // A tab is measured as four spaces, whatever its position in the line: with a
                // space of 6 pixels it advances 24.
                item.advance = static_cast<float>(fonts_.Advance(c == U'\t' ? U' ' : c, size, bold));
                if (c == U'\t') item.advance *= 4.0f;
                if (previous) item.kern = static_cast<float>(fonts_.Kerning(previous, c, size, bold));
                previous = c;
            }
            items.push_back(std::move(item));
        }
    }

    // 2. Lines: greedy word wrap; a word wider than the box breaks between letters.
    const bool wrap = style.wrap && box.x > 0.0f;
    std::vector<Line> lines;
    Line line;
    float pen = 0.0f;
    size_t lastBreak = SIZE_MAX;  // index of the last space in the line
    auto finish = [&](size_t end, size_t next) {
        line.end = end;
        lines.push_back(line);
        line = Line{};
        line.begin = next;
        pen = 0.0f;
        lastBreak = SIZE_MAX;
    };
    // Leaves out the kerning of the first item, as the line breaking and the drawing below also
    // do; the three must agree or widths and positions drift apart.
    auto relayoutFrom = [&](size_t from, size_t to) {  // pen after items [from, to)
        float x = 0.0f;
        for (size_t k = from; k < to; ++k) x += (k > from ? items[k].kern : 0.0f) + items[k].advance;
        return x;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.kind == ItemKind::Newline) {
            finish(i, i + 1);
            continue;
        }
        const float step = (i > line.begin ? item.kern : 0.0f) + item.advance;
        // Spaces never cause a break and may hang over the edge. Requiring an item already on the
        // line means even a box narrower than one glyph gets a glyph per line, so the loop always
        // advances.
        if (wrap && item.kind != ItemKind::Space && pen + step > box.x && i > line.begin) {
            if (lastBreak != SIZE_MAX) {
                // With advances of 10, no kerning and a box of 45, \"aa bb\" overflows at the last
                // b (40 + 10). The line ends before the space, the new one starts at the first b
                // with the pen at 10, and the last b is then placed at 10.
                finish(lastBreak, lastBreak + 1);
                // Skip any further spaces at the start of the new line.
                while (line.begin < i && items[line.begin].kind == ItemKind::Space) ++line.begin;
                pen = relayoutFrom(line.begin, i);
                // Cannot go below zero, as i is past line.begin here. The second look cannot
                // repeat this branch either, because finish cleared lastBreak.
                --i;  // look at this item again on the new line
                continue;
            }
            finish(i, i);
            pen = item.advance;
            continue;
        }
        if (item.kind == ItemKind::Space) lastBreak = i;
        pen += step;
    }
    // The last line is added even when it has no items, so empty text still measures one line
    // high.
    line.end = items.size();
    lines.push_back(line);

    // 3. Line metrics (trailing spaces do not count towards the width).
    const FontMetrics baseMetrics = fonts_.Metrics(baseSize, style.bold);
    for (Line& l : lines) {
        size_t end = l.end;
        while (end > l.begin && items[end - 1].kind == ItemKind::Space) --end;
        l.width = relayoutFrom(l.begin, end);
        int ascent = 0, descent = 0, skip = 0;
        for (size_t k = l.begin; k < l.end; ++k) {
            ascent = std::max(ascent, items[k].metrics.ascent);
            // Descents are zero or negative, so the deepest one is the minimum.
            descent = std::min(descent, items[k].metrics.descent);
            skip = std::max(skip, items[k].metrics.lineSkip);
        }
        // A blank line has no items to take metrics from, so it gets the height of the base font.
        if (l.begin == l.end || skip == 0) {
            ascent = baseMetrics.ascent;
            descent = baseMetrics.descent;
            skip = baseMetrics.lineSkip;
        }
        l.ascent = static_cast<float>(ascent);
        // Mixed sizes can reach further than the largest line skip. With ascent 20, descent -5,
        // skip 23 and spacing 1.2, the height is 25 * 1.2 = 30.
        l.height = static_cast<float>(std::max(skip, ascent - descent)) * style.lineSpacing;
    }

    // 4. Truncation.
    if (style.overflow == TextOverflow::Truncate && box.y > 0.0f) {
        float y = 0.0f;
        size_t keep = 0;
        while (keep < lines.size() && y + lines[keep].height <= box.y + 0.5f) y += lines[keep++].height;
        // Lines are dropped from the first that does not fit: at 25 pixels each, a box of 60 keeps
        // two. If even the first is too tall, none remain.
        if (keep < lines.size()) {
            lines.resize(keep);
            layout.truncated = true;
        }
    }

    float contentWidth = 0.0f, contentHeight = 0.0f;
    for (const Line& l : lines) {
        contentWidth = std::max(contentWidth, l.width);
        contentHeight += l.height;
    }
    // Taken after truncation, so it covers the kept lines only. Cutting a line at the box's width
    // further down does not reduce it.
    layout.size = {contentWidth, contentHeight};
    layout.lineCount = static_cast<int>(lines.size());

    // 5. Quads, aligned in the box.
    const float boxWidth = box.x > 0.0f ? box.x : contentWidth;
    // An open dimension uses the content's own extent, so the text block starts at 0 there and
    // shorter lines are aligned against the widest.
    const float boxHeight = box.y > 0.0f ? box.y : contentHeight;
    const float vFactor = style.vAlign == TextVAlign::Top ? 0.0f : style.vAlign == TextVAlign::Middle ? 0.5f : 1.0f;
    const float hFactor = style.hAlign == TextHAlign::Left ? 0.0f : style.hAlign == TextHAlign::Center ? 0.5f : 1.0f;
    const bool clipWidth = style.overflow == TextOverflow::Truncate && !wrap && box.x > 0.0f;
    const int outline = std::max(0, style.outlineWidth);
    // Glyphs and sprites wait here while rings go straight into the layout, so that no ring covers
    // a neighbouring letter.
    std::vector<GlyphQuad> fills;
    float top = (boxHeight - contentHeight) * vFactor;
    for (const Line& l : lines) {
        float x = (boxWidth - l.width) * hFactor;
        const float baseline = top + l.ascent;
        for (size_t k = l.begin; k < l.end; ++k) {
            const Item& item = items[k];
            if (k > l.begin) x += item.kern;
            if (clipWidth && x + item.advance > box.x + 0.5f) {
                layout.truncated = true;
                break;
            }
            if (item.kind == ItemKind::Sprite) {
                GlyphQuad q;
                q.rect = {x, baseline - static_cast<float>(item.metrics.ascent), item.advance, item.spriteHeight};
                // White leaves the sprite's own colours untinted.
                q.colour = RGBA::White();
                q.sprite = item.sprite;
                fills.push_back(std::move(q));
            } else if (item.kind == ItemKind::Glyph) {
                const float glyphTop = baseline - static_cast<float>(item.metrics.ascent);
                const SizeI boxPx = fonts_.GlyphBox(item.codepoint, item.size, item.bold, 0);
                GlyphQuad q;
                q.rect = {x, glyphTop, static_cast<float>(boxPx.w), static_cast<float>(boxPx.h)};
                q.colour = item.colour;
                q.glyph = {item.codepoint, item.size, item.bold, 0};
                fills.push_back(q);
                if (outline > 0) {
                    const SizeI ring = fonts_.GlyphBox(item.codepoint, item.size, item.bold, outline);
                    const float o = static_cast<float>(outline);
                    GlyphQuad r;
                    // The ring's image extends past the glyph by the outline width on each side,
                    // so it starts that much further up and left: with width 2, a glyph at x = 10
                    // has its ring at 8.
                    r.rect = {x - o, glyphTop - o, static_cast<float>(ring.w), static_cast<float>(ring.h)};
                    r.colour = style.outlineColour;
                    // Faded text fades its outline too: 0.8 with a text alpha of 0.5 gives 0.4.
                    r.colour.a *= item.colour.a;
                    r.glyph = {item.codepoint, item.size, item.bold, outline};
                    layout.quads.push_back(r);
                }
            }
            x += item.advance;
        }
        top += l.height;
    }
    layout.quads.insert(layout.quads.end(), std::make_move_iterator(fills.begin()),
                        std::make_move_iterator(fills.end()));
    return layout;
}

// Turns truncation off and passes no height, so the full text is counted. A maxWidth of zero or
// less means no wrapping; otherwise the width returned is that of the widest wrapped line, not
// maxWidth itself.
Vec2F TextLayouter::Measure(std::string_view text, const TextStyle& style, float maxWidth,
                            const InlineSpriteResolver& sprites) {
    TextStyle measuring = style;
    measuring.overflow = TextOverflow::Overflow;
    measuring.wrap = maxWidth > 0.0f;
    return Layout(text, measuring, {maxWidth, 0.0f}, sprites).size;
}

}  // namespace engine
