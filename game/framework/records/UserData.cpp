/*
 * Turns typed values into tagged, enciphered texts and back, over one map from stored key to
 * tagged value. A setter enciphers its value and hands it to Put, which adds the tag and stores
 * the result through SetData under the key made by GetEncryptedKey. A getter goes through Get,
 * which finds the entry with Encrypted and passes it to a converter; Content, IntForm or
 * ToFloatNamed strips the tag and deciphers, and ParseContent then reads the kinds kept as text.
 * The To forms run the same conversion on a tagged value the caller already holds. A read that
 * fails ends as an empty optional or the caller's default.
 */
#include "game/framework/records/UserData.h"

#include "engine/log/Log.h"
#include "game/framework/records/ValueUtils.h"

#include <bit>
#include <utility>

namespace game {
namespace {

// Must equal the length of the type tags in UserData.h, since the readers cut this many characters
// off before deciphering. A tag of another length would leave part of itself in the content.
constexpr std::size_t kTagSize = 3;
// Stands in for the key in error lines when a To form converts a bare tagged value, because no key
// is known there.
constexpr std::string_view kUnnamed = "(value)";

}  // namespace

UserData::UserData(Encryption cipher) : cipher_(std::move(cipher)) {}

// Both texts go in exactly as given, so the caller must pass a key and value that are already in
// stored form; a plain key added here would not be found by the getters, which look for the
// prefixed form.
void UserData::Add(std::string storedKey, std::string storedValue, bool overrideExist) {
    if (overrideExist) data_.insert_or_assign(std::move(storedKey), std::move(storedValue));
    else data_.try_emplace(std::move(storedKey), std::move(storedValue));
}

// The map is searched by stored text, so a lookup works only if the cipher gives the same text for
// the same plain key each time. A key that already has the prefix passes through unchanged, which
// lets callers use stored keys taken from Datas() with the getters and DeleteKey.
std::string UserData::GetEncryptedKey(std::string_view key) const {
    if (key.starts_with(KeyPrefix)) return std::string(key);
    engine::CipherResult k = cipher_.EncryptString(key);
    if (!k) {
        // Only text that is not UTF-8 fails; such a key can never be found.
        engine::Log::Error("[UserData] key cannot be enciphered: {}", k.message);
        return std::string(KeyPrefix);
    }
    return std::string(KeyPrefix) + k.value;
}

std::optional<std::string> UserData::GetOriginKey(std::string_view storedKey) const {
    if (!storedKey.starts_with(KeyPrefix)) return std::string(storedKey);
    // The prefix is not part of the enciphered text, so it is cut off first.
    engine::CipherResult plain = cipher_.DecryptString(storedKey.substr(KeyPrefix.size()));
    if (!plain) {
        engine::Log::Error("[UserData] stored key does not decipher ({})", plain.message);
        return std::nullopt;
    }
    return plain.value;
}

// Tells only that an entry exists. Its content is not deciphered, so a key can be present while
// its getter still returns the default.
bool UserData::HasKey(std::string_view key) const { return data_.contains(GetEncryptedKey(key)); }

void UserData::DeleteKey(std::string_view key) {
    auto it = data_.find(GetEncryptedKey(key));
    // Erasing end() is undefined behaviour, so a missing key is left as a no-op.
    if (it != data_.end()) data_.erase(it);
}

// Replaces the whole entry, tag included. Setting a key as an int and later as a string therefore
// leaves one entry, with the string's tag.
void UserData::SetData(std::string_view key, std::string taggedValue) {
    data_.insert_or_assign(GetEncryptedKey(key), std::move(taggedValue));
}

// Returns a copy, so the result stays valid after the entry is replaced or deleted.
std::optional<std::string> UserData::Encrypted(std::string_view key) const {
    auto it = data_.find(GetEncryptedKey(key));
    if (it == data_.end()) return std::nullopt;
    return it->second;
}

// Joins the tag, in the clear, with the enciphered content, so the type can be told without
// deciphering. SetInt of 5, for example, stores "ein" followed by the enciphered form of 5.
void UserData::Put(std::string_view key, std::string_view tag, const engine::CipherResult& content) {
    if (!content) {
        engine::Log::Error("[UserData] value of '{}' cannot be enciphered: {}", key, content.message);
        // Nothing is written on failure, so an earlier value under this key stays as it was.
        return;
    }
    SetData(key, std::string(tag) + content.value);
}

// Does not look at which tag is there, only cuts it off. That is why GetEnum can read its member
// name through ToString, and why matching the getter to the setter is left to the caller.
std::optional<std::string> UserData::Content(std::string_view tagged, std::string_view key) const {
    // substr throws std::out_of_range when its start lies past the end, so texts shorter than a
    // tag must stop here. A text of exactly three characters passes and gives the cipher empty
    // content.
    if (tagged.size() < kTagSize) {
        engine::Log::Error("[UserData] entry '{}' has no type tag; it reads as missing", key);
        return std::nullopt;
    }
    engine::CipherResult plain = cipher_.DecryptString(tagged.substr(kTagSize));
    if (!plain) {
        engine::Log::Error("[UserData] entry '{}' does not decipher ({}); it reads as missing", key, plain.message);
        return std::nullopt;
    }
    return std::move(plain.value);
}

// Reads the binary int form written by EncryptInt, which bools share. Values stored as decimal
// text go through Content instead; the two forms are not interchangeable.
std::optional<std::int32_t> UserData::IntForm(std::string_view tagged, std::string_view key) const {
    if (tagged.size() < kTagSize) return std::nullopt;
    std::string error;
    auto value = cipher_.DecryptInt(tagged.substr(kTagSize), &error);
    if (!value) engine::Log::Error("[UserData] entry '{}' does not decipher ({}); it reads as missing", key, error);
    return value;
}

// The float counterpart of IntForm, for content written by EncryptFloat. It takes the key only to
// name it in the error line.
std::optional<float> UserData::ToFloatNamed(std::string_view tagged, std::string_view key) const {
    if (tagged.size() < kTagSize) return std::nullopt;
    std::string error;
    auto value = cipher_.DecryptFloat(tagged.substr(kTagSize), &error);
    if (!value) engine::Log::Error("[UserData] entry '{}' does not decipher ({}); it reads as missing", key, error);
    return value;
}

// The common path of the typed getters. The converter receives the tagged value and the key and
// returns an optional T; a missing entry and a failed conversion both give defaultValue. The
// template is defined in this source file, so code elsewhere cannot instantiate it.
template <class T, class Convert>
T UserData::Get(std::string_view key, T defaultValue, Convert convert) const {
    auto tagged = Encrypted(key);
    if (!tagged) return defaultValue;
    std::optional<T> value = convert(*tagged, key);
    return value ? *value : defaultValue;
}

// ---- typed forms ----

namespace {

// Last step for values kept as text: parse is one of the ValueUtils readers. For an unsigned entry
// "42" gives 42, while "-1" is refused, logged and read as missing.
template <class T, class Parse>
std::optional<T> ParseContent(const std::optional<std::string>& text, std::string_view key, Parse parse) {
    // An empty text means Content has already logged the failure, so no second error line is
    // written.
    if (!text) return std::nullopt;
    auto value = parse(*text);
    if (!value) {
        engine::Log::Error("[UserData] entry '{}' holds \"{}\", which is not a value of its type; it reads as missing",
                           key, *text);
        return std::nullopt;
    }
    // Converts from the parser's own result type to T, such as unsigned to std::uint32_t.
    return static_cast<T>(*value);
}

}  // namespace

void UserData::SetBool(std::string_view key, bool value) { Put(key, kBoolTag, cipher_.EncryptInt(value ? 1 : 0)); }
bool UserData::GetBool(std::string_view key, bool defaultValue) const {
    return Get<bool>(key, defaultValue, [this](std::string_view t, std::string_view k) -> std::optional<bool> {
        auto v = IntForm(t, k);
        if (!v) return std::nullopt;
        // Only 1 counts as true. Any other number that deciphers reads as false, not as
        // defaultValue.
        return *v == 1;
    });
}
std::optional<bool> UserData::ToBool(std::string_view tagged) const {
    auto v = IntForm(tagged, kUnnamed);
    if (!v) return std::nullopt;
    return *v == 1;
}

void UserData::SetInt(std::string_view key, std::int32_t value) { Put(key, kIntTag, cipher_.EncryptInt(value)); }
std::int32_t UserData::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Get<std::int32_t>(key, defaultValue, [this](std::string_view t, std::string_view k) { return IntForm(t, k); });
}
std::optional<std::int32_t> UserData::ToInt(std::string_view tagged) const { return IntForm(tagged, kUnnamed); }

