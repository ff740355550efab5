#include "game/features/rating/VipController.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include <fmt/format.h>

#include <optional>

namespace game {

std::string VipController::ShortDate(const engine::Clock& clock) {
    const engine::CivilTime today = engine::CivilFromTicks(clock.Now());
    return fmt::format("{:02}/{:02}/{:04}", today.month, today.day, today.year);
}

void VipController::LoadData(const engine::PreferenceStore& prefs) {
    const std::string text = prefs.GetString(Key, "");
    if (!text.empty()) {
        // Read over a copy, so that a text that is not a record at all changes nothing.
        VipController stored = *this;
        if (engine::FillFromJsonText(stored, text, Key)) {
            *this = std::move(stored);
        } else {
            engine::Log::Error("[VipController] the saved VIP record under '{}' does not read; it is kept as it was", Key);
        }
    }
    // ClaimDays is always a list (an empty one when the record had none).
}

void VipController::SaveData(engine::PreferenceStore& prefs) const {
    prefs.SetString(Key, engine::ToJsonText(*this));
    prefs.Save();
}

void VipController::SetBoughtDay(engine::PreferenceStore& prefs, const engine::Clock& clock) {
    LastDayClaim = ShortDate(clock);
    IsBoughtRemoveAds = false;
    ClaimDays.clear();
    DayCount = 1;
    SaveData(prefs);
}

void VipController::SetClaimDaily(bool value, engine::PreferenceStore& prefs, const engine::Clock& clock) {
    IsClaimDaily = value;
    ClaimDays.push_back(ShortDate(clock));
    SaveData(prefs);
}

void VipController::BoughtRemoveAds(engine::PreferenceStore& prefs) {
    IsBoughtRemoveAds = true;
    SaveData(prefs);
}

}  // namespace game
