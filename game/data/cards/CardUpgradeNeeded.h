#pragma once
// What one level of a card upgrade takes and gives: the experience the level needs, the
// experience the card grants when it is fed to another, and the coins the step costs.
#include "engine/json/JsonRecord.h"

namespace game {

struct CardUpgradeNeeded {
    int ExpNeeded = 0;
    int ExpGet = 0;
    int GoldCost = 0;
};
ZX_RECORD_FIELDS(CardUpgradeNeeded, ExpNeeded, ExpGet, GoldCost)

}  // namespace game
