/*
 * Ties a tutorial step to its talks; the step is the key by which TutorialDatastage::TalkLines
 * finds the row before it looks up talk 0.
 */
#pragma once
// The talks of one tutorial step.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/features/TextTalkDatastage.h"

namespace game {

struct TutorialData {
    EnumDefine::IDTutorial ID() const { return rank; }
    TextTalkDatastage& Talks() { return talks; }

    EnumDefine::IDTutorial rank = EnumDefine::IDTutorial::Ingame;
    TextTalkDatastage talks;
};
ZX_RECORD_FIELDS(TutorialData, rank, talks)

}  // namespace game
