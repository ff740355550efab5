// Measuring, wrapping, alignment, truncation, outlines and inline sprites.
#include "engine/text/TextLayouter.h"

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// Shared ground for the layout tests. GoogleTest builds a new fixture for each TEST_F, so a test
// may change `style` freely without affecting the next one.
class TextLayouterTest : public ::testing::Test {
protected:
    FontLibrary fonts;
    // Built from `fonts`, so it must stay declared below it: members are initialised in
    // declaration order.
    TextLayouter layouter{fonts};
    TextStyle style;  // 32 px, left/top, wrapping

    // The x of the first glyph quad of each line (lines by distinct top y).
    std::vector<float> LineStarts(const TextLayout& layout) {
        std::vector<float> starts;
        // Starts far above any real line, so the first quad always opens one. After that a quad
        // opens a line only when its top is more than 1 px lower than the last, which keeps
        // rounding within a line from counting.
        float lastTop = -1e9f;
        for (const GlyphQuad& q : layout.quads)
            if (q.rect.y > lastTop + 1) {
                starts.push_back(q.rect.x);
                lastTop = q.rect.y;
            }
        return starts;
    }
};

}  // namespace

// Tells a missing font apart from a layout fault: without a font every advance is 0 and the
// measurements below mean nothing.
TEST_F(TextLayouterTest, FontsAreThere) { ASSERT_TRUE(fonts.Available()); }

TEST_F(TextLayouterTest, LongLinesWrapAtTheWidthAndGrowInHeight) {
    const std::string word = "Zentrix";
    const float wordWidth = layouter.Measure(word, style).x;
    // A space is measured as the difference between two words with a space and two words alone.
    const float spaceWidth = layouter.Measure("Zentrix Zentrix", style).x - 2 * wordWidth;
    const float lineHeight = layouter.Measure(word, style).y;
    // These floors carry the wrapping sums below: a further word needs over 53 px, far more than
    // the 5 px of slack given to the three-word width.
    ASSERT_GT(wordWidth, 50);
    ASSERT_GT(spaceWidth, 3);
    std::string text = word;
    for (int i = 1; i < 10; ++i) text += " " + word;
    // Preferred size: one line.
    const Vec2F preferred = layouter.Measure(text, style);
    EXPECT_NEAR(preferred.x, 10 * wordWidth + 9 * spaceWidth, 2);
    EXPECT_FLOAT_EQ(preferred.y, lineHeight);
    // Room for three words a line (but not four): ceil(10 / 3) = 4 lines.
    const float width = 3 * wordWidth + 2 * spaceWidth + 5;
    // A height of 0 sets no limit here. Ten words fall as 3 + 3 + 3 + 1, so four lines.
    const TextLayout wrapped = layouter.Layout(text, style, {width, 0});
    EXPECT_EQ(wrapped.lineCount, 4);
    EXPECT_FLOAT_EQ(wrapped.size.y, 4 * lineHeight);
    EXPECT_LE(wrapped.size.x, width);
    for (const GlyphQuad& q : wrapped.quads) EXPECT_LE(q.rect.x + q.rect.w, width + 4);
    // Measuring with a width must wrap exactly as Layout does, hence the strict equality.
    EXPECT_EQ(layouter.Measure(text, style, width), wrapped.size);
    // Two words a line: 5 lines; the width barely matters for a single word.
    EXPECT_EQ(layouter.Layout(text, style, {2 * wordWidth + spaceWidth + 1, 0}).lineCount, 5);
    // Explicit newlines always break; wrapping off keeps them.
    style.wrap = false;
    // The empty line between the two newlines counts: a, b, nothing, c.
    EXPECT_EQ(layouter.Layout("a\nb\n\nc", style, {10, 0}).lineCount, 4);
    EXPECT_EQ(layouter.Layout(text, style, {width, 0}).lineCount, 1);
}

TEST_F(TextLayouterTest, WordsWiderThanTheBoxBreakBetweenLetters) {
    const TextLayout layout = layouter.Layout("MMMMMMMMMMMMMMMMMMMM", style, {100, 0});
    EXPECT_GT(layout.lineCount, 3);
    EXPECT_LE(layout.size.x, 100);
    // One quad for each M shows that breaking inside a word neither drops nor repeats a letter.
    EXPECT_EQ(layout.quads.size(), 20u);  // nothing lost
}