// An unsigned value may exceed the signed 32-bit range of the int form, so it is stored as decimal
// text.
void UserData::SetUInt(std::string_view key, std::uint32_t value) {
    Put(key, kUIntTag, cipher_.EncryptString(std::to_string(value)));
}
std::uint32_t UserData::GetUInt(std::string_view key, std::uint32_t defaultValue) const {
    return Get<std::uint32_t>(key, defaultValue, [this](std::string_view t, std::string_view k) {
        return ParseContent<std::uint32_t>(Content(t, k), k, ValueUtils::ToUInt);
    });
}
std::optional<std::uint32_t> UserData::ToUInt(std::string_view tagged) const {
    return ParseContent<std::uint32_t>(Content(tagged, kUnnamed), kUnnamed, ValueUtils::ToUInt);
}

// Decimal text holds the full 64-bit range, up to 20 digits, which the 32-bit int form could not.
void UserData::SetULong(std::string_view key, std::uint64_t value) {
    Put(key, kULongTag, cipher_.EncryptString(std::to_string(value)));
}
std::uint64_t UserData::GetULong(std::string_view key, std::uint64_t defaultValue) const {
    return Get<std::uint64_t>(key, defaultValue, [this](std::string_view t, std::string_view k) {
        return ParseContent<std::uint64_t>(Content(t, k), k, ValueUtils::ToULong);
    });
}
std::optional<std::uint64_t> UserData::ToULong(std::string_view tagged) const {
    return ParseContent<std::uint64_t>(Content(tagged, kUnnamed), kUnnamed, ValueUtils::ToULong);
}

