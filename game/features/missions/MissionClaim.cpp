/*
 * Derives a mission's visible state from its quests and its saved record, and uses the same
 * derivation to decide whether a claim may go through. ClaimMission works the state out anew
 * instead of taking it from the caller, so an outdated view cannot grant a reward by itself.
 */
#include "game/features/missions/MissionClaim.h"

#include "game/services/analytics/Tracking.h"

#include <string>

namespace game {

MissionState MissionState::Of(const MissionDataBase& mission, const MissionDataSave& record) {
    MissionState state;
    const int count = static_cast<int>(mission.quests.size());
    if (count == 0) {
        state.complete = true;
        state.status = MissionStatus::Complete;
        return state;
    }
    state.complete = mission.IsDone(record.curQuest);
    // A complete mission shows the quest before its index: with 3 quests and curQuest 3 counted as
    // done, shown is 2.
    const int shown = state.complete ? record.curQuest - 1 : record.curQuest;
    if (shown < 0 || shown >= count) {
        // A record past its ladder (the ladder shrank): nothing to claim.
        state.complete = true;
        state.status = MissionStatus::Complete;
        state.quest = &mission.quests.back();
        return state;
    }
    state.quest = &mission.quests[static_cast<std::size_t>(shown)];
    // A record may hold fewer counters than there are quests; a missing one counts as 0.
    state.counter = shown < static_cast<int>(record.quests.size()) ? record.quests[static_cast<std::size_t>(shown)].process : 0;
    state.claim = state.quest->IsDone(state.counter);
    // Complete is tested first, because the last quest's counter can still be at its target and
    // leave claim true.
    state.status = state.complete ? MissionStatus::Complete : state.claim ? MissionStatus::Claimable : MissionStatus::InProgress;
    return state;
}

bool ClaimMission(const MissionDataBase& mission, MissionDataSave& record, std::string_view location) {
    const MissionState state = MissionState::Of(mission, record);
    if (state.status != MissionStatus::Claimable) return false;
    state.quest->rewardsData.ClaimRewards(location, false);
    record.UpQuest();

    Tracking* tracking = Tracking::Instance();
    // The rewards are granted and the record has moved on by now, so the claim succeeds even
    // without analytics.
    if (tracking == nullptr) return true;
    const std::string name = mission.displayName;
    const std::string level = std::to_string(record.curQuest);
    const bool achievement = mission.missionType == EnumDefine::MissionType::Achievement;
    const bool done = mission.IsDone(record.curQuest);
    if (achievement) {
        tracking->LogEvent(EventLogAchievementClaimed(name, level));
        if (done) tracking->LogEvent(EventLogAchievementCompleted(name, level));
        else tracking->LogEvent(EventLogAchievementAdd(name, level));
    } else {
        tracking->LogEvent(EventLogDailyQuestClaimed(name, level));
        if (done) tracking->LogEvent(EventLogDailyQuestComplete(name, level));
        else tracking->LogEvent(EventLogDailyQuestAdd(name, level));
    }
    return true;
}

}  // namespace game