TEST_F(TextLayouterTest, LineSpacingAndSizeTagsChangeLineHeights) {
    const float one = layouter.Measure("a\nb", style).y;
    style.lineSpacing = 1.5f;
    EXPECT_NEAR(layouter.Measure("a\nb", style).y, one * 1.5f, 1);
    // Back to 1, because `one` was measured at that spacing and the next check compares with it.
    style.lineSpacing = 1;
    // Only the first line doubles, so the total is about (2 + 1) / 2 = 1.5 times `one`; 1.4 leaves
    // room for rounding.
    EXPECT_GT(layouter.Measure("<size=64>a</size>\nb", style).y, one * 1.4f);
    EXPECT_GT(layouter.Measure("<size=64>a</size>", style).x, layouter.Measure("a", style).x * 1.8f);
}

TEST_F(TextLayouterTest, AlignmentPlacesLinesInTheBox) {
    // The expected offsets come from the free space, halved for centre and whole for right or
    // bottom. A text 30 px wide in the 300 px box would start at 135 or 270.
    const float w = layouter.Measure("Hi", style).x, h = layouter.Measure("Hi", style).y;
    const struct {
        TextHAlign h;
        TextVAlign v;
        float x, y;
    } cases[] = {
        {TextHAlign::Left, TextVAlign::Top, 0, 0},
        {TextHAlign::Center, TextVAlign::Middle, (300 - w) / 2, (200 - h) / 2},
        {TextHAlign::Right, TextVAlign::Bottom, 300 - w, 200 - h},
    };
    for (const auto& c : cases) {
        style.hAlign = c.h;
        style.vAlign = c.v;
        const TextLayout layout = layouter.Layout("Hi", style, {300, 200});
        ASSERT_FALSE(layout.quads.empty());
        const float left = layout.quads.front().rect.x;
        const float top = layout.quads.front().rect.y;
        EXPECT_NEAR(left, c.x, 1.5f);
        EXPECT_NEAR(top, c.y, 1.5f);
    }
    // Lines of different widths centre on their own.
    style.hAlign = TextHAlign::Center;
    style.vAlign = TextVAlign::Top;
    const auto starts = LineStarts(layouter.Layout("WWWWWW\nW", style, {400, 0}));
    ASSERT_EQ(starts.size(), 2u);
    // The lone W starts further right by half the width of the five it lacks; a block centred as
    // one piece would give equal starts.
    EXPECT_GT(starts[1], starts[0] + 50);
}

TEST_F(TextLayouterTest, TruncateDropsLinesPastTheBoxAndGlyphsPastTheWidth) {
    const float lineHeight = layouter.Measure("x", style).y;
    style.overflow = TextOverflow::Truncate;
    // Two whole lines fit in 2.5 line heights. The third would be cut in half, so it is dropped
    // whole, leaving the six letters of "one" and "two".
    const TextLayout twoLines = layouter.Layout("one\ntwo\nthree\nfour", style, {400, 2.5f * lineHeight});
    EXPECT_EQ(twoLines.lineCount, 2);
    EXPECT_TRUE(twoLines.truncated);
    EXPECT_EQ(twoLines.quads.size(), 6u);
    style.overflow = TextOverflow::Overflow;
    EXPECT_EQ(layouter.Layout("one\ntwo\nthree\nfour", style, {400, 2.5f * lineHeight}).lineCount, 4);
    style.overflow = TextOverflow::Truncate;
    style.wrap = false;
    const TextLayout cut = layouter.Layout("abcdefghijklmnopqrstuvwxyz", style, {100, 0});
    EXPECT_TRUE(cut.truncated);
    EXPECT_LT(cut.quads.size(), 26u);
    // Checks left edges only.
    for (const GlyphQuad& q : cut.quads) EXPECT_LE(q.rect.x, 100);
}

TEST_F(TextLayouterTest, OutlinesDrawFirstAndAroundEachGlyph) {
    style.outlineWidth = 2;
    style.outlineColour = {0, 0, 1, 1};
    const TextLayout layout = layouter.Layout("ab c", style, {0, 0});
    ASSERT_EQ(layout.quads.size(), 6u);  // the space has no quad
    for (int i = 0; i < 3; ++i) {
        // All rings come before all fills, in the same letter order, so ring i belongs to fill i +
        // 3.
        const GlyphQuad& ring = layout.quads[static_cast<size_t>(i)];
        const GlyphQuad& fill = layout.quads[static_cast<size_t>(i + 3)];
        EXPECT_EQ(ring.glyph.outline, 2);
        EXPECT_EQ(fill.glyph.outline, 0);
        EXPECT_EQ(ring.glyph.codepoint, fill.glyph.codepoint);
        EXPECT_EQ(ring.colour, style.outlineColour);
        // A 2 px outline grows the box on both sides: 2 px to the left, 4 px in total width.
        EXPECT_FLOAT_EQ(ring.rect.x, fill.rect.x - 2);
        EXPECT_FLOAT_EQ(ring.rect.w, fill.rect.w + 4);
    }
}

