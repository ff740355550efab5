#pragma once
// The talks of one tutorial step, keyed by talk id.
#include "game/data/DatastageBase.h"
#include "game/data/TextTalkData.h"

namespace game {

class TextTalkDatastage : public DatastageBase<TextTalkData, int> {};

}  // namespace game
