#pragma once
// The claim flags of the endless round rewards. A lookup of a round reward without a record
// appends an unclaimed one and answers it.
#include "game/data/saves/DatastageBase.h"
#include "game/data/levels/EndlessRoundDataSave.h"

namespace game {

class EndlessRoundsDatastageSave : public DatastageBase<EndlessRoundDataSave, int> {
public:
    TableEntry<EndlessRoundDataSave> GetItemData(const int& id) override {
        if (EndlessRoundDataSave* found = FindEntry(datastage, id)) return TableEntry<EndlessRoundDataSave>::Stored(*found);
        datastage.emplace_back(id, false);
        return TableEntry<EndlessRoundDataSave>::Stored(datastage.back());
    }
};

}  // namespace game