TEST_F(TextLayouterTest, InlineSpritesScaleToTheLineHeight) {
    auto coin = std::make_shared<Sprite>();
    coin->source = {0, 0, 200, 100};  // twice as wide as tall
    std::vector<std::pair<std::string, int>> asked;
    InlineSpriteResolver resolver = [&](std::string_view name, int index) -> std::shared_ptr<const Sprite> {
        asked.emplace_back(std::string(name), index);
        return name == "Missing" ? nullptr : coin;
    };
    // The 32 must match the fixture's style size, as the icon's height is compared with this font
    // height.
    const FontMetrics m = fonts.Metrics(32, false);
    const TextLayout layout =
        layouter.Layout("x<sprite name=\"Coin\">y<sprite=2><sprite name=Missing>", style, {0, 0}, resolver);
    // A tag with a name passes index -1, and a tag with a number passes an empty name. The missing
    // sprite is still asked for.
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"Coin", -1}, {"", 2}, {"Missing", -1}}));
    ASSERT_EQ(layout.quads.size(), 4u);  // x, coin, y, coin; the missing one is skipped
    const GlyphQuad& icon = layout.quads[1];
    ASSERT_EQ(icon.sprite, coin);
    EXPECT_FLOAT_EQ(icon.rect.h, static_cast<float>(m.height));
    // The 200 by 100 source keeps its 2:1 shape, so a height of 38 would give a width of 76.
    EXPECT_FLOAT_EQ(icon.rect.w, 2.0f * static_cast<float>(m.height));
    EXPECT_FLOAT_EQ(icon.rect.y, layout.quads[0].rect.y);
    EXPECT_GE(layout.quads[2].rect.x, icon.rect.Right() - 1);
    // A size tag scales the sprite with the text.
    const TextLayout big = layouter.Layout("<size=64><sprite=0></size>", style, {0, 0}, resolver);
    ASSERT_EQ(big.quads.size(), 1u);
    EXPECT_FLOAT_EQ(big.quads[0].rect.h, static_cast<float>(fonts.Metrics(64, false).height));
}

TEST_F(TextLayouterTest, RichColoursAndBoldReachTheQuads) {
    style.colour = {1, 1, 1, 1};
    const TextLayout layout = layouter.Layout("a<color=#ff0000>b</color><b>c</b>", style, {0, 0});
    ASSERT_EQ(layout.quads.size(), 3u);
    EXPECT_EQ(layout.quads[0].colour, style.colour);
    EXPECT_EQ(layout.quads[1].colour, (RGBA{1, 0, 0, 1}));
    EXPECT_FALSE(layout.quads[1].glyph.bold);
    EXPECT_TRUE(layout.quads[2].glyph.bold);
    style.richText = false;
    // With tags off each character gets its own quad: 3 for the opening tag, 1 for c, 4 for the
    // closing tag.
    EXPECT_EQ(layouter.Layout("<b>c</b>", style, {0, 0}).quads.size(), 8u);
}

TEST(FontLibraryMissing, MissingFontIsOneClearErrorAndNoText) {
    // Must exist before the library and its first use, or the error could be logged uncaught.
    LogCapture capture;
    FontLibrary fonts("/nonexistent/Font.ttf", "/nonexistent/Font-Bold.ttf");
    TextLayouter layouter(fonts);
    TextStyle style;
    const TextLayout layout = layouter.Layout("Hello <b>there</b>", style, {100, 100});
    layouter.Measure("again", style);
    EXPECT_TRUE(layout.quads.empty());
    EXPECT_FALSE(fonts.Available());
    // Both the layout and the later measuring need the font, yet the failure may be logged only
    // once. The bold path does not contain the searched text, so it cannot add to the count.
    EXPECT_EQ(std::count_if(capture.Lines().begin(), capture.Lines().end(),
                            [](const std::string& l) { return l.find("/nonexistent/Font.ttf") != std::string::npos; }),
              1);
    EXPECT_TRUE(capture.Contains("[FontLibrary] cannot open font"));
}
