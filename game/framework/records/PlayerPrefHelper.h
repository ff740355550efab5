#pragma once
// Saved records in the preference store: one record per key, as the JSON text of its fields.
//
//     PlayerInfo info;                              // the defaults
//     PlayerPrefHelper::LoadData(info);             // now the stored record (or the defaults, stored)
//     ...
//     PlayerPrefHelper::SaveData(info);             // writes the JSON under its key and commits
//
// A record type is a JSON record (ZX_RECORD_FIELDS) with `KeySave()` (its preference key) and
// `FinishLoadData()` (the hook run after every load). LoadData works in place: the object
// passed in is the one kept afterwards, so a post-load hook may register it with the event bus.
//
// Loading: when the key holds text, the record is reset to a freshly constructed one and filled
// from the text (a field the text lacks keeps its constructor value; a field of the wrong type
// is logged and keeps it too). When the key is missing the defaults are stored at once. When
// the text cannot be read at all (not JSON, not an object) it is logged, copied aside under
// "<key>.corrupt" (".corrupt.2", ... when that is taken) and committed before anything
// overwrites the key, and the defaults are used and stored; the game goes on. Text nested
// deeper than the JSON readers accept counts as unreadable. A record that reads but holds
// fields of the wrong type, or impossible values that its optional `RepairImpossibleValues()`
// (returning true when it changed something) puts right, keeps what it could read: the stored
// text is copied aside the same way first, then the mended record is stored. In every case
// FinishLoadData then runs once.
//
// The forms without a store use GameServices::Prefs(); with none set they log and leave the
// record at its defaults (the hook still runs). Main thread only.
#include "engine/json/JsonRecord.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/framework/helpers/GameServices.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

template <class T>
concept SavedRecord = engine::JsonRecord<T> && std::default_initializable<T> && std::is_move_assignable_v<T> &&
                      requires(T& record, const T& constRecord) {
                          { constRecord.KeySave() } -> std::convertible_to<std::string>;
                          record.FinishLoadData();
                      };

class PlayerPrefHelper {
public:
    PlayerPrefHelper() = delete;

    template <SavedRecord T>
    static T& LoadData(T& dataNew, engine::PreferenceStore& prefs) {
        const std::string key = dataNew.KeySave();
        if (!prefs.HasKey(key)) {
            SaveData(dataNew, prefs);
        } else {
            const std::string text = prefs.GetString(key);
            T decoded{};
            int mismatches = 0;
            if (Decode(decoded, text, key, mismatches)) {
                bool mended = mismatches > 0;
                if constexpr (requires { { decoded.RepairImpossibleValues() } -> std::same_as<bool>; }) {
                    mended = decoded.RepairImpossibleValues() || mended;
                }
                dataNew = std::move(decoded);
                if (mended && !SetAsideCorrupt(prefs, key, text, true).empty()) SaveData(dataNew, prefs);
            } else {
                dataNew = T{};
                // The unreadable text is committed aside before the defaults replace it.
                if (!SetAsideCorrupt(prefs, key, text).empty()) SaveData(dataNew, prefs);
            }
        }
        dataNew.FinishLoadData();
        return dataNew;
    }
    template <SavedRecord T>
    static T& LoadData(T& dataNew) {
        if (engine::PreferenceStore* prefs = Store("LoadData", dataNew.KeySave())) return LoadData(dataNew, *prefs);
        dataNew.FinishLoadData();
        return dataNew;
    }

    // Writes the record's JSON under its key, commits it, and returns the text.
    template <SavedRecord T>
    static std::string SaveData(const T& dataSave, engine::PreferenceStore& prefs) {
        std::string text = engine::ToJsonText(dataSave);
        prefs.SetString(dataSave.KeySave(), text);
        prefs.Save();
        return text;
    }
    template <SavedRecord T>
    static std::string SaveData(const T& dataSave) {
        if (engine::PreferenceStore* prefs = Store("SaveData", dataSave.KeySave())) return SaveData(dataSave, *prefs);
        return engine::ToJsonText(dataSave);
    }

    // Keeps an unreadable stored text under "<key>.corrupt" (or ".corrupt.2", ...) and commits
    // it. Returns the key used, or "" when the copy could not be committed (then nothing may
    // overwrite the original yet). `partlyRead`: the record was read except for the bad values
    // (only the log line differs). Also for records that read their keys themselves.
    static std::string SetAsideCorrupt(engine::PreferenceStore& prefs, std::string_view key, std::string_view text,
                                       bool partlyRead = false);

private:
    template <class T>
    static bool Decode(T& record, std::string_view text, std::string_view key, int& mismatches) {
        const std::string where = "preference key '" + std::string(key) + "'";
        return engine::FillFromJsonText(record, text, where, &mismatches);
    }
    static engine::PreferenceStore* Store(std::string_view operation, std::string_view key);
};

}  // namespace game
