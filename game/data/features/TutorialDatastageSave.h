#pragma once
// The tutorial section of the root save: the saved tutorial step.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct TutorialDatastageSave {
    EnumDefine::IDTutorial CurrentTutorial() const { return curTutorial; }
    // The next step, whatever the current one; returns it.
    EnumDefine::IDTutorial UpTutorial() {
        curTutorial = static_cast<EnumDefine::IDTutorial>(static_cast<int>(curTutorial) + 1);
        return curTutorial;
    }

    EnumDefine::IDTutorial curTutorial = EnumDefine::IDTutorial::Ingame;
};
ZX_RECORD_FIELDS(TutorialDatastageSave, curTutorial)

}  // namespace game
