#pragma once
// JSON records: plain structs whose field names are their JSON keys.
//
// Declare the fields once, after the struct and in the same namespace:
//
//     struct ShipSave {
//         int level = 1;
//         std::int64_t unlockedAt = 0;          // ticks round-trip exactly
//         ShipKind kind = ShipKind::Fighter;     // enums are written as integers
//         std::vector<int> skills;
//         std::map<int, ModuleSave> modules;         // int or string keys
//         std::optional<std::string> nickname;   // nullopt is written as null
//     };
//     ZX_RECORD_FIELDS(ShipSave, level, unlockedAt, kind, skills, modules, nickname)
//
// and then:
//
//     nlohmann::ordered_json j = engine::ToJson(save);            // fields in declared order
//     std::string text = engine::ToJsonText(save, 2);
//     ShipSave back;                                              // constructed first ...
//     engine::FillFromJsonText(back, text, "Saves/Ship.json");   // ... then filled
//
// Reading: a key missing from the text keeps the constructor's value, unknown keys are
// ignored, and a field whose JSON has the wrong type (or an integer out of range) logs one
// error naming `where` and the field path ("ships[2].level") and keeps its previous value;
// the rest of the record is still read.
//
// Supported field types: bool, every integer type, float, double, std::string, enums,
// other records, std::vector, std::map / std::unordered_map with string or integer keys,
// std::optional, and nlohmann::json / ordered_json (kept as raw JSON).
//
// A record may also spell out its fields by hand (for instance to use another key name):
//
//     template <class Self, class V> requires std::is_same_v<std::remove_const_t<Self>, ShipSave>
//     void ZxVisitFields(Self& self, V& visit) { visit("level", self.level); }
#include "engine/json/ParsedJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/json/FieldMacros.h"

// Declares the JSON fields of `Type` (up to 256), in the order they are written.
#define ZX_RECORD_FIELDS(Type, ...)                                                      \
    template <class ZxSelf, class ZxVisitor>                                             \
        requires std::is_same_v<std::remove_const_t<ZxSelf>, Type>                       \
    inline void ZxVisitFields(ZxSelf& zxSelf, ZxVisitor& zxVisit) {                      \
        ZX_JSON_FOR_EACH(ZX_JSON_VISIT_FIELD, __VA_ARGS__)                               \
    }

namespace engine {

namespace json_detail {

using OrderedJson = nlohmann::ordered_json;

// Accepts any field; used only to detect records.
struct AnyFieldVisitor {
    template <class T>
    void operator()(const char*, T&) {}
};

}  // namespace json_detail

// A type with a field list (ZX_RECORD_FIELDS or a hand-written ZxVisitFields).
template <class R>
concept JsonRecord = requires(R& r, const R& cr, json_detail::AnyFieldVisitor& v) {
    ZxVisitFields(r, v);
    ZxVisitFields(cr, v);
};

namespace json_detail {

template <class T>
inline constexpr bool kAlwaysFalse = false;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
struct IsUnorderedMap : std::false_type {};
template <class K, class V, class H, class E, class A>
struct IsUnorderedMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
inline constexpr bool kIsJsonValue =
    std::is_same_v<T, nlohmann::json> || std::is_same_v<T, nlohmann::ordered_json>;

template <class K>
inline constexpr bool kIsMapKey = std::is_same_v<K, std::string> || (std::is_integral_v<K> && !std::is_same_v<K, bool>);

// Floats are written through their shortest decimal form, so 0.1f is written as 0.1 and
// still reads back as exactly 0.1f.
double FloatForJson(float value);

// Logs one "field has the wrong type" line.
// templateField: a template's component field ("[Templates] <where> field 'x' ...").
void ReportMismatch(std::string_view where, std::string_view path, std::string_view expected,
                    std::string_view actualType, std::string_view actualText, bool templateField = false);
void ReportNotObject(std::string_view where, std::string_view actualType);
void ReportParseError(std::string_view error);

// ---- writing --------------------------------------------------------------------------------

template <class T>
void Write(OrderedJson& out, const T& value);

struct RecordWriter {
    OrderedJson* out;
    template <class T>
    void operator()(const char* key, const T& value) {
        Write((*out)[key], value);
    }
};

template <class K>
std::string MapKeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) return key;
    else return std::to_string(key);
}

