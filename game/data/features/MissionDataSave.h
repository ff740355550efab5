#pragma once
// The saved progress of one mission: the quest being worked on (the quest count once all are
// claimed) and one counter per quest of its ladder.
#include "engine/json/JsonRecord.h"
#include "game/data/features/QuestDataSave.h"

#include <cstddef>
#include <vector>

namespace game {

struct MissionDataSave {
    MissionDataSave() = default;
    MissionDataSave(int missionId, int currentQuest, std::size_t questCount) : id(missionId), curQuest(currentQuest) {
        quests.reserve(questCount);
    }

    int ID() const { return id; }
    int CurQuest() const { return curQuest; }
    std::vector<QuestDataSave>& Quests() { return quests; }

    void UpQuest() { ++curQuest; }
    void ChangeQuest(int index) { curQuest = index; }
    // The counter at index, or nullptr after "Quest {0} {1} Not Exsit".
    QuestDataSave* GetQuestData(int index);
    // Adds to the counter of the current quest; 0 (nothing changes) when there is none.
    int AddValueCurrencyProccess(int value);
    // Back to quest `index` with every counter at 0.
    void ResetMission(int index) {
        curQuest = index;
        for (QuestDataSave& quest : quests) quest.process = 0;
    }

    int id = 0;
    int curQuest = 0;
    std::vector<QuestDataSave> quests;
};
ZX_RECORD_FIELDS(MissionDataSave, id, curQuest, quests)

}  // namespace game
