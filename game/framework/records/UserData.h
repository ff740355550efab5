#pragma once
// UserData: the in-memory table of the enciphered persistent store (PersitenData).
// Keys and values are held enciphered:
//
//   key:   "ECR-" + enciphered text of the plain key (a key already starting with
//          "ECR-" is taken as enciphered)
//   value: a three-letter type tag + the enciphered content
//
//   "ebo" bool (int 1/0, int form)   "ein" int (int form)     "eui" unsigned (decimal text)
//   "eul" unsigned 64 (decimal text) "efl" float (float form) "edo" double (decimal text)
//   "est" string                     "eda" date-time (round-trip text)
//   "ets" time span (constant text)   "een" enumeration (the member's name)
//
// A getter converts whatever the stored tag holds (one type per key is the caller's
// rule: GetString of a key set with SetInt gives the Base64 of the int's bytes). An
// entry that does not decipher reads as missing, with an error line naming the key.
#include "game/framework/records/Encryption.h"
#include "game/framework/records/ValueUtils.h"

#include "engine/time/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace game {

class UserData {
public:
    static constexpr std::string_view KeyPrefix = "ECR-";
    static constexpr std::string_view kBoolTag = "ebo", kIntTag = "ein", kUIntTag = "eui", kULongTag = "eul",
                                      kFloatTag = "efl", kDoubleTag = "edo", kStringTag = "est",
                                      kDateTimeTag = "eda", kTimeSpanTag = "ets", kEnumTag = "een";

    struct DateTime {
        engine::Ticks ticks = 0;
        bool operator==(const DateTime&) const = default;
    };
    struct TimeSpan {
        engine::Ticks ticks = 0;
        bool operator==(const TimeSpan&) const = default;
    };
    using Value = std::variant<bool, std::int32_t, std::uint32_t, std::uint64_t, float, double, std::string, DateTime,
                               TimeSpan>;

    explicit UserData(Encryption cipher);

    // A raw stored pair; an existing key is replaced only when overrideExist.
    void Add(std::string storedKey, std::string storedValue, bool overrideExist);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll() { data_.clear(); }

    void SetBool(std::string_view key, bool value);
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    std::optional<bool> ToBool(std::string_view tagged) const;
    static bool IsBoolEncrypted(std::string_view tagged) { return tagged.starts_with(kBoolTag); }

    void SetInt(std::string_view key, std::int32_t value);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::optional<std::int32_t> ToInt(std::string_view tagged) const;
    static bool IsIntEncrypted(std::string_view tagged) { return tagged.starts_with(kIntTag); }

    void SetUInt(std::string_view key, std::uint32_t value);
    std::uint32_t GetUInt(std::string_view key, std::uint32_t defaultValue = 0) const;
    std::optional<std::uint32_t> ToUInt(std::string_view tagged) const;
    static bool IsUIntEncrypted(std::string_view tagged) { return tagged.starts_with(kUIntTag); }

    void SetULong(std::string_view key, std::uint64_t value);
    std::uint64_t GetULong(std::string_view key, std::uint64_t defaultValue = 0) const;
    std::optional<std::uint64_t> ToULong(std::string_view tagged) const;
    static bool IsULongEncrypted(std::string_view tagged) { return tagged.starts_with(kULongTag); }

    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::optional<float> ToFloat(std::string_view tagged) const;
    static bool IsFloatEncrypted(std::string_view tagged) { return tagged.starts_with(kFloatTag); }

    void SetDouble(std::string_view key, double value);
    double GetDouble(std::string_view key, double defaultValue = 0.0) const;
    std::optional<double> ToDouble(std::string_view tagged) const;
    static bool IsDoubleEncrypted(std::string_view tagged) { return tagged.starts_with(kDoubleTag); }

    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::optional<std::string> ToString(std::string_view tagged) const;

    void SetDateTime(std::string_view key, engine::Ticks localTicks);
    engine::Ticks GetDateTime(std::string_view key, engine::Ticks defaultValue = 0) const;
    std::optional<engine::Ticks> ToDateTime(std::string_view tagged) const;
    static bool IsDateTimeEncrypted(std::string_view tagged) { return tagged.starts_with(kDateTimeTag); }

    void SetTimeSpan(std::string_view key, engine::Ticks span);
    engine::Ticks GetTimeSpan(std::string_view key, engine::Ticks defaultValue = 0) const;
    std::optional<engine::Ticks> ToTimeSpan(std::string_view tagged) const;
    static bool IsTimeSpanEncrypted(std::string_view tagged) { return tagged.starts_with(kTimeSpanTag); }

    // Enumerations by member name; a stored name that is no member reads as the default.
    template <NamedEnum E>
    void SetEnum(std::string_view key, E value) {
        Put(key, kEnumTag, cipher_.EncryptString(EnumNames::Text(value)));
    }
    template <NamedEnum E>
    E GetEnum(std::string_view key, E defaultValue) const {
        const std::optional<std::string> tagged = Encrypted(key);
        const std::optional<E> value = tagged ? ToEnum<E>(*tagged) : std::nullopt;
        return value.value_or(defaultValue);
    }
    template <NamedEnum E>
    std::optional<E> ToEnum(std::string_view tagged) const {
        const std::optional<std::string> name = ToString(tagged);
        return name ? ValueUtils::ToEnum<E>(*name) : std::nullopt;
    }
    static bool IsEnumEncrypted(std::string_view tagged) { return tagged.starts_with(kEnumTag); }

    // The value under a plain key, converted by its tag (unknown tags as strings); nothing when missing.
    std::optional<Value> GetValue(std::string_view key) const;
    std::optional<Value> GetValueOrigin(std::string_view tagged) const;

    // Plain key -> stored key, and back (keys without the prefix come back unchanged;
    // nothing when an enciphered key does not decipher).
    std::string GetEncryptedKey(std::string_view key) const;
    std::optional<std::string> GetOriginKey(std::string_view storedKey) const;
    // Stores a tagged value under a plain key.
    void SetData(std::string_view key, std::string taggedValue);
    // The tagged value under a plain key, if any.
    std::optional<std::string> Encrypted(std::string_view key) const;

    // Stored key -> tagged value, in key order.
    const std::map<std::string, std::string, std::less<>>& Datas() const { return data_; }

private:
    void Put(std::string_view key, std::string_view tag, const engine::CipherResult& content);
    // The deciphered content of a tagged value (logged on failure, naming `key`).
    std::optional<std::string> Content(std::string_view tagged, std::string_view key) const;
    std::optional<std::int32_t> IntForm(std::string_view tagged, std::string_view key) const;
    std::optional<float> ToFloatNamed(std::string_view tagged, std::string_view key) const;
    template <class T, class Convert>
    T Get(std::string_view key, T defaultValue, Convert convert) const;

    Encryption cipher_;
    std::map<std::string, std::string, std::less<>> data_;
};

}  // namespace game