template <class T>
void Write(OrderedJson& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if constexpr (std::is_signed_v<U>) out = static_cast<std::int64_t>(value);
        else out = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) out = static_cast<std::int64_t>(value);
        else out = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out = FloatForJson(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (kIsJsonValue<T>) {
        out = OrderedJson(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value) Write(out, *value);
        else out = nullptr;
    } else if constexpr (JsonRecord<T>) {
        out = OrderedJson::object();
        RecordWriter writer{&out};
        ZxVisitFields(value, writer);
    } else if constexpr (IsMap<T>::value) {
        static_assert(kIsMapKey<typename T::key_type>, "JSON maps need string or integer keys");
        out = OrderedJson::object();
        if constexpr (IsUnorderedMap<T>::value) {
            // Sorted, so the same data always gives the same text.
            std::vector<const typename T::value_type*> items;
            items.reserve(value.size());
            for (const auto& item : value) items.push_back(&item);
            std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->first < b->first; });
            for (const auto* item : items) Write(out[MapKeyText(item->first)], item->second);
        } else {
            for (const auto& [key, item] : value) Write(out[MapKeyText(key)], item);
        }
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        out = OrderedJson::array();
        for (const auto& item : value) {
            out.push_back(nullptr);
            Write(out.back(), static_cast<const typename T::value_type&>(item));
        }
    } else {
        static_assert(kAlwaysFalse<T>, "this type cannot be a JSON record field");
    }
}

// ---- reading --------------------------------------------------------------------------------

struct ReadContext {
    std::string_view where;
    std::string path;         // "ships[2].level" while reading that field
    std::string expected;     // set by the reader that found a mismatch
    bool strict = false;      // template fields: a key no field declares is an error too
    int* errorCount = nullptr;  // counts the errors logged (template checks)
    int mismatches = 0;       // fields that kept their previous value
    bool quiet = false;       // count the mismatches, log none (a reader that tries first)
};

void ReportUnknownKey(std::string_view where, std::string_view path, bool templateField);

// Lists the keys a record declares (strict reading).
struct KeyLister {
    std::vector<std::string_view> keys;
    template <class T>
    void operator()(const char* key, T&) {
        keys.emplace_back(key);
    }
};

inline bool Fail(ReadContext& ctx, std::string_view expected) {
    ctx.expected = expected;
    return false;
}

template <class J, class T>
bool Read(const J& in, T& out, ReadContext& ctx);

template <class J>
struct RecordReader {
    const J* in;
    ReadContext* ctx;

    template <class T>
    void operator()(const char* key, T& field) {
        // As a view: the map compares its keys with it without measuring the name each time.
        auto it = in->find(std::string_view(key));
        if (it == in->end()) return;  // missing: keeps the constructor's value
        const std::size_t mark = ctx->path.size();
        if (!ctx->path.empty()) ctx->path += '.';
        ctx->path += key;
        ReadField(*it, field);
        ctx->path.resize(mark);
    }

    template <class T>
    void ReadField(const J& value, T& field) {
        if constexpr (JsonRecord<T>) {
            // A nested record is filled in place; its own fields report their mismatches.
            if (!Read(value, field, *ctx)) Report(value);
        } else {
            T parsed = field;
            if (Read(value, parsed, *ctx)) field = std::move(parsed);
            else Report(value);
        }
    }

    void Report(const J& value) {
        ++ctx->mismatches;
        if (ctx->quiet) return;
        ReportMismatch(ctx->where, ctx->path, ctx->expected, value.type_name(), QuoteJson(value), ctx->strict);
        if (ctx->errorCount != nullptr) ++*ctx->errorCount;
    }
};

