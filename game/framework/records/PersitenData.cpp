/*
 * Keeps a UserData store in memory and mirrors it to one text file per device id, one "key,value"
 * line per entry. Every access goes through Data(), which loads the file the first time, so no
 * explicit start call is needed. Typed setters change the memory copy and rewrite the whole file
 * when asked to save. A device id that cannot name a folder leaves the path empty, and the store
 * then works in memory only.
 */
#include "game/framework/records/PersitenData.h"

#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"

#include <utility>

namespace game {

// An empty filePath_ is the mark for memory-only operation; Preload and Save both test it.
PersitenData::PersitenData(std::filesystem::path persistentFolder, std::string deviceId, Encryption cipher)
    : cipher_(std::move(cipher)) {
    if (engine::DataFolder::IsPlainName(deviceId)) {
        filePath_ = persistentFolder / deviceId / std::string(kFileName);
    } else {
        engine::Log::Error("[PersitenData] device id \"{}\" cannot name a folder; values are kept for this run only",
                           deviceId);
    }
}

// Preload fills datas_ on each of its paths, so the dereference is valid even when the file could
// not be read.
UserData& PersitenData::Data() {
    Preload();
    return *datas_;
}

void PersitenData::Preload() {
    if (datas_) return;
    // Comes before every early return below: a failed load still leaves a usable empty store, and
    // the test above keeps later calls from loading again over values changed in memory.
    datas_.emplace(cipher_);
    if (filePath_.empty()) return;

    const engine::DataFolder folder(filePath_.parent_path());
    const std::string name = filePath_.filename().string();
    if (!folder.Exists(name)) {
        std::string error;
        // The folder must exist before the file can be written. The chain stops at the first
        // failure, so the logged text belongs to the step that failed.
        if (!folder.Ensure(&error) || !folder.WriteAtomically(name, {}, &error))
            engine::Log::Error("[PersitenData] {}: cannot create the file: {}", filePath_.string(), error);
        return;
    }
    std::string error;
    std::optional<std::string> text = folder.Read(name, &error);
    if (!text) {
        engine::Log::Error("[PersitenData] {}: cannot read the file ({}); starting empty", filePath_.string(), error);
        return;
    }
    std::string_view rest = *text;
    int lineNumber = 0;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        // Without a final newline, end is npos and substr takes all that remains; the next
        // statement then empties rest, which ends the loop.
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        ++lineNumber;
        // Removed before the empty test, so a blank line in a file with CRLF endings ends the list
        // too.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) break;  // an empty line ends the list
        // Splits at the first comma, so the value may hold more of them: "a,b,c" is key "a" with
        // value "b,c".
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) {
            engine::Log::Error("[PersitenData] {}: line {} has no comma; skipped", filePath_.string(), lineNumber);
            continue;
        }
        datas_->Add(std::string(line.substr(0, comma)), std::string(line.substr(comma + 1)), false);
    }
}

// Writes the full list, not a change. Going through Data() loads the file first; otherwise a save
// before any read would replace the stored entries with an empty list.
bool PersitenData::Save() {
    UserData& data = Data();
    if (filePath_.empty()) {
        engine::Log::Error("[PersitenData] no usable file (device id); the values were not saved");
        return false;
    }
    std::string text;
    for (const auto& [key, value] : data.Datas()) {
        text += key;
        text += ',';
        text += value;
        text += '\n';
    }
    const engine::DataFolder folder(filePath_.parent_path());
    std::string error;
    if (!folder.Ensure(&error) || !folder.WriteAtomically(filePath_.filename().string(), text, &error)) {
        engine::Log::Error("[PersitenData] {}: cannot write the file: {}", filePath_.string(), error);
        return false;
    }
    return true;
}

bool PersitenData::HasKey(std::string_view key) { return Data().HasKey(key); }

// With save false the removal stays in memory until a later save writes the whole list. A failed
// write shows only in the log, as Save's result is not passed on.
void PersitenData::DeleteKey(std::string_view key, bool save) {
    Data().DeleteKey(key);
    if (save) Save();
}

void PersitenData::DeleteAll(bool save) {
    Data().DeleteAll();
    if (save) Save();
}

// Skips both the change and the file write when the value is already there. The pointers to
// members choose the typed getter and setter of UserData. The getter falls back to T{}, so an
// absent key compares as 0 or false: setting an int key from 7 to 7, or an absent one to 0, writes
// nothing.
template <class T, class GetFn, class SetFn>
void PersitenData::SetIfChanged(std::string_view key, const T& value, bool save, GetFn get, SetFn set) {
    UserData& data = Data();
    if ((data.*get)(key, T{}) == value) return;
    (data.*set)(key, value);
    if (save) Save();
}

