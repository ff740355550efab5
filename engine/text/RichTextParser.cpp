/*
 * Converts UTF-8 to code points, then scans them for tags and cuts the text into runs of one
 * style. Plain text is held back until a tag is accepted or the string ends, and is then emitted
 * with the style in force before that tag. Opening and closing tags change a small state of colour
 * and size stacks and a bold depth, while sprite tags add a run of their own. A tag that is
 * refused leaves the state as it was, and its characters remain in the pending text.
 */
#include "engine/text/RichTextParser.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// The style at the current position. The innermost colour and size are at the back of their
// stacks; an empty stack means the style's own value applies.
struct State {
    std::vector<RGBA> colours;
    std::vector<int> sizes;
    int bold = 0;
    int baseSize = 0;  // the style's size, for percent sizes
};

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Succeeds only when the whole value is a number: \"12\" in quotes gives 12, while 12px fails
// because characters are left over.
bool ParseInt(std::string_view v, int& out) {
    v = Unquote(v);
    if (v.empty()) return false;
    const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    return ec == std::errc() && ptr == v.data() + v.size();
}

std::string_view Trim(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return v;
}

// Applies a tag body (between the brackets). False when the tag is not one we know.
bool ApplyTag(std::string_view body, State& state, std::vector<TextRun>& runs) {
    // "<b>" is a tag, "a < b > c" is not.
    if (body.empty() || body.front() == ' ') return false;
    body = Trim(body);
    // A depth rather than a flag, so in <b>a<b>b</b>c</b> the c is still bold.
    if (body == "b") return ++state.bold, true;
    if (body == "/b") return state.bold = state.bold > 0 ? state.bold - 1 : 0, true;
    if (body == "/color") {
        // A closing tag with nothing open is still accepted, so it vanishes from the text instead
        // of being shown.
        if (!state.colours.empty()) state.colours.pop_back();
        return true;
    }
    if (body == "/size") {
        if (!state.sizes.empty()) state.sizes.pop_back();
        return true;
    }
    if (body.starts_with("color=")) {
        auto colour = RichTextParser::ParseColour(Unquote(Trim(body.substr(6))));
        if (!colour) return false;
        state.colours.push_back(*colour);
        return true;
    }
    if (body.starts_with("size=")) {
        std::string_view value = Unquote(Trim(body.substr(5)));
        int size = 0;
        if (value.ends_with('%')) {
            // A share of the size around it (the style's size outside any <size>).
            double percent = 0;
            value.remove_suffix(1);
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), percent);
            // Written as !(percent > 0) so that NaN, which from_chars can read, is refused along
            // with zero and negative shares.
            if (value.empty() || ec != std::errc() || ptr != value.data() + value.size() || !(percent > 0)) return false;
            const int around = !state.sizes.empty() ? state.sizes.back() : state.baseSize;
            if (around <= 0) return false;
            // The result goes on the stack as pixels, so nested shares compound: 120% inside size
            // 20 gives 24, and another 120% inside that gives 29 (28.8 rounded).
            const double scaled = std::round(around * percent / 100.0);
            // Limited while still a double, since converting a value beyond the range of int is
            // undefined.
            size = scaled < 1.0 ? 1 : scaled > 100000.0 ? 100000 : static_cast<int>(scaled);
        } else if (!ParseInt(value, size) || size <= 0) {
            return false;
        }
        state.sizes.push_back(size);
        return true;
    }
    // What remains can only be a sprite tag. The run takes the surrounding size, so an inline
    // sprite scales with the text around it, and it is added only once its name or index has been
    // accepted.
    TextRun run;
    run.sprite = true;
    run.size = state.sizes.empty() ? 0 : state.sizes.back();
    if (body.starts_with("sprite=\"")) {
        // <sprite="name" name="name">: the quoted value names the sprite (a name= after it wins).
        std::string_view rest = body.substr(8);
        const std::size_t close = rest.find('"');
        if (close == std::string_view::npos || close == 0) return false;
        std::string_view name = rest.substr(0, close);
        std::string_view after = Trim(rest.substr(close + 1));
        if (after.starts_with("name=")) name = Unquote(Trim(after.substr(5)));
        if (name.empty() || name.find_first_of("\"' ") != std::string_view::npos) return false;
        run.spriteName = std::string(name);
        runs.push_back(run);
        return true;
    }
    if (body.starts_with("sprite=")) {
        // Negative indexes are refused; -1 in a run means that no index was given.
        if (!ParseInt(Trim(body.substr(7)), run.spriteIndex) || run.spriteIndex < 0) return false;
        runs.push_back(run);
        return true;
    }
    if (body.starts_with("sprite ")) {
        std::string_view rest = Trim(body.substr(7));
        if (!rest.starts_with("name=")) return false;
        std::string_view name = Unquote(Trim(rest.substr(5)));
        if (name.empty() || name.find_first_of("\"' ") != std::string_view::npos) return false;
        run.spriteName = std::string(name);
        runs.push_back(run);
        return true;
    }
    return false;
}

