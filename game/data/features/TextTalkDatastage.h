#pragma once
// The talks of one tutorial step, keyed by talk id.
#include "game/data/saves/DatastageBase.h"
#include "game/data/features/TextTalkData.h"

namespace game {

class TextTalkDatastage : public DatastageBase<TextTalkData, int> {};

}  // namespace game
