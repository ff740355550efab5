#pragma once
// SecurePrefStore: typed values in the preference store under enciphered keys
// (the ads configuration cache lives here).
//
//   key:   "ENC-" + enciphered text of the plain key
//   value: type character ("0" float, "1" int, "2" string) + enciphered value
//
// Other types travel as strings: unsigned numbers as decimal text, booleans as the
// ints 1 and 0, date-times in the round-trip form, time spans in the constant form.
// An empty stored value reads as missing. An entry that does not decipher (bad
// Base64, bad padding, another key) also reads as missing, with one error line
// naming the key.
#include "game/framework/records/Encryption.h"
#include "game/framework/records/ValueUtils.h"

#include "engine/time/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class PreferenceStore;
}

namespace game {

class SecurePrefStore {
public:
    static constexpr std::string_view KeyPrefix = "ENC-";
    static constexpr std::string_view ValueFloatPrefix = "0";
    static constexpr std::string_view ValueIntPrefix = "1";
    static constexpr std::string_view ValueStringPrefix = "2";
    // The error of DecryptKey and GetValue on an entry that is not one of ours.
    static constexpr std::string_view kUnknownPrefixError =
        "Could not decrypt item, no match found in known encrypted key prefixes";

    SecurePrefStore(engine::PreferenceStore& store, Encryption cipher);

    bool HasKey(std::string_view key) const;

    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetBool(std::string_view key, bool value);
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    void SetUInt(std::string_view key, std::uint32_t value);
    std::uint32_t GetUInt(std::string_view key, std::uint32_t defaultValue = 0) const;
    void SetULong(std::string_view key, std::uint64_t value);
    std::uint64_t GetULong(std::string_view key, std::uint64_t defaultValue = 0) const;
    void SetDateTime(std::string_view key, engine::Ticks localTicks);
    engine::Ticks GetDateTime(std::string_view key, engine::Ticks defaultValue = 0) const;
    void SetTimeSpan(std::string_view key, engine::Ticks span);
    engine::Ticks GetTimeSpan(std::string_view key, engine::Ticks defaultValue = 0) const;

    // Enumerations as their member's name, through the string form; a missing or empty entry,
    // or a name that is no member, reads as the default.
    template <NamedEnum E>
    void SetEnum(std::string_view key, E value) {
        SetString(key, EnumNames::Text(value));
    }
    template <NamedEnum E>
    E GetEnum(std::string_view key, E defaultValue) const {
        const std::string name = GetString(key);
        return name.empty() ? defaultValue : ValueUtils::ToEnum<E>(name).value_or(defaultValue);
    }

    static bool IsEncryptedKey(std::string_view storedKey);
    // The plain key of a stored key; nothing (logged) when it lacks the prefix or does not decipher.
    std::optional<std::string> DecryptKey(std::string_view storedKey) const;
    // The typed value of a stored entry, read through its plain key.
    using Value = std::variant<float, std::int32_t, std::string>;
    std::optional<Value> GetValue(std::string_view storedKey, std::string_view storedValue) const;

private:
    // The stored key, or nothing when the plain key cannot be enciphered (logged).
    std::optional<std::string> StoredKey(std::string_view key) const;
    // The enciphered rest of the stored value, or nothing when missing or empty.
    std::optional<std::string> StoredValue(std::string_view key) const;
    void Store(std::string_view key, std::string_view typePrefix, const engine::CipherResult& value);
    void ReportUnreadable(std::string_view key, std::string_view message) const;

    engine::PreferenceStore& store_;
    Encryption cipher_;
};

}  // namespace game
