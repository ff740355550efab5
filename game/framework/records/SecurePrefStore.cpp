/*
 * Keeps typed values in a preference store with both key and value enciphered. A setter enciphers
 * its value and passes the result to Store, which puts a type character in front and writes it
 * under the enciphered key; a getter builds the same stored key again, drops the type character
 * and deciphers the rest. Floats and ints have their own enciphered form, booleans go through the
 * int pair, and the other types go through the string pair and are parsed on reading. Writes reach
 * the store but are not committed here, so the caller has to save it.
 */
#include "game/framework/records/SecurePrefStore.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/framework/records/ValueUtils.h"

#include <utility>

namespace game {

// The store is held by reference and must outlive this object, while the cipher is owned.
SecurePrefStore::SecurePrefStore(engine::PreferenceStore& store, Encryption cipher)
    : store_(store), cipher_(std::move(cipher)) {}

// Lookups encipher the plain key anew each time, so the cipher must give the same text for the
// same key, or existing entries could no longer be found.
std::optional<std::string> SecurePrefStore::StoredKey(std::string_view key) const {
    engine::CipherResult k = cipher_.EncryptString(key);
    if (!k) {
        engine::Log::Error("[SecurePrefStore] key cannot be enciphered: {}", k.message);
        return std::nullopt;
    }
    return std::string(KeyPrefix) + k.value;
}

std::optional<std::string> SecurePrefStore::StoredValue(std::string_view key) const {
    auto storedKey = StoredKey(key);
    if (!storedKey) return std::nullopt;
    std::string text = store_.GetString(*storedKey);
    if (text.empty()) return std::nullopt;
    // Removes the type character without comparing it, so "1abc" gives "abc". An entry therefore
    // has to be read with the type it was written with.
    return text.substr(1);
}

void SecurePrefStore::Store(std::string_view key, std::string_view typePrefix, const engine::CipherResult& value) {
    // Setters pass the cipher result on unchecked, so failures are handled here; returning before
    // SetString leaves an earlier entry as it was.
    if (!value) {
        engine::Log::Error("[SecurePrefStore] value of '{}' cannot be enciphered: {}", key, value.message);
        return;
    }
    auto storedKey = StoredKey(key);
    if (!storedKey) return;
    store_.SetString(*storedKey, std::string(typePrefix) + value.value);
}

void SecurePrefStore::ReportUnreadable(std::string_view key, std::string_view message) const {
    engine::Log::Error("[SecurePrefStore] entry '{}' does not decipher ({}); it reads as missing", key, message);
}

// Looks only for the key, so it can be true for an entry that the getters answer with the default.
bool SecurePrefStore::HasKey(std::string_view key) const {
    auto storedKey = StoredKey(key);
    return storedKey && store_.HasKey(*storedKey);
}

void SecurePrefStore::SetString(std::string_view key, std::string_view value) {
    Store(key, ValueStringPrefix, cipher_.EncryptString(value));
}

std::string SecurePrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto stored = StoredValue(key);
    if (!stored) return std::string(defaultValue);
    engine::CipherResult plain = cipher_.DecryptString(*stored);
    if (!plain) {
        ReportUnreadable(key, plain.message);
        return std::string(defaultValue);
    }
    // An empty text counts as missing.
    return plain.value.empty() ? std::string(defaultValue) : plain.value;
}

void SecurePrefStore::SetInt(std::string_view key, std::int32_t value) {
    Store(key, ValueIntPrefix, cipher_.EncryptInt(value));
}

std::int32_t SecurePrefStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto stored = StoredValue(key);
    if (!stored) return defaultValue;
    std::string error;
    auto value = cipher_.DecryptInt(*stored, &error);
    // Tests whether a number came back, not the number itself, so a stored 0 is returned instead
    // of the default.
    if (!value) {
        ReportUnreadable(key, error);
        return defaultValue;
    }
    return *value;
}

void SecurePrefStore::SetFloat(std::string_view key, float value) {
    Store(key, ValueFloatPrefix, cipher_.EncryptFloat(value));
}

float SecurePrefStore::GetFloat(std::string_view key, float defaultValue) const {
    auto stored = StoredValue(key);
    if (!stored) return defaultValue;
    std::string error;
    auto value = cipher_.DecryptFloat(*stored, &error);
    if (!value) {
        ReportUnreadable(key, error);
        return defaultValue;
    }
    return *value;
}

