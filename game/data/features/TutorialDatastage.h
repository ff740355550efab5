#pragma once
// The tutorial talk texts by step, keyed by IDTutorial (the small-tables asset's "tutorial").
#include "game/data/saves/DatastageBaseEnum.h"
#include "game/data/features/TutorialData.h"

#include <string>
#include <vector>

namespace game {

class TutorialDatastage : public DatastageBaseEnum<TutorialData, EnumDefine::IDTutorial> {
public:
    // The lines of talk 0 of a step, or nullptr (no log) when the step or its talk 0 is missing.
    const std::vector<std::string>* TalkLines(EnumDefine::IDTutorial step) const {
        const TutorialData* row = FindEntry(datastage, step);
        if (row == nullptr) return nullptr;
        const TextTalkData* talk = FindEntry(row->talks.datastage, 0);
        return talk == nullptr ? nullptr : &talk->talk;
    }
};

}  // namespace game
