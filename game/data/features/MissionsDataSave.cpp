/*
 * Keeps the saved mission progress in step with the configuration and counts quest events into it.
 * FinishLoadData has to run before events are counted: it adds missing records, resets daily
 * missions on a new day, indexes unfinished missions by quest type and then subscribes. From there
 * QuestUpdateValue uses that index to reach the records, and ClaimQuest moves a mission to its
 * next quest.
 */
#include "game/data/features/MissionsDataSave.h"

#include "game/data/saves/DataClock.h"
#include "game/data/features/MissionsDataBase.h"
#include "game/framework/events/EventDispatcher.h"

#include <utility>

namespace game {

MissionsDataSave::MissionsDataSave(const MissionsDataBase& missions, engine::Ticks now)
    : timeOriginCreateDailyMission(now), dailyMissionRewards(missions.dailyMissionRewards) {
    for (const MissionDataBase& mission : missions.datastage) {
        MissionDataSave record(mission.id, 0, mission.quests.size());
        // The record's constructor only reserves room, so the counters themselves are created
        // here.
        record.quests.assign(mission.quests.size(), QuestDataSave());
        datastage.push_back(std::move(record));
    }
}

MissionsDataSave::~MissionsDataSave() { Unsubscribe(); }

// The index and the subscription are not copied, as the listener is bound to the other object's
// address; a copy counts nothing until its own FinishLoadData.
MissionsDataSave::MissionsDataSave(const MissionsDataSave& other)
    : DatastageBase(other),
      timeOriginCreateDailyMission(other.timeOriginCreateDailyMission),
      dailyMissionRewards(other.dailyMissionRewards) {}

// This object keeps its own subscription and index, so FinishLoadData must run again to index the
// assigned records.
MissionsDataSave& MissionsDataSave::operator=(const MissionsDataSave& other) {
    if (this != &other) {
        DatastageBase::operator=(other);
        timeOriginCreateDailyMission = other.timeOriginCreateDailyMission;
        dailyMissionRewards = other.dailyMissionRewards;
    }
    return *this;
}

MissionsDataSave::MissionsDataSave(MissionsDataSave&& other) noexcept
    : DatastageBase(std::move(other)),
      timeOriginCreateDailyMission(other.timeOriginCreateDailyMission),
      dailyMissionRewards(std::move(other.dailyMissionRewards)) {}

MissionsDataSave& MissionsDataSave::operator=(MissionsDataSave&& other) noexcept {
    if (this != &other) {
        DatastageBase::operator=(std::move(other));
        timeOriginCreateDailyMission = other.timeOriginCreateDailyMission;
        dailyMissionRewards = std::move(other.dailyMissionRewards);
    }
    return *this;
}

void MissionsDataSave::Unsubscribe() {
    // The check keeps a late destructor from calling Instance when no dispatcher exists.
    if (token_ && EventDispatcher::Initialized()) EventDispatcher::Instance()->RemoveListener(*token_);
    token_.reset();
}

void MissionsDataSave::AddMissingRecords(const MissionsDataBase& missions) {
    for (const MissionDataBase& mission : missions.datastage) {
        MissionDataSave* record = FindEntry(datastage, mission.id);
        if (record == nullptr) {
            // Starts without counters; the resize below adds them.
            datastage.emplace_back(mission.id, 0, mission.quests.size());
            record = &datastage.back();
        }
        // A ladder grown since the save was written counts its new rungs from 0.
        if (record->quests.size() < mission.quests.size()) record->quests.resize(mission.quests.size());
    }
    for (const DailyMissionRewardsDataBase& tier : missions.dailyMissionRewards.datastage)
        if (!dailyMissionRewards.ItemExist(tier.id)) dailyMissionRewards.datastage.emplace_back(tier.id, false);
}

void MissionsDataSave::FinishLoadData(const MissionsDataBase& missions, engine::Ticks now) {
    // Runs first so that new records are also indexed below.
    AddMissingRecords(missions);
    const int storedDay = DataClock::DayOfMonth(timeOriginCreateDailyMission);
    // The stamp moves only together with a reset, so a day change that is not yet allowed stays
    // pending for a later load.
    if (storedDay != DataClock::DayOfMonth(now) && DataClock::DailyResetAllowed(now)) {
        ResetDailyMisison(missions);
        timeOriginCreateDailyMission = now;
    }

    // Built after the reset, since a finished daily mission is back at quest 0 by then and must
    // count again. Positions are stored rather than pointers, so they survive a reallocation of
    // the records.
    dtnrMissions.clear();
    for (std::size_t i = 0; i < datastage.size(); ++i) {
        const MissionDataBase* mission = FindEntry(missions.datastage, datastage[i].id);
        // Records without configuration are left out, as are finished ones, such as curQuest 3 in
        // a ladder of 3 quests.
        if (mission == nullptr || mission->IsDone(datastage[i].curQuest)) continue;
        dtnrMissions[mission->questType].push_back(i);
    }

    // Dropping the old listener first keeps a repeated load from counting each event twice.
    Unsubscribe();
    token_ = EventDispatcher::Instance()->AddListener<StructDefine::QuestUpdateValue>(
        [this](const StructDefine::QuestUpdateValue& quest) { QuestUpdateValue(quest); });
}

void MissionsDataSave::ResetDailyMisison(const MissionsDataBase& missions) {
    for (MissionDataSave& record : datastage) {
        const MissionDataBase* mission = FindEntry(missions.datastage, record.id);
        if (mission != nullptr && mission->missionType == EnumDefine::MissionType::DailyMission) record.ResetMission(0);
    }
}

void MissionsDataSave::ClaimQuest(EnumDefine::MissionType /*type*/, int id) {
    MissionDataSave* record = FindEntry(datastage, id);
    if (record == nullptr) return;
    // Only the position moves: the claimed quest's counter stays, and later progress goes to the
    // next quest's own counter.
    record->UpQuest();
    EventDispatcher::Instance()->Dispatch(kMissionBadgeChannel);
}

void MissionsDataSave::QuestUpdateValue(const StructDefine::QuestUpdateValue& quest) {
    EventDispatcher* bus = EventDispatcher::Instance();
    if (auto it = dtnrMissions.find(quest.questType); it != dtnrMissions.end()) {
        for (std::size_t index : it->second)
            if (index < datastage.size()) datastage[index].AddValueCurrencyProccess(quest.amount);
        // Sent after the counters change, so listeners read the new values, and only for quest
        // types that were indexed.
        bus->Dispatch(StructDefine::QuestUpdateView{quest.questType, quest.amount});
    }
    bus->Dispatch(kMissionBadgeChannel);
}

}  // namespace game
