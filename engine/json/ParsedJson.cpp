/*
 * Parsing goes through up to three stages: the cursor reads the text first, a depth scan runs if
 * the cursor declines, and the general parser has the last word and supplies the error text. Both
 * public parse functions share that path and differ in the document type they ask for. The two
 * depth functions work on raw text, stepping over strings and counting brackets without checking
 * syntax, so a text that passes them may still fail to parse.
 */
#include "engine/json/ParsedJson.h"

#include "engine/json/JsonCursor.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// nlohmann reports "[json.exception.parse_error.101] parse error at line 1, column 5: syntax
// error ..."; the bracketed id means nothing to a content author, so it is dropped.
std::string Describe(std::string_view what) {
    // With no "] " after the opening bracket the text stays whole, so an unusual message is still
    // shown rather than lost.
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
std::string Quote(const J& value) {
    // Counted in bytes: a string of exactly 36 is quoted whole, one of 37 is cut.
    constexpr std::size_t kMaxChars = 36;
    if (value.is_array()) return fmt::format("[{} items]", value.size());
    if (value.is_object()) return fmt::format("{{{} keys}}", value.size());
    if (value.is_string()) {
        const auto& text = value.template get_ref<const std::string&>();
        // The default handler of dump throws on invalid UTF-8; replace writes a substitute
        // character instead. The cut below needs it too, since byte 36 may fall inside a
        // multi-byte character.
        if (text.size() <= kMaxChars) return value.dump(-1, ' ', false, J::error_handler_t::replace);
        return J(text.substr(0, kMaxChars)).dump(-1, ' ', false, J::error_handler_t::replace) + "...";
    }
    return value.dump();
}

template <class J>
BasicParsedJson<J> Parse(std::string_view text, std::string_view where) {
    // A false from the cursor is not yet an error. The half-read value is dropped and the text is
    // read again from its start.
    if (J value; JsonCursor(text).Read(value)) return BasicParsedJson<J>::Success(std::move(value));
    // Runs before the general parser, so text over the limit is refused before that parser builds
    // a document from it.
    if (auto at = JsonTooDeepAt(text)) {
        return BasicParsedJson<J>::Failure(
            fmt::format("{}: JSON nested deeper than {} levels at byte {}", where, kMaxJsonDepth, *at), *at);
    }
    // The parser reports problems by throwing; this is the one boundary where that is turned
    // into a value, so no exception ever leaves the JSON layer.
    try {
        return BasicParsedJson<J>::Success(J::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::parse_error& e) {
        // This handler must come before the one for the base class, which would otherwise take
        // syntax errors too and report them with byte 0.
        return BasicParsedJson<J>::Failure(
            fmt::format("{}: JSON parse error at byte {}{}", where, e.byte, Describe(e.what())), e.byte);
    } catch (const nlohmann::json::exception& e) {
        return BasicParsedJson<J>::Failure(fmt::format("{}: JSON error{}", where, Describe(e.what())), 0);
    }
}

}  // namespace

std::optional<std::size_t> JsonTooDeepAt(std::string_view text, std::size_t maxDepth) {
    // Only quotes and brackets matter outside strings; inside one, the scan jumps to the next
    // quote and counts the backslashes before it (an odd count escapes it).
    static constexpr auto kMarks = [] {
        std::array<bool, 256> marks{};
        // The index is an unsigned char because a plain char may be negative for bytes above 127.
        for (const unsigned char c : {'"', '[', '{', ']', '}'}) marks[c] = true;
        return marks;
    }();
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    std::size_t depth = 0;
    for (const char* p = begin; p < end; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (!kMarks[c]) continue;
        if (c == '"') {
            const char* q = p + 1;
            for (;;) {
                q = static_cast<const char*>(std::memchr(q, '"', static_cast<std::size_t>(end - q)));
                if (q == nullptr) return std::nullopt;  // the string runs to the end
                // In "a\"" one backslash precedes the inner quote, so the string goes on; in "a\\"
                // there are two, so the quote closes it. The count stops at the opening quote.
                std::size_t slashes = 0;
                while (q - slashes > p + 1 && q[-1 - static_cast<std::ptrdiff_t>(slashes)] == '\\') ++slashes;
                if (slashes % 2 == 0) break;
                ++q;
            }
            p = q;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[[" stops at offset 2 and returns 3.
            if (++depth > maxDepth) return static_cast<std::size_t>(p - begin) + 1;
        } else if (depth > 0) {
            // A stray closing bracket at depth 0 is passed over, as decrementing would wrap the
            // unsigned depth.
            --depth;
        }
    }
    return std::nullopt;
}

std::optional<std::string> WithoutTooDeepMembers(std::string_view text, std::vector<std::string>& cut,
                                                 std::size_t maxDepth) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    std::string out;
    std::size_t copied = 0;  // text before this offset is in `out`
    std::size_t depth = 0;
    bool expectKey = false;
    bool tooDeep = false;
    bool anyCut = false;
    std::string key;
    std::size_t valueStart = 0;
    bool inMember = false;
    // Ends the current member at offset `at`. With a limit of 2, {"a":1,"b":[[[]]]} is copied up
    // to the colon after "b", then null is written, and copying resumes at the final brace.
    const auto closeMember = [&](std::size_t at) {
        if (inMember && tooDeep) {
            out.append(text.substr(copied, valueStart - copied));
            out += "null";
            copied = at;
            cut.push_back(key);
            anyCut = true;
        }
        inMember = false;
        tooDeep = false;
    };
    for (const char* p = begin; p < end; ++p) {
        const char c = *p;
        if (c == '"') {
            const char* q = p + 1;
            for (;;) {
                q = static_cast<const char*>(std::memchr(q, '"', static_cast<std::size_t>(end - q)));
                if (q == nullptr) return std::nullopt;
                std::size_t slashes = 0;
                while (q - slashes > p + 1 && q[-1 - static_cast<std::ptrdiff_t>(slashes)] == '\\') ++slashes;
                if (slashes % 2 == 0) break;
                ++q;
            }
            if (depth == 1 && expectKey) {
                // The key is kept as written between its quotes, with escapes left undecoded. The
                // expectKey test keeps string values from replacing it.
                key.assign(p + 1, q);
                expectKey = false;
            }
            p = q;
        } else if (c == '[' || c == '{') {
            if (depth == 0 && c == '[') return std::nullopt;
            ++depth;
            if (depth == 1) expectKey = true;
            if (depth > maxDepth) {
                if (!inMember) return std::nullopt;
                tooDeep = true;
            }
        } else if (c == ']' || c == '}') {
            if (depth == 0) return std::nullopt;
            // The last member has no comma after it, so the closing bracket ends it, before the
            // depth drops to 0.
            if (depth == 1) closeMember(static_cast<std::size_t>(p - begin));
            --depth;
        } else if (depth == 1 && c == ':') {
            valueStart = static_cast<std::size_t>(p - begin) + 1;
            inMember = true;
        } else if (depth == 1 && c == ',') {
            closeMember(static_cast<std::size_t>(p - begin));
            expectKey = true;
        }
    }
    // Text with nothing too deep also gives nullopt, so a result means that at least one member
    // was replaced.
    if (!anyCut) return std::nullopt;
    out.append(text.substr(copied));
    return out;
}

std::string QuoteJson(const nlohmann::json& value) { return Quote(value); }
std::string QuoteJson(const nlohmann::ordered_json& value) { return Quote(value); }

ParsedJson ParseJson(std::string_view text, std::string_view where) {
    return Parse<nlohmann::json>(text, where);
}

ParsedOrderedJson ParseOrderedJson(std::string_view text, std::string_view where) {
    return Parse<nlohmann::ordered_json>(text, where);
}

}  // namespace engine
