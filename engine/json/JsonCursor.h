#pragma once
// The one-pass reader for the text the game ships: the data tables are megabytes of plain
// objects, numbers and short strings, and the general parser spends most of its time keeping a
// copy of every token for its error messages. A cursor walks the text once, either building the
// same document the general parser would (numbers of the same kinds and values, a repeated key
// keeping its last value) or handing its values one at a time to a reader that fills records
// straight from the text (engine/json/TextFill.h).
//
// It gives up at the first thing it does not take in with certainty (any error, "\u" escapes,
// numbers past the 64-bit integers, an opening byte-order mark, nesting past kMaxJsonDepth);
// the caller then hands the whole text to the general parser, so what it accepts and how it
// words a fault stay the only rules. A cursor that gave up is left somewhere inside the text.
#include "engine/json/ParsedJson.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

class JsonCursor {
public:
    explicit JsonCursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // A whole document: one value and nothing after it but spaces.
    template <class J>
    bool Read(J& out) {
        if (!Begin()) return false;
        if (!Value(out)) return false;
        return Finish();
    }

    // The opening of a document (false at a byte-order mark), and its end: only spaces left.
    bool Begin() {
        if (p_ < end_ && static_cast<unsigned char>(*p_) == 0xEF) return false;
        SkipSpace();
        return true;
    }
    bool Finish() {
        SkipSpace();
        return p_ == end_;
    }

    // Where the cursor is, and a return to a place it has been.
    const char* Where() const { return p_; }
    void Rewind(const char* at) { p_ = at; }

    void SkipSpace() {
        while (p_ < end_ && IsSpace(*p_)) ++p_;
    }
    // The next byte (0 at the end), spaces not skipped.
    char Peek() const { return p_ < end_ ? *p_ : '\0'; }
    // Steps over `c` when it is next.
    bool Take(char c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    // An object or array opened at the cursor: steps over the bracket and counts the level.
    bool Open(char bracket) {
        if (p_ == end_ || *p_ != bracket || ++depth_ > kMaxJsonDepth) return false;
        ++p_;
        SkipSpace();
        return true;
    }
    // After a member or item: true with `more` set at a comma (the next one follows), true with
    // `more` clear at the closing bracket (the level is closed), false at anything else.
    bool Next(char close, bool& more) {
        SkipSpace();
        if (p_ == end_) return false;
        if (*p_ == ',') {
            ++p_;
            SkipSpace();
            more = true;
            return true;
        }
        if (*p_ != close) return false;
        ++p_;
        --depth_;
        more = false;
        return true;
    }
    // An empty object or array just opened: steps over its closing bracket.
    bool CloseEmpty(char close) {
        if (p_ == end_ || *p_ != close) return false;
        ++p_;
        --depth_;
        return true;
    }

    // A member's key at the cursor and the colon after it. The key is a view of the text when it
    // holds no escapes, else it is spelled out in `scratch`.
    bool Key(std::string_view& key, std::string& scratch) {
        if (p_ == end_ || *p_ != '"') return false;
        const char* const start = p_ + 1;
        const char* q = start;
        while (q < end_) {
            const unsigned char c = static_cast<unsigned char>(*q);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
            ++q;
        }
        if (q < end_ && *q == '"') {
            key = std::string_view(start, static_cast<std::size_t>(q - start));
            p_ = q + 1;
        } else {
            scratch.clear();
            if (!String(scratch)) return false;
            key = scratch;
        }
        SkipSpace();
        if (!Take(':')) return false;
        SkipSpace();
        return true;
    }

    // A value of any kind, built as a document.
    template <class J>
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

    // A value stepped over, checked as Value would check it.
    bool Skip() {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': {
                if (!Open('{')) return false;
                if (CloseEmpty('}')) return true;
                std::string scratch;
                for (bool more = true; more;) {
                    std::string_view key;
                    if (!Key(key, scratch) || !Skip() || !Next('}', more)) return false;
                }
                return true;
            }
            case '[': {
                if (!Open('[')) return false;
                if (CloseEmpty(']')) return true;
                for (bool more = true; more;) {
                    if (!Skip() || !Next(']', more)) return false;
                }
                return true;
            }
            case '"': {
                std::string scratch;
                return String(scratch);
            }
            case 't': return Literal("true");
            case 'f': return Literal("false");
            case 'n': return Literal("null");
            default: {
                nlohmann::json number;
                return Number(number);
            }
        }
    }

    // A string from the opening quote at the cursor, appended to `out`.
    bool String(std::string& out) {
        if (p_ == end_ || *p_ != '"') return false;
        ++p_;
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

    // A number at the cursor, of the kind the document would give it: a whole number that fits
    // 64 bits unsigned, else a negative one that fits 64 bits signed, else a finite double.
    struct JsonNumber {
        enum Kind { Unsigned, Signed, Float } kind = Unsigned;
        std::uint64_t whole = 0;
        std::int64_t negative = 0;
        double real = 0.0;
    };
    bool NumberToken(JsonNumber& out) {
        if (p_ == end_) return false;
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
                out.kind = JsonNumber::Unsigned;
                out.whole = value;
                return true;
            }
            constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;
            if (value > kMostNegative) return false;
            out.kind = JsonNumber::Signed;
            out.negative = value == kMostNegative ? std::numeric_limits<std::int64_t>::min()
                                                  : -static_cast<std::int64_t>(value);
            return true;
        }
        double value = 0.0;
        const auto [rest, ec] = std::from_chars(start, p_, value);
        if (ec != std::errc{} || rest != p_ || !std::isfinite(value)) return false;
        out.kind = JsonNumber::Float;
        out.real = value;
        return true;
    }

private:
    const char* p_;
    const char* const end_;
    std::size_t depth_ = 0;  // arrays and objects open around p_

    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
            return false;
        p_ += word.size();
        return true;
    }

    template <class J>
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

    template <class J>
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

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    template <class J>
    bool Number(J& out) {
        JsonNumber number;
        if (!NumberToken(number)) return false;
        switch (number.kind) {
            case JsonNumber::Unsigned: out = static_cast<typename J::number_unsigned_t>(number.whole); break;
            case JsonNumber::Signed: out = number.negative; break;
            case JsonNumber::Float: out = number.real; break;
        }
        return true;
    }
};

}  // namespace engine