// Tells the type from the prefix of the text that Encrypted returns, without converting the value;
// an absent result gives false. The Is... methods differ only in the tag they pass.
bool PersitenData::IsTagged(std::string_view key, std::string_view tag) {
    auto tagged = Data().Encrypted(key);
    return tagged && tagged->starts_with(tag);
}

void PersitenData::SetBool(std::string_view key, bool value, bool save) {
    SetIfChanged(key, value, save, &UserData::GetBool, &UserData::SetBool);
}
bool PersitenData::GetBool(std::string_view key, bool defaultValue) { return Data().GetBool(key, defaultValue); }
bool PersitenData::IsBool(std::string_view key) { return IsTagged(key, UserData::kBoolTag); }

void PersitenData::SetInt(std::string_view key, std::int32_t value, bool save) {
    SetIfChanged(key, value, save, &UserData::GetInt, &UserData::SetInt);
}
std::int32_t PersitenData::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Data().GetInt(key, defaultValue);
}
bool PersitenData::IsInt(std::string_view key) { return IsTagged(key, UserData::kIntTag); }

void PersitenData::SetUInt(std::string_view key, std::uint32_t value, bool save) {
    SetIfChanged(key, value, save, &UserData::GetUInt, &UserData::SetUInt);
}
std::uint32_t PersitenData::GetUInt(std::string_view key, std::uint32_t defaultValue) {
    return Data().GetUInt(key, defaultValue);
}
bool PersitenData::IsUInt(std::string_view key) { return IsTagged(key, UserData::kUIntTag); }

void PersitenData::SetULong(std::string_view key, std::uint64_t value, bool save) {
    SetIfChanged(key, value, save, &UserData::GetULong, &UserData::SetULong);
}
std::uint64_t PersitenData::GetULong(std::string_view key, std::uint64_t defaultValue) {
    return Data().GetULong(key, defaultValue);
}
bool PersitenData::IsULong(std::string_view key) { return IsTagged(key, UserData::kULongTag); }

void PersitenData::SetFloat(std::string_view key, float value, bool save) {
    SetIfChanged(key, value, save, &UserData::GetFloat, &UserData::SetFloat);
}
float PersitenData::GetFloat(std::string_view key, float defaultValue) { return Data().GetFloat(key, defaultValue); }
bool PersitenData::IsFloat(std::string_view key) { return IsTagged(key, UserData::kFloatTag); }

void PersitenData::SetDouble(std::string_view key, double value, bool save) {
    SetIfChanged(key, value, save, &UserData::GetDouble, &UserData::SetDouble);
}
double PersitenData::GetDouble(std::string_view key, double defaultValue) {
    return Data().GetDouble(key, defaultValue);
}
bool PersitenData::IsDouble(std::string_view key) { return IsTagged(key, UserData::kDoubleTag); }

// Does the same as SetIfChanged with its own comparison, because the value arrives as a view while
// the getter is called without a fallback.
void PersitenData::SetString(std::string_view key, std::string_view value, bool save) {
    UserData& data = Data();
    if (data.GetString(key) == value) return;
    data.SetString(key, value);
    if (save) Save();
}
std::string PersitenData::GetString(std::string_view key, std::string_view defaultValue) {
    return Data().GetString(key, defaultValue);
}

// Ticks are compared as they are given; no time zone conversion happens here. The same holds for
// SetTimeSpan.
void PersitenData::SetDateTime(std::string_view key, engine::Ticks localTicks, bool save) {
    SetIfChanged(key, localTicks, save, &UserData::GetDateTime, &UserData::SetDateTime);
}
engine::Ticks PersitenData::GetDateTime(std::string_view key, engine::Ticks defaultValue) {
    return Data().GetDateTime(key, defaultValue);
}
bool PersitenData::IsDateTime(std::string_view key) { return IsTagged(key, UserData::kDateTimeTag); }

void PersitenData::SetTimeSpan(std::string_view key, engine::Ticks span, bool save) {
    SetIfChanged(key, span, save, &UserData::GetTimeSpan, &UserData::SetTimeSpan);
}
engine::Ticks PersitenData::GetTimeSpan(std::string_view key, engine::Ticks defaultValue) {
    return Data().GetTimeSpan(key, defaultValue);
}
bool PersitenData::IsTimeSpan(std::string_view key) { return IsTagged(key, UserData::kTimeSpanTag); }

std::optional<UserData::Value> PersitenData::GetValue(std::string_view key) { return Data().GetValue(key); }
std::optional<UserData::Value> PersitenData::GetValueOrigin(std::string_view tagged) {
    return Data().GetValueOrigin(tagged);
}
std::optional<std::string> PersitenData::GetOriginKey(std::string_view storedKey) {
    return Data().GetOriginKey(storedKey);
}

// Hands out the live store, loaded if need be, not a copy: later setters show through the
// reference.
const UserData& PersitenData::Datas() { return Data(); }

}  // namespace game
