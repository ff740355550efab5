/*
 * Scans the text of an SVG from front to back, without building a tree, and hands back the first
 * reason to refuse it, or nothing. Problem walks from '<' to '<', splits each start tag into names
 * and quoted values, and passes the values to FirstTooLarge, which picks numbers out of a mix of
 * letters, commas and signs. From the first element it also gathers width, height and viewBox,
 * which are judged together after the walk. The helpers keep no state and work on views into the
 * caller's text.
 */
#include "engine/render/SvgNumbers.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {

namespace {

bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.'; }

// Attributes whose values hold names, not numbers.
bool NamesOnly(std::string_view attribute) {
    // Without this, an id such as "layer900000" would be refused as a number past the limit. The
    // prefix test covers "xmlns" and forms such as "xmlns:xlink".
    return attribute == "id" || attribute == "href" || attribute == "xlink:href" || attribute == "class" ||
           attribute.starts_with("xmlns") || attribute == "version" || attribute == "font-family";
}

// The first number of `value` whose size passes `largest`, as its text; nothing when all are sane.
std::optional<std::string> FirstTooLarge(std::string_view value, double largest) {
    std::size_t i = 0;
    while (i < value.size()) {
        const char c = value[i];
        if (c == '#') {  // a hex colour or a reference: a name, not a number
            // A fill of "#1e9999" would otherwise read as 1 times 10 to the 9999 and be refused.
            ++i;
            while (i < value.size() && NameChar(value[i])) ++i;
            continue;
        }
        // A sign counts only when a digit or a point follows, so the hyphen in a word like
        // "ease-in" is passed over as text.
        const bool sign = (c == '-' || c == '+') && i + 1 < value.size() &&
                          (std::isdigit(static_cast<unsigned char>(value[i + 1])) || value[i + 1] == '.');
        if (!sign && !std::isdigit(static_cast<unsigned char>(c)) && c != '.') {
            ++i;
            continue;
        }
        // The longest number starting here: sign, digits, point, digits, exponent.
        std::size_t end = i + (sign ? 1 : 0);
        while (end < value.size() && std::isdigit(static_cast<unsigned char>(value[end]))) ++end;
        // A second point ends the number, as path data allows: "M1.5.5-3" gives 1.5, then .5, then
        // -3.
        if (end < value.size() && value[end] == '.') {
            ++end;
            while (end < value.size() && std::isdigit(static_cast<unsigned char>(value[end]))) ++end;
        }
        // The 'e' is taken only with digits after it, so "2em" yields 2 and leaves "em" to be
        // skipped, while "-1e308" is taken whole.
        if (end < value.size() && (value[end] == 'e' || value[end] == 'E')) {
            std::size_t e = end + 1;
            if (e < value.size() && (value[e] == '-' || value[e] == '+')) ++e;
            if (e < value.size() && std::isdigit(static_cast<unsigned char>(value[e]))) {
                while (e < value.size() && std::isdigit(static_cast<unsigned char>(value[e]))) ++e;
                end = e;
            }
        }
        const std::string_view token = value.substr(i, end - i);
        double number = 0.0;
        // std::from_chars takes a leading minus but no plus, so a plus is stepped over; the token
        // keeps it for the message.
        const char* first = token.data() + (token.front() == '+' ? 1 : 0);
        const auto [rest, ec] = std::from_chars(first, token.data() + token.size(), number);
        // Out of a double's range, or a mere "." or "-.": too large, or no number at all.
        if (ec == std::errc::result_out_of_range || (ec == std::errc{} && (!std::isfinite(number) || std::fabs(number) > largest)))
            return std::string(token);
        i = end > i ? end : i + 1;
    }
    return std::nullopt;
}

// The leading number of `value` ("64", "64px", " 1.5e2"); nothing when it starts with none.
std::optional<double> LeadingNumber(std::string_view value) {
    // std::from_chars skips no blanks and refuses a plus, so both are stepped over by hand. What
    // follows the number is ignored: "64px" gives 64, and "auto" gives nothing.
    std::size_t i = 0;
    while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i]))) ++i;
    if (i < value.size() && value[i] == '+') ++i;
    double number = 0.0;
    const auto [rest, ec] = std::from_chars(value.data() + i, value.data() + value.size(), number);
    if (ec != std::errc{}) return std::nullopt;
    return number;
}

