#include "engine/text/RichTextParser.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TextRun Text(std::u32string text, std::optional<RGBA> colour = {}, int size = 0, bool bold = false) {
    TextRun r;
    r.text = std::move(text);
    r.colour = colour;
    r.size = size;
    r.bold = bold;
    return r;
}

TextRun SpriteRun(std::string name, int index = -1, int size = 0) {
    TextRun r;
    r.sprite = true;
    r.spriteName = std::move(name);
    r.spriteIndex = index;
    r.size = size;
    return r;
}

constexpr RGBA kRed{1, 0, 0, 1};
constexpr RGBA kHalfGreen{0, 1, 0, 128 / 255.0f};

struct ParseCase {
    const char* input;
    std::vector<TextRun> expected;
};

}  // namespace

TEST(RichTextParser, TagsBecomeStyledRunsAndUnknownTagsStayText) {
    const ParseCase cases[] = {
        {"plain", {Text(U"plain")}},
        {"", {}},
        {"a<color=#ff0000>red</color>b", {Text(U"a"), Text(U"red", kRed), Text(U"b")}},
        {"<color=#00ff0080>x</color>", {Text(U"x", kHalfGreen)}},
        {"<color=\"#ff0000\">q</color>", {Text(U"q", kRed)}},
        {"<size=40>big</size>small", {Text(U"big", {}, 40), Text(U"small")}},
        {"<b>bold</b>", {Text(U"bold", {}, 0, true)}},
        // Nesting: the inner colour ends, the outer one resumes.
        {"<color=#ff0000>r<color=#00ff0080>g</color>r</color>",
         {Text(U"r", kRed), Text(U"g", kHalfGreen), Text(U"r", kRed)}},
        {"<size=20><b>x</b></size>", {Text(U"x", {}, 20, true)}},
        {"Win <sprite name=\"Coin\"> 50", {Text(U"Win "), SpriteRun("Coin"), Text(U" 50")}},
        {"<sprite name=Gem><sprite=3>", {SpriteRun("Gem"), SpriteRun("", 3)}},
        {"<size=30><sprite=0></size>", {SpriteRun("", 0, 30)}},
        // Unknown or malformed tags are kept as written.
        {"<i>x</i>", {Text(U"<i>x</i>")}},
        {"<color=red>x", {Text(U"x", kRed)}},  // the named colours the game's texts use
        {"<color=pink>x", {Text(U"<color=pink>x")}},
        {"<color=#12345>x", {Text(U"<color=#12345>x")}},
        {"<size=abc>x", {Text(U"<size=abc>x")}},
        {"<size=-4>x", {Text(U"<size=-4>x")}},
        {"<sprite=>x", {Text(U"<sprite=>x")}},
        {"a < b > c", {Text(U"a < b > c")}},
        {"1 <3", {Text(U"1 <3")}},
        {"<<b>x", {Text(U"<"), Text(U"x", {}, 0, true)}},
        // Closing tags without an opening one are dropped quietly.
        {"</color>x</b>", {Text(U"x")}},
        // UTF-8 text passes through as code points.
        {"<b>Ä€</b>", {Text(U"Ä€", {}, 0, true)}},
    };
    for (const ParseCase& c : cases) EXPECT_EQ(RichTextParser::Parse(c.input), c.expected) << c.input;
}

TEST(RichTextParser, PercentSizesScaleTheSizeAroundThem) {
    const ParseCase cases[] = {
        {"Next Video In <size=120%>04:59</size>", {Text(U"Next Video In "), Text(U"04:59", {}, 48)}},
        {"<size=50%>a</size>b", {Text(U"a", {}, 20), Text(U"b")}},
        {"<size=\"150%\">a</size>", {Text(U"a", {}, 60)}},
        {"<size=12.5%>a", {Text(U"a", {}, 5)}},
        // Inside a pixel size the share is of that size; nested shares multiply.
        {"<size=60><size=50%>a<size=50%>b</size></size></size>", {Text(U"a", {}, 30), Text(U"b", {}, 15)}},
        {"<size=120%><sprite=0></size>", {SpriteRun("", 0, 48)}},
        {"<size=1%>a", {Text(U"a", {}, 1)}},  // never below one pixel
        // Broken shares stay as text.
        {"<size=%>a", {Text(U"<size=%>a")}},
        {"<size=-20%>a", {Text(U"<size=-20%>a")}},
        {"<size=0%>a", {Text(U"<size=0%>a")}},
        {"<size=abc%>a", {Text(U"<size=abc%>a")}},
    };
    for (const ParseCase& c : cases) EXPECT_EQ(RichTextParser::Parse(c.input, true, 40), c.expected) << c.input;
    // Without the style's size there is nothing to take a share of.
    EXPECT_EQ(RichTextParser::Parse("<size=120%>x"), (std::vector<TextRun>{Text(U"<size=120%>x")}));
}

TEST(RichTextParser, TagsOffKeepsEverythingAsText) {
    EXPECT_EQ(RichTextParser::Parse("<b>x</b>", false), (std::vector<TextRun>{Text(U"<b>x</b>")}));
}

TEST(RichTextParser, Utf8DecodingReplacesBrokenBytes) {
    EXPECT_EQ(RichTextParser::DecodeUtf8("a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x9A\x80"), U"aä€🚀");
    EXPECT_EQ(RichTextParser::DecodeUtf8("a\xC3"), U"a\uFFFD");        // cut short
    EXPECT_EQ(RichTextParser::DecodeUtf8("\xFFz"), U"\uFFFDz");         // never a lead byte
    EXPECT_EQ(RichTextParser::DecodeUtf8("\xE2\x28\xA1"), U"\uFFFD(\uFFFD");  // bad continuation
}
