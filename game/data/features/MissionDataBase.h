#pragma once
// One mission: a daily mission or an achievement counting one quest type, with its ladder of
// quests. `levelUnlock` and `IsUnlockByLelvel` are authored and not read.
#include <string>
#include <vector>
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/features/QuestDataBase.h"

namespace game {

struct MissionDataBase {
    int ID() const { return id; }
    EnumDefine::MissionType MissionType() const { return missionType; }
    EnumDefine::QuestType QuestType() const { return questType; }
    const std::string& DisplayName() const { return displayName; }
    // Complete: every quest claimed.
    bool IsDone(int curQuest) const { return curQuest == static_cast<int>(quests.size()); }

    int id = 0;
    EnumDefine::MissionType missionType = EnumDefine::MissionType::DailyMission;
    EnumDefine::QuestType questType = EnumDefine::QuestType::DefeatSwarmCommander;
    std::string displayName;
    int levelUnlock = 0;
    bool IsUnlockByLelvel = false;
    std::vector<QuestDataBase> quests;
};
ZX_RECORD_FIELDS(MissionDataBase, id, missionType, questType, displayName, levelUnlock, IsUnlockByLelvel, quests)

}  // namespace game
