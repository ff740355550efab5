#include "engine/json/ParsedJson.h"

#include <fmt/format.h>

namespace engine {
namespace {

// nlohmann reports "[json.exception.parse_error.101] parse error at line 1, column 5: syntax
// error ..."; the bracketed id means nothing to a content author, so it is dropped.
std::string Describe(std::string_view what) {
    if (!what.empty() && what.front() == '[') {
        auto close = what.find("] ");
        if (close != std::string_view::npos) what.remove_prefix(close + 2);
    }
    // "parse error at line 1, column 5: ..." -> ", line 1, column 5: ..." after the byte.
    constexpr std::string_view kPrefix = "parse error at ";
    if (what.substr(0, kPrefix.size()) == kPrefix) return fmt::format(", {}", what.substr(kPrefix.size()));
    return fmt::format(": {}", what);
}

template <class J>
BasicParsedJson<J> Parse(std::string_view text, std::string_view where) {
    // The parser reports problems by throwing; this is the one boundary where that is turned
    // into a value, so no exception ever leaves the JSON layer.
    try {
        return BasicParsedJson<J>::Success(J::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::parse_error& e) {
        return BasicParsedJson<J>::Failure(
            fmt::format("{}: JSON parse error at byte {}{}", where, e.byte, Describe(e.what())), e.byte);
    } catch (const nlohmann::json::exception& e) {
        return BasicParsedJson<J>::Failure(fmt::format("{}: JSON error{}", where, Describe(e.what())), 0);
    }
}

}  // namespace

ParsedJson ParseJson(std::string_view text, std::string_view where) {
    return Parse<nlohmann::json>(text, where);
}

ParsedOrderedJson ParseOrderedJson(std::string_view text, std::string_view where) {
    return Parse<nlohmann::ordered_json>(text, where);
}

}  // namespace engine