void SecurePrefStore::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

// The default travels as an int too: with true, a missing entry reads as 1 and compares equal. A
// stored int other than 1 gives false.
bool SecurePrefStore::GetBool(std::string_view key, bool defaultValue) const {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

namespace {

// A text-typed value: an empty text gives the default, an unreadable one too (logged).
template <class T, class Parse>
T FromText(std::string_view key, const std::string& text, T defaultValue, Parse parse) {
    // The getters call GetString without a default, so an empty text is the sign of a missing or
    // undecipherable entry, and the typed default is applied here.
    if (text.empty()) return defaultValue;
    auto value = parse(text);
    if (!value) {
        engine::Log::Error("[SecurePrefStore] entry '{}' holds \"{}\", which is not a value of its type; it reads as missing",
                           key, text);
        return defaultValue;
    }
    return static_cast<T>(*value);
}

}  // namespace

// Decimal text holds the full unsigned range; 3000000000, for instance, would not fit the signed
// int form.
void SecurePrefStore::SetUInt(std::string_view key, std::uint32_t value) { SetString(key, std::to_string(value)); }

std::uint32_t SecurePrefStore::GetUInt(std::string_view key, std::uint32_t defaultValue) const {
    return FromText(key, GetString(key), defaultValue, ValueUtils::ToUInt);
}

void SecurePrefStore::SetULong(std::string_view key, std::uint64_t value) { SetString(key, std::to_string(value)); }

std::uint64_t SecurePrefStore::GetULong(std::string_view key, std::uint64_t defaultValue) const {
    return FromText(key, GetString(key), defaultValue, ValueUtils::ToULong);
}

void SecurePrefStore::SetDateTime(std::string_view key, engine::Ticks localTicks) {
    SetString(key, ValueUtils::FromDateTime(localTicks));
}

engine::Ticks SecurePrefStore::GetDateTime(std::string_view key, engine::Ticks defaultValue) const {
    return FromText(key, GetString(key), defaultValue, ValueUtils::ToDateTime);
}

void SecurePrefStore::SetTimeSpan(std::string_view key, engine::Ticks span) {
    SetString(key, ValueUtils::FromTimeSpan(span));
}

// Dates and spans are both engine::Ticks, so only the parser chosen here tells them apart; it must
// match the setter's text form.
engine::Ticks SecurePrefStore::GetTimeSpan(std::string_view key, engine::Ticks defaultValue) const {
    return FromText(key, GetString(key), defaultValue, ValueUtils::ToTimeSpan);
}

bool SecurePrefStore::IsEncryptedKey(std::string_view storedKey) { return storedKey.starts_with(KeyPrefix); }

std::optional<std::string> SecurePrefStore::DecryptKey(std::string_view storedKey) const {
    if (!IsEncryptedKey(storedKey)) {
        engine::Log::Error("[SecurePrefStore] {}", kUnknownPrefixError);
        return std::nullopt;
    }
    // Cuts off the prefix that StoredKey put in front, since it was added after enciphering and is
    // not part of the cipher text.
    engine::CipherResult plain = cipher_.DecryptString(storedKey.substr(KeyPrefix.size()));
    if (!plain) {
        engine::Log::Error("[SecurePrefStore] stored key does not decipher ({})", plain.message);
        return std::nullopt;
    }
    return plain.value;
}

// Takes only the type from storedValue. The value itself is read again from the store through the
// deciphered key, so the entry must still be there; if that read fails, the result holds 0 or an
// empty string, not nullopt.
std::optional<SecurePrefStore::Value> SecurePrefStore::GetValue(std::string_view storedKey,
                                                               std::string_view storedValue) const {
    // An empty storedValue gives an empty type here, which matches no prefix and is reported as
    // unknown.
    const std::string_view type = storedValue.substr(0, 1);
    if (type != ValueFloatPrefix && type != ValueIntPrefix && type != ValueStringPrefix) {
        engine::Log::Error("[SecurePrefStore] {}", kUnknownPrefixError);
        return std::nullopt;
    }
    auto key = DecryptKey(storedKey);
    if (!key) return std::nullopt;
    if (type == ValueFloatPrefix) return Value{GetFloat(*key)};
    if (type == ValueIntPrefix) return Value{GetInt(*key)};
    return Value{GetString(*key)};
}

}  // namespace game
