#pragma once
// Filling records straight from JSON text, with no document in between: a table of megabytes
// read through a document costs the document's building and, later, its taking apart.
//
//     LevelTable table;                                     // constructed first ...
//     if (!engine::TryFillFromJsonText(table, text)) {     // ... then filled from the text,
//         table = LevelTable();                              // or, at any doubt, afresh
//         engine::FillFromJsonText(table, text, "Data/Levels.json");   // the way that explains
//     }
//
// The text way fills a record exactly as FillFromJson fills it from the document of the same
// text (engine/json/JsonRecord.h: a missing key keeps the constructor's value, unknown keys are
// passed over, types with their own reader read as they always do) but only for text that
// reads with no fault at all. It logs nothing and gives up, false, at the first thing that would
// have been logged or that it does not take in with certainty: a syntax fault, a field of the
// wrong kind or out of range, a key given twice for one field, text the cursor leaves to the
// general parser (engine/json/JsonCursor.h). The value is then half filled: the caller throws
// it away and reads the text the old way, which logs the fault as it always has.
#include "engine/json/JsonCursor.h"
#include "engine/json/JsonRecord.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace json_detail {

template <class T>
bool FillText(JsonCursor& in, T& out);

// Scalars, and types with their own reader: the value is read as a small document and handed
// to the document reader, so its rules of kinds and ranges stay the only ones.
template <class T>
bool FillThroughDocument(JsonCursor& in, T& out) {
    nlohmann::json value;
    if (!in.Value(value)) return false;
    ReadContext ctx{{}, {}, {}};
    ctx.quiet = true;
    return Read(value, out, ctx) && ctx.mismatches == 0;
}

// Numbers and true or false: read straight from their token by the document reader's own rules
// (ReadInteger, and the float range of Read), which a test holds them to.
template <class T>
bool FillScalarText(JsonCursor& in, T& out) {
    const char c = in.Peek();
    if constexpr (std::is_same_v<T, bool>) {
        if (c != 't' && c != 'f') return false;
        if (!in.Skip()) return false;
        out = c == 't';
        return true;
    } else {
        if (c != '-' && (c < '0' || c > '9')) return false;
        JsonCursor::JsonNumber number;
        if (!in.NumberToken(number)) return false;
        if constexpr (std::is_floating_point_v<T>) {
            const double d = number.kind == JsonCursor::JsonNumber::Unsigned ? static_cast<double>(number.whole)
                             : number.kind == JsonCursor::JsonNumber::Signed ? static_cast<double>(number.negative)
                                                                             : number.real;
            if constexpr (std::is_same_v<T, float>) {
                if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
                    return false;
            }
            out = static_cast<T>(d);
            return true;
        } else {
            switch (number.kind) {
                case JsonCursor::JsonNumber::Unsigned:
                    if (!std::in_range<T>(number.whole)) return false;
                    out = static_cast<T>(number.whole);
                    return true;
                case JsonCursor::JsonNumber::Signed:
                    if (!std::in_range<T>(number.negative)) return false;
                    out = static_cast<T>(number.negative);
                    return true;
                case JsonCursor::JsonNumber::Float:
                    if (!InRange<T>(number.real)) return false;
                    out = static_cast<T>(number.real);
                    return true;
            }
            return false;
        }
    }
}

// One member of an object: reads its value into every field declared under its key (the
// document reader hands one value to each of them as well).
struct TextFieldFiller {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    JsonCursor* in;
    std::string_view key;
    const char* valueStart = nullptr;
    std::size_t index = 0;       // the field being visited
    std::size_t found = kNone;   // the first field under the key
    bool ok = true;

    // Inlined into the field list, so each name is a constant the key is compared with (its
    // length first); only the reading of a field found is a call.
    template <class T>
    [[gnu::always_inline]] inline void operator()(const char* name, T& field) {
        const std::size_t at = index++;
        const std::size_t length = std::char_traits<char>::length(name);
        if (!ok || key.size() != length || std::memcmp(key.data(), name, length) != 0) return;
        Fill(at, field);
    }

    template <class T>
    void Fill(std::size_t at, T& field) {
        if (found == kNone) found = at;
        else in->Rewind(valueStart);
        ok = FillText(*in, field);
    }
};

template <class T>
bool FillRecordText(JsonCursor& in, T& out) {
    if (!in.Open('{')) return false;
    if (in.CloseEmpty('}')) return true;
    // A key given twice: the document keeps the last value alone, which filling as the text
    // goes cannot do.
    std::bitset<512> seen;
    std::string scratch;
    for (bool more = true; more;) {
        TextFieldFiller filler{&in, {}};
        if (!in.Key(filler.key, scratch)) return false;
        filler.valueStart = in.Where();
        ZxVisitFields(out, filler);
        if (!filler.ok) return false;
        if (filler.found == TextFieldFiller::kNone) {
            if (!in.Skip()) return false;
        } else {
            if (filler.found >= seen.size() || seen[filler.found]) return false;
            seen.set(filler.found);
        }
        if (!in.Next('}', more)) return false;
    }
    return true;
}

