#pragma once
// The campaign progress of one level (idLevel = level index + 1; 0 is the tutorial level): the
// highest difficulty open, whether all three were won, and each difficulty's first-win record.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/levels/FirstWinDatastage.h"

namespace game {

struct LevelDataSave {
    LevelDataSave() = default;
    LevelDataSave(int idLevel, EnumDefine::IDGameMode curMode, FirstWinDatastage firstWins)
        : idLevel(idLevel), curMode(curMode), firstWinDatastage(std::move(firstWins)) {}
    // A fresh level: Easy open, not complete, Easy/Medium/Hard first-win records.
    static LevelDataSave Fresh(int idLevel) {
        return LevelDataSave(idLevel, EnumDefine::IDGameMode::Easy, FirstWinDatastage::Fresh());
    }

    int ID() const { return idLevel; }
    bool Complete() const { return isComplete; }
    EnumDefine::IDGameMode CurMode() const { return curMode; }
    FirstWinDatastage& FirstWins() { return firstWinDatastage; }

    // A win in `mode`: replaying an easier difficulty changes nothing; Hard completes the level;
    // otherwise the next difficulty opens. Returns the difficulty now open.
    EnumDefine::IDGameMode UpCurMode(EnumDefine::IDGameMode mode) {
        if (mode != curMode) return curMode;
        if (mode == EnumDefine::IDGameMode::Hard) {
            isComplete = true;
            return curMode;
        }
        curMode = static_cast<EnumDefine::IDGameMode>(static_cast<int>(curMode) + 1);
        return curMode;
    }

    int idLevel = 0;
    bool isComplete = false;
    EnumDefine::IDGameMode curMode = EnumDefine::IDGameMode::Easy;
    FirstWinDatastage firstWinDatastage;
};
ZX_RECORD_FIELDS(LevelDataSave, idLevel, isComplete, curMode, firstWinDatastage)

}  // namespace game
