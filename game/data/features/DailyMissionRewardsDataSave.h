#pragma once
// Whether one tier of the daily missions' XP track has been claimed.
#include "engine/json/JsonRecord.h"

namespace game {

struct DailyMissionRewardsDataSave {
    DailyMissionRewardsDataSave() = default;
    DailyMissionRewardsDataSave(int id, bool isClaimed) : id(id), isClaimed(isClaimed) {}

    int ID() const { return id; }
    bool IsClaimed() const { return isClaimed; }
    void SetClaimed(bool claimed) { isClaimed = claimed; }

    int id = 0;
    bool isClaimed = false;
};
ZX_RECORD_FIELDS(DailyMissionRewardsDataSave, id, isClaimed)

}  // namespace game
