#pragma once
// Parsing JSON text without throwing: the result either holds the document or an
// error line naming where the text came from (a file or a key) and the byte
// position of the problem. ParseJson never logs; the caller decides how to report.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class J>
class BasicParsedJson {
public:
    static BasicParsedJson Success(J value) {
        BasicParsedJson r;
        r.value_ = std::move(value);
        return r;
    }
    static BasicParsedJson Failure(std::string error, std::size_t byte) {
        BasicParsedJson r;
        r.error_ = std::move(error);
        r.errorByte_ = byte;
        return r;
    }

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }

    // The document; only valid when Ok().
    const J& Value() const& { return *value_; }
    J& Value() & { return *value_; }
    J&& Value() && { return std::move(*value_); }
    const J& operator*() const { return *value_; }
    const J* operator->() const { return &*value_; }

    // "Data/ItemsData.json: JSON parse error at byte 17 (line 2, column 5): ..."; empty when Ok().
    const std::string& Error() const { return error_; }
    // 1-based byte offset of the failure as the parser reports it; 0 when Ok().
    std::size_t ErrorByte() const { return errorByte_; }

private:
    std::optional<J> value_;
    std::string error_;
    std::size_t errorByte_ = 0;
};

using ParsedJson = BasicParsedJson<nlohmann::json>;
using ParsedOrderedJson = BasicParsedJson<nlohmann::ordered_json>;

// No reader accepts JSON nested deeper than this: every array or object opened counts one level.
inline constexpr std::size_t kMaxJsonDepth = 256;

// The 1-based byte offset of the bracket that opens level kMaxJsonDepth + 1 (outside strings),
// or nullopt when `text` stays within the limit. A linear scan that allocates nothing, so a
// hostile file costs one pass; run it before handing outside text to a parser.
std::optional<std::size_t> JsonTooDeepAt(std::string_view text, std::size_t maxDepth = kMaxJsonDepth);

// `text` (a JSON object) with the value of every top-level member that nests deeper than
// `maxDepth` replaced by null, so that one section's damage costs that section alone; the keys
// of the members replaced are added to `cut`. nullopt when the text is no object or the deep
// part lies outside any member. One linear pass, like JsonTooDeepAt.
std::optional<std::string> WithoutTooDeepMembers(std::string_view text, std::vector<std::string>& cut,
                                                 std::size_t maxDepth = kMaxJsonDepth);

// A short quotation of a value for a log line: scalars as JSON (strings cut to a few dozen
// characters), arrays and objects by their size only. Never walks a nested value.
std::string QuoteJson(const nlohmann::json& value);
std::string QuoteJson(const nlohmann::ordered_json& value);

// Parses `text`; `where` names its origin in the error text (a file name or a key). Text nested
// deeper than kMaxJsonDepth is refused like a syntax error.
ParsedJson ParseJson(std::string_view text, std::string_view where);
// The same, keeping object keys in the order they appear in the text.
ParsedOrderedJson ParseOrderedJson(std::string_view text, std::string_view where);

}  // namespace engine