template <class T>
bool InRange(double d) {
    if (!std::isfinite(d) || d != std::trunc(d)) return false;
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if constexpr (std::is_signed_v<T>) return d >= -limit && d < limit;
    else return d >= 0.0 && d < limit;
}

template <class J, class T>
bool ReadInteger(const J& in, T& out, ReadContext& ctx) {
    constexpr std::string_view kExpected = std::is_signed_v<T> ? "an integer" : "a non-negative integer";
    if (in.is_number_unsigned()) {
        const auto v = in.template get<std::uint64_t>();
        if (!std::in_range<T>(v)) return Fail(ctx, "an integer in range");
        out = static_cast<T>(v);
        return true;
    }
    if (in.is_number_integer()) {
        const auto v = in.template get<std::int64_t>();
        if (!std::in_range<T>(v)) return Fail(ctx, std::is_signed_v<T> ? "an integer in range" : kExpected);
        out = static_cast<T>(v);
        return true;
    }
    if (in.is_number_float()) {
        const double d = in.template get<double>();
        if (!InRange<T>(d)) return Fail(ctx, "a whole number in range");
        out = static_cast<T>(d);
        return true;
    }
    return Fail(ctx, kExpected);
}

template <class K>
bool ParseMapKey(const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else {
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, key);
        return ec == std::errc() && ptr == end && !text.empty();
    }
}

// A type may bring its own reader, found by argument-dependent lookup and declared beside the
// type's field list (engine/json/MathFields.h reads colours and vectors in their short forms):
//     bool ZxReadValue(const nlohmann::json& in, Color& out, json_detail::ReadContext& ctx);
// Enums with ZxEnumNames (engine/core/ComponentFields.h, ZX_ENUM_NAMES) read by name as well.
template <class J, class T>
bool Read(const J& in, T& out, ReadContext& ctx) {
    if constexpr (requires { ZxReadValue(in, out, ctx); }) {
        return ZxReadValue(in, out, ctx);
    } else if constexpr (std::is_enum_v<T> && requires { ZxEnumNames(out); }) {
        if (in.is_string()) {
            const auto name = in.template get<std::string>();
            for (const auto& [text, value] : ZxEnumNames(out)) {
                if (name == text) {
                    out = value;
                    return true;
                }
            }
        }
        std::string allowed = "one of";
        for (const auto& [text, value] : ZxEnumNames(out)) allowed += std::string(" \"") + text + "\"";
        if (in.is_string() || ctx.strict) return Fail(ctx, allowed);
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(in, raw, ctx)) return Fail(ctx, allowed);
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) return Fail(ctx, "true or false");
        out = in.template get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(in, raw, ctx)) return Fail(ctx, "an integer (enum value)");
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(in, out, ctx);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) return Fail(ctx, "a number");
        const double d = in.template get<double>();
        if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
                return Fail(ctx, "a number in float range");
        }
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) return Fail(ctx, "a string");
        out = in.template get<std::string>();
        return true;
    } else if constexpr (kIsJsonValue<T>) {
        out = T(in);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type inner = out ? *out : typename T::value_type{};
        if (!Read(in, inner, ctx)) return false;
        out = std::move(inner);
        return true;
    } else if constexpr (JsonRecord<T>) {
        if (!in.is_object()) return Fail(ctx, "an object");
        RecordReader<J> reader{&in, &ctx};
        ZxVisitFields(out, reader);
        if (ctx.strict) {
            KeyLister lister;
            ZxVisitFields(out, lister);
            for (auto it = in.begin(); it != in.end(); ++it) {
                if (std::find(lister.keys.begin(), lister.keys.end(), it.key()) != lister.keys.end()) continue;
                ReportUnknownKey(ctx.where, ctx.path.empty() ? it.key() : ctx.path + "." + it.key(), true);
                if (ctx.errorCount != nullptr) ++*ctx.errorCount;
            }
        }
        return true;
    } else if constexpr (IsMap<T>::value) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        static_assert(kIsMapKey<K>, "JSON maps need string or integer keys");
        if (!in.is_object()) return Fail(ctx, "an object");
        T result;
        const std::size_t mark = ctx.path.size();
        for (auto it = in.begin(); it != in.end(); ++it) {
            K key{};
            ctx.path.resize(mark);
            ctx.path += '[';
            ctx.path += it.key();
            ctx.path += ']';
            if (!ParseMapKey(it.key(), key)) return Fail(ctx, "an object with integer keys");
            V item{};
            if (!Read(it.value(), item, ctx)) return false;
            result.insert_or_assign(std::move(key), std::move(item));
        }
        ctx.path.resize(mark);
        out = std::move(result);
        return true;
    } else if constexpr (IsStdArray<T>::value) {
        if (!in.is_array() || in.size() != std::tuple_size_v<T>)
            return Fail(ctx, "an array of " + std::to_string(std::tuple_size_v<T>) + " values");
        T result = out;
        const std::size_t mark = ctx.path.size();
        for (std::size_t i = 0; i < result.size(); ++i) {
            ctx.path.resize(mark);
            ctx.path += '[' + std::to_string(i) + ']';
            if (!Read(in[i], result[i], ctx)) return false;
        }
        ctx.path.resize(mark);
        out = result;
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) return Fail(ctx, "an array");
        T result;
        result.reserve(in.size());
        const std::size_t mark = ctx.path.size();
        std::size_t index = 0;
        for (const auto& element : in) {
            ctx.path.resize(mark);
            ctx.path += '[';
            ctx.path += std::to_string(index++);
            ctx.path += ']';
            typename T::value_type item{};
            if (!Read(element, item, ctx)) return false;
            result.push_back(std::move(item));
        }
        ctx.path.resize(mark);
        out = std::move(result);
        return true;
    } else {
        static_assert(kAlwaysFalse<T>, "this type cannot be a JSON record field");
        return false;
    }
}

}  // namespace json_detail

