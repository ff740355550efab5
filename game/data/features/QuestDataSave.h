#pragma once
// The progress counter of one quest of a mission's ladder (may pass the target).
#include "engine/json/JsonRecord.h"
#include "game/data/economy/SaturatingAdd.h"

namespace game {

struct QuestDataSave {
    QuestDataSave() = default;
    explicit QuestDataSave(int value) : process(value) {}
    static QuestDataSave Default() { return QuestDataSave(); }

    int Process() const { return process; }
    int AddValue(int value) { return process = SaturatingAdd(process, value); }
    void ResetQuest(int value) { process = value; }

    int process = 0;
};
ZX_RECORD_FIELDS(QuestDataSave, process)

}  // namespace game
