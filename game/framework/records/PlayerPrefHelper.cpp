/*
 * Does the parts of PlayerPrefHelper that need no record type: it finds the shared preference
 * store for the short LoadData and SaveData forms, and copies a stored text that was not fully
 * readable to a spare key. LoadData saves over the original key only after that copy returned a
 * key name.
 */
#include "game/framework/records/PlayerPrefHelper.h"

#include "game/framework/Varnoc/Logs.h"

namespace game {

std::string PlayerPrefHelper::SetAsideCorrupt(engine::PreferenceStore& prefs, std::string_view key,
                                              std::string_view text, bool partlyRead) {
    std::string aside = std::string(key) + ".corrupt";
    // If "info.corrupt" is taken, this tries "info.corrupt.2", then "info.corrupt.3", so an
    // earlier copy is not overwritten.
    for (int n = 2; prefs.HasKey(aside); ++n) aside = std::string(key) + ".corrupt." + std::to_string(n);
    prefs.SetString(aside, text);
    if (!prefs.Save()) {
        Varnoc::Logs::LogError("[PlayerPrefHelper] The unreadable record under '" + std::string(key) +
                                   "' could not be copied to '" + aside + "'; the stored text is left as it is",
                               true);
        // Empty means failure to LoadData, which then skips its SaveData; a successful name has at
        // least the suffix.
        return {};
    }
    if (partlyRead) {
        Varnoc::Logs::LogError("[PlayerPrefHelper] The record under '" + std::string(key) +
                                   "' holds values that cannot be used; it is kept under '" + aside +
                                   "' and the rest of it is used",
                               true);
    } else {
        Varnoc::Logs::LogError("[PlayerPrefHelper] The record under '" + std::string(key) +
                                   "' could not be read; it is kept under '" + aside + "' and the defaults are used",
                               true);
    }
    return aside;
}

// On null, LoadData still runs the hook and SaveData still returns the JSON text.
engine::PreferenceStore* PlayerPrefHelper::Store(std::string_view operation, std::string_view key) {
    engine::PreferenceStore* prefs = GameServices::Prefs();
    if (prefs == nullptr) {
        Varnoc::Logs::LogError("[PlayerPrefHelper] " + std::string(operation) + " '" + std::string(key) +
                                   "': no preference store is set; the record stays in memory only",
                               true);
    }
    return prefs;
}

}  // namespace game