// The width and height of a viewBox ("minX minY width height"); nothing when it holds fewer.
std::optional<std::pair<double, double>> ViewBoxSize(std::string_view value) {
    double box[4] = {};
    const char* p = value.data();
    const char* end = value.data() + value.size();
    // Blanks and commas both separate, so "0,0 640 480" leaves 640 and 480 in the last two places.
    // A fifth number would be ignored.
    for (double& b : box) {
        while (p < end && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
        if (p < end && *p == '+') ++p;
        const auto r = std::from_chars(p, end, b);
        if (r.ec != std::errc{}) return std::nullopt;
        p = r.ptr;
    }
    return std::pair{box[2], box[3]};
}

}  // namespace

std::optional<std::string> SvgNumbers::Problem(std::string_view text) {
    bool root = true;
    // The root's size, each side from its attribute or else its viewBox: the rasteriser cannot
    // draw (and keeps memory it never frees for) a picture of no size.
    std::optional<double> rootWidth, rootHeight;
    std::optional<std::pair<double, double>> viewBox;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        if (text.substr(at, 4) == "<!--") {
            // Comments are jumped over whole, since a '<' or '>' inside one would otherwise be
            // taken for a tag.
            const std::size_t end = text.find("-->", at + 4);
            if (end == std::string_view::npos) return fmt::format("the comment at byte {} is never closed", at);
            at = end + 3;
            continue;
        }
        const std::size_t end = text.find('>', at);
        if (end == std::string_view::npos) return fmt::format("the tag at byte {} is cut off", at);
        const std::string_view tag = text.substr(at + 1, end - at - 1);
        at = end + 1;
        // The XML declaration, a doctype and end tags are skipped before `root` is cleared, so
        // they may stand ahead of <svg>.
        if (tag.empty() || tag.front() == '?' || tag.front() == '!' || tag.front() == '/') continue;
        std::size_t i = 0;
        while (i < tag.size() && NameChar(tag[i])) ++i;
        const std::string_view element = tag.substr(0, i);
        const bool isRoot = root;
        root = false;
        if (isRoot && element != "svg") return fmt::format("the root element is <{}>, not <svg>", element);
        // name="value" or name='value'
        while (i < tag.size()) {
            while (i < tag.size() && !NameChar(tag[i])) ++i;
            const std::size_t nameStart = i;
            while (i < tag.size() && NameChar(tag[i])) ++i;
            const std::string_view attribute = tag.substr(nameStart, i - nameStart);
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i >= tag.size() || tag[i] != '=') continue;
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
            const char quote = tag[i];
            const std::size_t close = tag.find(quote, i + 1);
            if (close == std::string_view::npos) break;
            const std::string_view value = tag.substr(i + 1, close - i - 1);
            i = close + 1;
            if (NamesOnly(attribute)) continue;
            if (isRoot && (attribute == "width" || attribute == "height")) {
                // The root's sides meet the tighter limit first: width="20000" is under kLargest
                // yet past the 16384 of kLargestSide.
                if (auto bad = FirstTooLarge(value, kLargestSide))
                    return fmt::format("the root's {} {} is past the largest texture ({} px)", attribute, *bad,
                                       kLargestSide);
                (attribute == "width" ? rootWidth : rootHeight) = LeadingNumber(value);
            }
            if (isRoot && attribute == "viewBox") viewBox = ViewBoxSize(value);
            if (auto bad = FirstTooLarge(value, kLargest))
                return fmt::format("attribute '{}' of <{}> holds {}, outside -{} to {}", attribute, element, *bad,
                                   kLargest, kLargest);
        }
    }
    if (root) return std::string("there is no <svg> element");
    // Each side may come from its own source: width="64" with viewBox="0 0 32 32" passes, wide by
    // the attribute and tall by the box.
    const bool wide = (rootWidth && *rootWidth > 0.0) || (viewBox && viewBox->first > 0.0);
    const bool tall = (rootHeight && *rootHeight > 0.0) || (viewBox && viewBox->second > 0.0);
    if (!wide || !tall)
        return std::string("the root's size is missing or not above 0 (it needs a width and a height, or a viewBox)");
    return std::nullopt;
}

}  // namespace engine