// Adds text in the current style, extending the last run when the style matches. Thus a<b></b>b
// gives the single run \"ab\", and letters that look alike stay together for kerning. A sprite run
// is never extended.
void AppendText(std::vector<TextRun>& runs, const State& state, std::u32string_view text) {
    if (text.empty()) return;
    TextRun style;
    if (!state.colours.empty()) style.colour = state.colours.back();
    style.size = state.sizes.empty() ? 0 : state.sizes.back();
    style.bold = state.bold > 0;
    if (!runs.empty()) {
        TextRun& last = runs.back();
        if (!last.sprite && last.colour == style.colour && last.size == style.size && last.bold == style.bold) {
            last.text += text;
            return;
        }
    }
    style.text = std::u32string(text);
    runs.push_back(std::move(style));
}

}  // namespace

// The lead byte tells how many continuation bytes follow, and each of those adds six bits. For C3
// A9, one byte follows, the lead leaves 3, and (3 << 6) | 0x29 gives U+00E9.
std::u32string RichTextParser::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // Covers a byte that cannot start a sequence and a sequence cut off by the end of the
        // string.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 0x2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            // Steps over the lead byte only, so a valid character right after a broken sequence is
            // still decoded.
            ++i;
            continue;
        }
        out += cp;
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::optional<RGBA> RichTextParser::ParseColour(std::string_view text) {
    // The named colours the game's texts use.
    static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"white", "#ffffff"}, {"black", "#000000"}, {"red", "#ff0000"}, {"green", "#00ff00"},
        {"blue", "#0000ff"}, {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"purple", "#a020f0"}};
    for (const auto& [name, hex] : kNamed)
        if (text == name) return ParseHexColour(hex);
    return ParseHexColour(text);
}

std::optional<RGBA> RichTextParser::ParseHexColour(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the six-digit form is opaque; the eight-digit form overwrites it.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int v = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + 1 + i, text.data() + 3 + i, v, 16);
        if (ec != std::errc() || ptr != text.data() + 3 + i) return std::nullopt;
        bytes[i / 2] = v;
    }
    return RGBA::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::vector<TextRun> RichTextParser::Parse(std::string_view utf8, bool tags, int baseSize) {
    std::vector<TextRun> runs;
    State state;
    state.baseSize = baseSize;
    const std::u32string text = DecodeUtf8(utf8);
    if (!tags) {
        AppendText(runs, state, text);
        return runs;
    }
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != U'<') {
            ++i;
            continue;
        }
        const size_t close = text.find(U'>', i + 1);
        // Without a closing bracket no further tag is possible, and the rest is emitted as text
        // after the loop.
        if (close == std::u32string::npos) break;
        // Tags are ASCII; anything else inside the brackets is not a tag.
        std::string body;
        bool ascii = true;
        for (size_t k = i + 1; k < close; ++k) {
            if (text[k] >= 0x80 || text[k] == U'<') {
                ascii = false;
                break;
            }
            body += static_cast<char>(text[k]);
        }
        // Kept for two uses: the text before the tag needs the old style, and a refused tag needs
        // the state put back.
        State before = state;
        std::vector<TextRun> tagRuns;
        if (ascii && ApplyTag(body, state, tagRuns)) {
            AppendText(runs, before, std::u32string_view(text).substr(plainStart, i - plainStart));
            for (auto& r : tagRuns) runs.push_back(std::move(r));
            i = close + 1;
            plainStart = i;
        } else {
            state = before;
            // Moves past the bracket alone, so a real tag further in is still found: in \"a <
            // <b>x\" the first bracket stays text and <b> is applied.
            ++i;
        }
    }
    // Also handles strings that end with tags still open: their style simply runs to the end.
    AppendText(runs, state, std::u32string_view(text).substr(plainStart));
    return runs;
}

}  // namespace engine
