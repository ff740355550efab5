#pragma once
// The tier records of one battle-pass chapter, in configuration order.
#include "game/data/saves/DatastageBase.h"
#include "game/data/features/PassDataSave.h"

#include <utility>
#include <vector>

namespace game {

class PassDatastageSave : public DatastageBase<PassDataSave, int> {
public:
    PassDatastageSave() = default;
    explicit PassDatastageSave(std::vector<PassDataSave> tiers) { datastage = std::move(tiers); }
};

}  // namespace game
