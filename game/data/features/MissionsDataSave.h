#pragma once
// The missions section of the root save ("missionsData"): one progress record per configured
// mission, the day stamp of the daily missions and the claim flags of the XP track.
//
// After loading (FinishLoadData): on a day of the month other than the stamp's, every daily
// mission goes back to quest 0 with its counters at 0 and the stamp becomes now; then the
// unfinished missions are indexed by quest type and the record starts hearing QuestUpdateValue
// events for the rest of its life: each adds the amount to the current counter of every indexed
// mission of its type, echoes QuestUpdateView when there was one, and always sends integer
// channel 3 (mission badges).
#include "engine/json/JsonRecord.h"
#include "engine/time/Clock.h"
#include "game/data/features/DailyMissionRewardsDatastageSave.h"
#include "game/data/saves/DatastageBase.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/features/MissionDataSave.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/events/ListenerIdentity.h"

#include <map>
#include <optional>
#include <vector>

namespace game {

class MissionsDataBase;

class MissionsDataSave : public DatastageBase<MissionDataSave, int> {
public:
    static constexpr int kMissionBadgeChannel = 3;

    MissionsDataSave() = default;
    MissionsDataSave(const MissionsDataBase& missions, engine::Ticks now);
    ~MissionsDataSave() override;
    // Copies and moves carry the saved fields only: the index and the subscription stay with
    // the record that built them.
    MissionsDataSave(const MissionsDataSave& other);
    MissionsDataSave& operator=(const MissionsDataSave& other);
    MissionsDataSave(MissionsDataSave&& other) noexcept;
    MissionsDataSave& operator=(MissionsDataSave&& other) noexcept;

    // Missions and XP-track tiers configured after the save was written get stored fresh
    // records (quest 0, counters 0, unclaimed), so they progress and keep their claims; records
    // whose mission is gone stay as they are and are never indexed.
    void AddMissingRecords(const MissionsDataBase& missions);
    // The missing records, the daily wipe, the index and the subscription (see the class
    // comment). Runs once.
    void FinishLoadData(const MissionsDataBase& missions, engine::Ticks now);
    // Every daily mission back to quest 0 with its counters at 0.
    void ResetDailyMisison(const MissionsDataBase& missions);
    // Advances the mission's quest and sends channel 3; nothing for an unknown id.
    void ClaimQuest(EnumDefine::MissionType type, int id);
    // The progress event handler.
    void QuestUpdateValue(const StructDefine::QuestUpdateValue& quest);

    DailyMissionRewardsDatastageSave& DailyMissionRewards() { return dailyMissionRewards; }
    bool Subscribed() const { return token_.has_value(); }

    engine::Ticks timeOriginCreateDailyMission = 0;
    DailyMissionRewardsDatastageSave dailyMissionRewards;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        visit("datastage", self.datastage);
        visit("timeOriginCreateDailyMission", self.timeOriginCreateDailyMission);
        visit("dailyMissionRewards", self.dailyMissionRewards);
    }

private:
    void Unsubscribe();

    // Not saved: the unfinished missions' records by quest type, as positions in datastage.
    std::map<EnumDefine::QuestType, std::vector<std::size_t>> dtnrMissions;
    std::optional<ListenerToken> token_;
};

}  // namespace game
