#pragma once
// PersitenData: the enciphered persistent value store, a small file of its own
// (the no-ads flag lives here). The file is "{persistent folder}/{device id}/salt.dat",
// one "{stored key},{tagged value}" line per entry (see UserData); an empty line ends
// the list. It is read once, on first use, and written back by Save or by a setter or
// delete called with save = true.
//
// The device id must be a plain folder name; if it is not, the store keeps its values
// in memory for the run and says so once. File errors are logged, never thrown:
// an unreadable file reads as empty, a failed write leaves the old file in place.
#include "game/framework/records/UserData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class PersitenData {
public:
    static constexpr std::string_view kFileName = "salt.dat";

    PersitenData(std::filesystem::path persistentFolder, std::string deviceId, Encryption cipher);

    // Loads the file if not yet loaded.
    void Preload();
    // Rewrites the whole file. False (logged) when it could not be written.
    bool Save();
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key, bool save);
    void DeleteAll(bool save);

    // Setters store nothing when the value equals what the key reads with its type's
    // zero value as default (so a zero value for a missing key writes no entry).
    void SetBool(std::string_view key, bool value, bool save);
    bool GetBool(std::string_view key, bool defaultValue = false);
    bool IsBool(std::string_view key);
    void SetInt(std::string_view key, std::int32_t value, bool save);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    bool IsInt(std::string_view key);
    void SetUInt(std::string_view key, std::uint32_t value, bool save);
    std::uint32_t GetUInt(std::string_view key, std::uint32_t defaultValue = 0);
    bool IsUInt(std::string_view key);
    void SetULong(std::string_view key, std::uint64_t value, bool save);
    std::uint64_t GetULong(std::string_view key, std::uint64_t defaultValue = 0);
    bool IsULong(std::string_view key);
    void SetFloat(std::string_view key, float value, bool save);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    bool IsFloat(std::string_view key);
    void SetDouble(std::string_view key, double value, bool save);
    double GetDouble(std::string_view key, double defaultValue = 0.0);
    bool IsDouble(std::string_view key);
    void SetString(std::string_view key, std::string_view value, bool save);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetDateTime(std::string_view key, engine::Ticks localTicks, bool save);
    engine::Ticks GetDateTime(std::string_view key, engine::Ticks defaultValue = 0);
    bool IsDateTime(std::string_view key);
    void SetTimeSpan(std::string_view key, engine::Ticks span, bool save);
    engine::Ticks GetTimeSpan(std::string_view key, engine::Ticks defaultValue = 0);
    bool IsTimeSpan(std::string_view key);

    template <NamedEnum E>
    void SetEnum(std::string_view key, E value, bool save) {
        UserData& data = Data();
        if (data.GetEnum(key, E{}) == value) return;
        data.SetEnum(key, value);
        if (save) Save();
    }
    template <NamedEnum E>
    E GetEnum(std::string_view key, E defaultValue) {
        return Data().GetEnum(key, defaultValue);
    }
    bool IsEnum(std::string_view key) { return IsTagged(key, UserData::kEnumTag); }

    std::optional<UserData::Value> GetValue(std::string_view key);
    std::optional<UserData::Value> GetValueOrigin(std::string_view tagged);
    std::optional<std::string> GetOriginKey(std::string_view storedKey);

    const UserData& Datas();
    // The file's path; empty when the device id cannot be used as a folder name.
    const std::filesystem::path& LocalFilePath() const { return filePath_; }

private:
    UserData& Data();
    bool IsTagged(std::string_view key, std::string_view tag);
    template <class T, class GetFn, class SetFn>
    void SetIfChanged(std::string_view key, const T& value, bool save, GetFn get, SetFn set);

    std::filesystem::path filePath_;
    Encryption cipher_;
    std::optional<UserData> datas_;
};

}  // namespace game
