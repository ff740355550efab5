#pragma once
// The squads of the configuration root ("designPositionShipDatastage"), in order.
#include "game/data/GSDatastageBase.h"
#include "game/data/DesignPoisitionShopDataBase.h"

namespace game {

class DesignPositionShipDatastageBase : public GSDatastageBase<DesignPoisitionShopDataBase, int> {
public:
};

}  // namespace game
