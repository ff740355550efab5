#pragma once
// The endless round rewards of the configuration root ("endlessRoundsDatastage"), in order.
#include "game/data/saves/GSDatastageBase.h"
#include "game/data/levels/EndlessRoundDataBase.h"

namespace game {

class EndlessRoundsDatastageBase : public GSDatastageBase<EndlessRoundDataBase, int> {
public:
};

}  // namespace game