// Writes a record (or any supported field type) as JSON, keeping field order.
template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    nlohmann::ordered_json out;
    json_detail::Write(out, value);
    return out;
}

// The same as text; indent < 0 gives one compact line.
template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
    return ToJson(value).dump(indent);
}

// Fills an already constructed value from JSON. Field mismatches are logged and keep their
// previous value (their number is added to `*mismatches` when given); returns false (and logs)
// only when `json` cannot be read as a T at all (for a record: it is not an object), in which
// case `value` is left untouched.
template <class T, class J>
bool FillFromJson(T& value, const J& json, std::string_view where, int* mismatches = nullptr) {
    json_detail::ReadContext ctx{where, {}, {}};
    bool ok = true;
    if constexpr (JsonRecord<T>) {
        if (!json.is_object()) {
            json_detail::ReportNotObject(where, json.type_name());
            return false;
        }
        ok = json_detail::Read(json, value, ctx);
    } else {
        T parsed = value;
        if (!json_detail::Read(json, parsed, ctx)) {
            json_detail::ReportMismatch(where, ctx.path, ctx.expected, json.type_name(), QuoteJson(json));
            return false;
        }
        value = std::move(parsed);
    }
    if (mismatches != nullptr) *mismatches += ctx.mismatches;
    return ok;
}

// Parses `text` and fills `value`; a parse error (or text nested too deep) is logged, naming
// `where` and the byte position, and leaves `value` untouched.
template <class T>
bool FillFromJsonText(T& value, std::string_view text, std::string_view where, int* mismatches = nullptr) {
    ParsedJson parsed = ParseJson(text, where);
    if (!parsed) {
        json_detail::ReportParseError(parsed.Error());
        return false;
    }
    return FillFromJson(value, *parsed, where, mismatches);
}

}  // namespace engine