void UserData::SetFloat(std::string_view key, float value) { Put(key, kFloatTag, cipher_.EncryptFloat(value)); }
float UserData::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, defaultValue, [this](std::string_view t, std::string_view k) { return ToFloatNamed(t, k); });
}
std::optional<float> UserData::ToFloat(std::string_view tagged) const { return ToFloatNamed(tagged, kUnnamed); }

void UserData::SetDouble(std::string_view key, double value) {
    Put(key, kDoubleTag, cipher_.EncryptString(ValueUtils::FromDouble(value)));
}
double UserData::GetDouble(std::string_view key, double defaultValue) const {
    return Get<double>(key, defaultValue, [this](std::string_view t, std::string_view k) {
        return ParseContent<double>(Content(t, k), k, ValueUtils::ToDouble);
    });
}
std::optional<double> UserData::ToDouble(std::string_view tagged) const {
    return ParseContent<double>(Content(tagged, kUnnamed), kUnnamed, ValueUtils::ToDouble);
}

// An empty string is stored as an entry of its own, so HasKey is true for it, unlike for a key
// that was never set.
void UserData::SetString(std::string_view key, std::string_view value) {
    Put(key, kStringTag, cipher_.EncryptString(value));
}
std::string UserData::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue),
                            [this](std::string_view t, std::string_view k) { return Content(t, k); });
}
std::optional<std::string> UserData::ToString(std::string_view tagged) const { return Content(tagged, kUnnamed); }

void UserData::SetDateTime(std::string_view key, engine::Ticks localTicks) {
    // FromDateTime throws for ticks outside the calendar. It runs before Put, so the entry is then
    // left unchanged.
    Put(key, kDateTimeTag, cipher_.EncryptString(ValueUtils::FromDateTime(localTicks)));
}
engine::Ticks UserData::GetDateTime(std::string_view key, engine::Ticks defaultValue) const {
    return Get<engine::Ticks>(key, defaultValue, [this](std::string_view t, std::string_view k) {
        return ParseContent<engine::Ticks>(Content(t, k), k, ValueUtils::ToDateTime);
    });
}
std::optional<engine::Ticks> UserData::ToDateTime(std::string_view tagged) const {
    return ParseContent<engine::Ticks>(Content(tagged, kUnnamed), kUnnamed, ValueUtils::ToDateTime);
}

void UserData::SetTimeSpan(std::string_view key, engine::Ticks span) {
    Put(key, kTimeSpanTag, cipher_.EncryptString(ValueUtils::FromTimeSpan(span)));
}
engine::Ticks UserData::GetTimeSpan(std::string_view key, engine::Ticks defaultValue) const {
    return Get<engine::Ticks>(key, defaultValue, [this](std::string_view t, std::string_view k) {
        return ParseContent<engine::Ticks>(Content(t, k), k, ValueUtils::ToTimeSpan);
    });
}
std::optional<engine::Ticks> UserData::ToTimeSpan(std::string_view tagged) const {
    return ParseContent<engine::Ticks>(Content(tagged, kUnnamed), kUnnamed, ValueUtils::ToTimeSpan);
}

// Unlike the typed getters it has no default: a missing key and an unreadable entry both come back
// as nothing.
std::optional<UserData::Value> UserData::GetValue(std::string_view key) const {
    auto tagged = Encrypted(key);
    if (!tagged) return std::nullopt;
    return GetValueOrigin(*tagged);
}

std::optional<UserData::Value> UserData::GetValueOrigin(std::string_view tagged) const {
    // Works for the types that are themselves alternatives of Value; the variant picks the
    // alternative from the static type of *value.
    auto wrap = [](auto value) -> std::optional<Value> {
        if (!value) return std::nullopt;
        return Value{*value};
    };
    if (IsBoolEncrypted(tagged)) return wrap(ToBool(tagged));
    if (IsIntEncrypted(tagged)) return wrap(ToInt(tagged));
    if (IsUIntEncrypted(tagged)) return wrap(ToUInt(tagged));
    if (IsULongEncrypted(tagged)) return wrap(ToULong(tagged));
    if (IsFloatEncrypted(tagged)) return wrap(ToFloat(tagged));
    if (IsDoubleEncrypted(tagged)) return wrap(ToDouble(tagged));
    if (IsDateTimeEncrypted(tagged)) {
        auto t = ToDateTime(tagged);
        if (!t) return std::nullopt;
        // Date-times and time spans are both plain ticks, so each is wrapped in its own struct to
        // remain a distinct alternative of the variant.
        return Value{DateTime{*t}};
    }
    if (IsTimeSpanEncrypted(tagged)) {
        auto t = ToTimeSpan(tagged);
        if (!t) return std::nullopt;
        return Value{TimeSpan{*t}};
    }
    // Strings end here, and so do enumerations, which come back as the member's name. A text too
    // short for a tag matches none of the checks above and is refused by Content.
    return wrap(ToString(tagged));
}

}  // namespace game
