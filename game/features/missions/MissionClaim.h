#pragma once
// What a mission shows and what claiming it does, from its configuration and its saved
// record (the save's missionsData).
//
//     MissionState state = MissionState::Of(mission, record);   // quest shown, counter, status
//     if (state.status == MissionStatus::Claimable) ClaimMission(mission, record, "achivementpanel");
#include "game/data/features/MissionDataBase.h"
#include "game/data/features/MissionDataSave.h"

#include <string_view>

namespace game {

enum class MissionStatus { Claimable = 0, InProgress = 1, Complete = 2 };

struct MissionState {
    // The quest on show: the current one, or the last one of a complete mission; nullptr for a
    // mission without quests.
    const QuestDataBase* quest = nullptr;
    int counter = 0;
    bool complete = false;
    bool claim = false;  // the counter has reached the quest's target
    MissionStatus status = MissionStatus::InProgress;

    static MissionState Of(const MissionDataBase& mission, const MissionDataSave& record);
};

// Grants the current quest's rewards as authored (no roll) with `location`, moves the record to
// the next quest and sends the claim analytics: "achievementClaimed" or "dailyQuestClaimed",
// then "achievementCompleted" / "dailyQuestCompleted" when the mission is now complete, else
// "achievementCompleted" / "dailyQuest" (name = display name, level = the new quest index).
// Does nothing for a mission that is not claimable.
bool ClaimMission(const MissionDataBase& mission, MissionDataSave& record, std::string_view location);

}  // namespace game
