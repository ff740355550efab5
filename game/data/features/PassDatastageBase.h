#pragma once
// The tiers of a battle-pass chapter, in rising order of requirement.
#include "game/data/saves/DatastageBase.h"
#include "game/data/features/PassDataBase.h"

namespace game {

class PassDatastageBase : public DatastageBase<PassDataBase, int> {
public:
};

}  // namespace game
