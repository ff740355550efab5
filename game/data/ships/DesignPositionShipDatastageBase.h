#pragma once
// The squads of the configuration root ("designPositionShipDatastage"), in order.
#include "game/data/saves/GSDatastageBase.h"
#include "game/data/ships/DesignPoisitionShopDataBase.h"

namespace game {

class DesignPositionShipDatastageBase : public GSDatastageBase<DesignPoisitionShopDataBase, int> {
public:
};

}  // namespace game