template <class T>
bool FillMapText(JsonCursor& in, T& out) {
    using K = typename T::key_type;
    using V = typename T::mapped_type;
    static_assert(kIsMapKey<K>, "JSON maps need string or integer keys");
    if (!in.Open('{')) return false;
    // The document hands its members over sorted by key, the last of a repeated key alone; an
    // unordered map keeps the order its items came in, so they come in that order here too.
    std::vector<std::pair<std::string, V>> items;
    if (!in.CloseEmpty('}')) {
        std::string scratch;
        for (bool more = true; more;) {
            std::string_view key;
            if (!in.Key(key, scratch)) return false;
            V item{};
            if (!FillText(in, item)) return false;
            items.emplace_back(std::string(key), std::move(item));
            if (!in.Next('}', more)) return false;
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    T result;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i + 1 < items.size() && items[i + 1].first == items[i].first) continue;  // a later one wins
        K key{};
        if (!ParseMapKey(items[i].first, key)) return false;
        result.insert_or_assign(std::move(key), std::move(items[i].second));
    }
    out = std::move(result);
    return true;
}

template <class T>
bool FillText(JsonCursor& in, T& out) {
    if constexpr (requires(const nlohmann::json& j, ReadContext& ctx) { ZxReadValue(j, out, ctx); }) {
        return FillThroughDocument(in, out);
    } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_floating_point_v<T>) {
        return FillScalarText(in, out);
    } else if constexpr (std::is_enum_v<T>) {
        return FillThroughDocument(in, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.Peek() != '"') return false;
        out.clear();
        return in.String(out);
    } else if constexpr (kIsJsonValue<T>) {
        // Through the unordered kind, as the document reader converts it: an ordered value gets
        // its keys sorted the same way.
        nlohmann::json value;
        if (!in.Value(value)) return false;
        if constexpr (std::is_same_v<T, nlohmann::json>) out = std::move(value);
        else out = T(value);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (in.Peek() == 'n') {
            if (!in.Skip()) return false;
            out.reset();
            return true;
        }
        typename T::value_type inner = out ? *out : typename T::value_type{};
        if (!FillText(in, inner)) return false;
        out = std::move(inner);
        return true;
    } else if constexpr (JsonRecord<T>) {
        return FillRecordText(in, out);
    } else if constexpr (IsMap<T>::value) {
        return FillMapText(in, out);
    } else if constexpr (IsStdArray<T>::value) {
        if (!in.Open('[')) return false;
        T result = out;
        std::size_t count = 0;
        if (!in.CloseEmpty(']')) {
            for (bool more = true; more;) {
                if (count == result.size() || !FillText(in, result[count])) return false;
                ++count;
                if (!in.Next(']', more)) return false;
            }
        }
        if (count != result.size()) return false;
        out = result;
        return true;
    } else if constexpr (IsVector<T>::value) {
        using V = typename T::value_type;
        if (!in.Open('[')) return false;
        T result;
        if (!in.CloseEmpty(']')) {
            for (bool more = true; more;) {
                if constexpr (std::is_same_v<V, bool>) {
                    bool item{};
                    if (!FillText(in, item)) return false;
                    result.push_back(item);
                } else {
                    // Value-initialised in place, as the document reader's `V item{}`.
                    if (!FillText(in, result.emplace_back())) return false;
                }
                if (!in.Next(']', more)) return false;
            }
        }
        out = std::move(result);
        return true;
    } else {
        static_assert(kAlwaysFalse<T>, "this type cannot be a JSON record field");
        return false;
    }
}

}  // namespace json_detail

// Fills an already constructed value from the JSON value at the cursor, as FillFromJson would
// from that value's document; false (and `value` half filled) at anything that read would log or
// the cursor does not take in. The cursor is then after the value, or somewhere inside it.
template <class T>
bool TryFillFromJson(T& value, JsonCursor& in) {
    return json_detail::FillText(in, value);
}

// The same for a whole text: one value and nothing after it but spaces.
template <class T>
bool TryFillFromJsonText(T& value, std::string_view text) {
    JsonCursor in(text);
    return in.Begin() && json_detail::FillText(in, value) && in.Finish();
}

// Fills a value from a document as FillFromJson does but logs nothing: false when FillFromJson
// would have logged anything (`value` then half filled).
template <class T, class J>
bool TryFillFromJson(T& value, const J& json) {
    if constexpr (JsonRecord<T>) {
        if (!json.is_object()) return false;
    }
    json_detail::ReadContext ctx{{}, {}, {}};
    ctx.quiet = true;
    return json_detail::Read(json, value, ctx) && ctx.mismatches == 0;
}

}  // namespace engine
