#include "engine/json/ParsedJson.h"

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
    constexpr std::size_t kMaxChars = 36;
    if (value.is_array()) return fmt::format("[{} items]", value.size());
    if (value.is_object()) return fmt::format("{{{} keys}}", value.size());
    if (value.is_string()) {
        const auto& text = value.template get_ref<const std::string&>();
        if (text.size() <= kMaxChars) return value.dump(-1, ' ', false, J::error_handler_t::replace);
        return J(text.substr(0, kMaxChars)).dump(-1, ' ', false, J::error_handler_t::replace) + "...";
    }
    return value.dump();
}


// The one-pass reader for the text the game ships: the data tables are megabytes of plain
// objects, numbers and short strings, and the general parser spends most of its time keeping a
// copy of every token for its error messages. This reader builds the same document (numbers of
// the same kinds and values, a repeated key keeping its last value) straight from the text. It
// gives up at the first thing it does not take in with certainty (any error, "\u" escapes,
// numbers past the 64-bit integers, an opening byte-order mark, nesting past kMaxJsonDepth); the
// general parser then reads the whole text again, so what it accepts and how it words a fault
// stay the only rules.
template <class J>
class FastReader {
public:
    explicit FastReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Read(J& out) {
        if (p_ < end_ && static_cast<unsigned char>(*p_) == 0xEF) return false;  // a byte-order mark
        SkipSpace();
        if (!Value(out)) return false;
        SkipSpace();
        return p_ == end_;
    }

private:
    const char* p_;
    const char* const end_;
    std::size_t depth_ = 0;  // arrays and objects open around p_

    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    void SkipSpace() {
        while (p_ < end_ && IsSpace(*p_)) ++p_;
    }
    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
            return false;
        p_ += word.size();
        return true;
    }

    bool Value(J& out) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
            case '[': {
                if (++depth_ > kMaxJsonDepth) return false;
                const bool read = *p_ == '{' ? Object(out) : Array(out);
                --depth_;
                return read;
            }
            case '"': {
                out = J(J::value_t::string);
                return String(out.template get_ref<typename J::string_t&>());
            }
            case 't': out = true; return Literal("true");
            case 'f': out = false; return Literal("false");
            case 'n': out = nullptr; return Literal("null");
            default: return Number(out);
        }
    }

    bool Object(J& out) {
        ++p_;  // '{'
        out = J(J::value_t::object);
        auto& members = out.template get_ref<typename J::object_t&>();
        SkipSpace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        typename J::string_t key;
        for (;;) {
            if (p_ == end_ || *p_ != '"') return false;
            key.clear();
            if (!String(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            if (!Value(members[key])) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            SkipSpace();
        }
    }

    bool Array(J& out) {
        ++p_;  // '['
        out = J(J::value_t::array);
        auto& items = out.template get_ref<typename J::array_t&>();
        SkipSpace();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            if (!Value(items.emplace_back())) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            SkipSpace();
        }
    }

    // The bytes of a UTF-8 sequence that starts with `lead` (0 when no well-formed one does), and
    // the range its second byte must fall in.
    static int Utf8Length(unsigned char lead, unsigned char& lo, unsigned char& hi) {
        lo = 0x80;
        hi = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) return 2;
        if (lead == 0xE0) lo = 0xA0;
        else if (lead == 0xED) hi = 0x9F;
        if (lead >= 0xE0 && lead <= 0xEF) return 3;
        if (lead == 0xF0) lo = 0x90;
        else if (lead == 0xF4) hi = 0x8F;
        if (lead >= 0xF0 && lead <= 0xF4) return 4;
        return 0;
    }

    // A string from the opening quote at p_, appended to `out`.
    bool String(typename J::string_t& out) {
        ++p_;  // '"'
        for (;;) {
            const char* run = p_;
            while (p_ < end_) {
                const unsigned char c = static_cast<unsigned char>(*p_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++p_;
            }
            out.append(run, static_cast<std::size_t>(p_ - run));
            if (p_ == end_) return false;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                unsigned char lo = 0, hi = 0;
                const int n = Utf8Length(c, lo, hi);
                if (n == 0 || end_ - p_ < n) return false;
                for (int i = 1; i < n; ++i) {
                    const unsigned char b = static_cast<unsigned char>(p_[i]);
                    if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF)) return false;
                }
                out.append(p_, static_cast<std::size_t>(n));
                p_ += n;
                continue;
            }
            // A backslash.
            if (end_ - p_ < 2) return false;
            char escaped = 0;
            switch (p_[1]) {
                case '"': escaped = '"'; break;
                case '\\': escaped = '\\'; break;
                case '/': escaped = '/'; break;
                case 'b': escaped = '\b'; break;
                case 'f': escaped = '\f'; break;
                case 'n': escaped = '\n'; break;
                case 'r': escaped = '\r'; break;
                case 't': escaped = '\t'; break;
                default: return false;  // "\u" and faults
            }
            out.push_back(escaped);
            p_ += 2;
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    bool Number(J& out) {
        const char* const start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return false;
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        }
        const char* const digitsEnd = p_;
        bool whole = true;
        if (p_ < end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        }
        if (p_ < end_ && IsDigit(*p_)) return false;  // "01"
        if (whole) {
            // Up to 19 digits always fit in 64 bits unsigned; longer ones are left to the general parser.
            const char* const digits = start + (negative ? 1 : 0);
            if (digitsEnd - digits > 19) return false;
            std::uint64_t value = 0;
            for (const char* d = digits; d < digitsEnd; ++d) value = value * 10 + static_cast<std::uint64_t>(*d - '0');
            if (!negative) {
                out = static_cast<typename J::number_unsigned_t>(value);
                return true;
            }
            constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;
            if (value > kMostNegative) return false;
            out = value == kMostNegative ? std::numeric_limits<std::int64_t>::min()
                                         : -static_cast<std::int64_t>(value);
            return true;
        }
        double value = 0.0;
        const auto [rest, ec] = std::from_chars(start, p_, value);
        if (ec != std::errc{} || rest != p_ || !std::isfinite(value)) return false;
        out = value;
        return true;
    }
};

template <class J>
BasicParsedJson<J> Parse(std::string_view text, std::string_view where) {
    if (J value; FastReader<J>(text).Read(value)) return BasicParsedJson<J>::Success(std::move(value));
    if (auto at = JsonTooDeepAt(text)) {
        return BasicParsedJson<J>::Failure(
            fmt::format("{}: JSON nested deeper than {} levels at byte {}", where, kMaxJsonDepth, *at), *at);
    }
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

std::optional<std::size_t> JsonTooDeepAt(std::string_view text, std::size_t maxDepth) {
    // Only quotes and brackets matter outside strings; inside one, the scan jumps to the next
    // quote and counts the backslashes before it (an odd count escapes it).
    static constexpr auto kMarks = [] {
        std::array<bool, 256> marks{};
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
                std::size_t slashes = 0;
                while (q - slashes > p + 1 && q[-1 - static_cast<std::ptrdiff_t>(slashes)] == '\\') ++slashes;
                if (slashes % 2 == 0) break;
                ++q;
            }
            p = q;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return static_cast<std::size_t>(p - begin) + 1;
        } else if (depth > 0) {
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
