#pragma once
// The VIP record, saved as JSON under the preference "VipController": the days counted since the
// VIP offer was bought, the days a daily VIP reward was claimed (short dates, "MM/dd/yyyy"), and
// whether the ad removal was bought. Nothing in the game uses it yet.
//
//     VipController vip;
//     vip.LoadData(prefs);
//     vip.SetClaimDaily(true, prefs, clock);     // today's date appended, saved
//
// A stored text that is not a VIP record logs one line naming the key and leaves the fields
// as they were.
#include "engine/json/JsonRecord.h"
#include "engine/time/Clock.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace game {

class VipController {
public:
    static constexpr std::string_view Key = "VipController";

    int DayCount = 0;
    std::string LastDayClaim;
    std::vector<std::string> ClaimDays;
    bool IsClaimDaily = false;
    bool IsBoughtRemoveAds = false;

    // "MM/dd/yyyy" of the clock's local date.
    static std::string ShortDate(const engine::Clock& clock);

    void LoadData(const engine::PreferenceStore& prefs);
    void SaveData(engine::PreferenceStore& prefs) const;
    // The offer bought today: DayCount 1, LastDayClaim today, no claimed days, ads not removed.
    void SetBoughtDay(engine::PreferenceStore& prefs, const engine::Clock& clock);
    void SetClaimDaily(bool value, engine::PreferenceStore& prefs, const engine::Clock& clock);
    void BoughtRemoveAds(engine::PreferenceStore& prefs);
    // Kept for the VIP days' expiry; does nothing yet.
    void CheckOutDate() {}
};
ZX_RECORD_FIELDS(VipController, DayCount, LastDayClaim, ClaimDays, IsClaimDaily, IsBoughtRemoveAds)

}  // namespace game
