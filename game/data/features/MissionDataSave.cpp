/*
 * Gives bounds-checked access to a mission's quest counters and adds progress to the current one.
 */
#include "game/data/features/MissionDataSave.h"

#include "game/framework/console/Logs.h"

namespace game {

QuestDataSave* MissionDataSave::GetQuestData(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= quests.size()) {
        Logs::LogErrorFormat("Quest {0} {1} Not Exsit", id, index);
        return nullptr;
    }
    return &quests[static_cast<std::size_t>(index)];
}

int MissionDataSave::AddValueCurrencyProccess(int value) {
    // After the last claim curQuest equals the quest count, so this lookup logs and yields
    // nullptr.
    QuestDataSave* quest = GetQuestData(curQuest);
    return quest == nullptr ? 0 : quest->AddValue(value);
}

}  // namespace game
