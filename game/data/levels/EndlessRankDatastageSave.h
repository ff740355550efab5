#pragma once
// The claim flags of the endless rank rewards. A lookup of a rank without a record appends an
// unclaimed one and answers it.
#include "game/data/saves/DatastageBaseEnum.h"
#include "game/data/levels/EndlessRankDataSave.h"

namespace game {

class EndlessRankDatastageSave : public DatastageBaseEnum<EndlessRankDataSave, EnumDefine::IDRankEndless> {
public:
    EndlessRankDataSave* GetItemData(EnumDefine::IDRankEndless id) override {
        if (EndlessRankDataSave* found = FindEntry(datastage, id)) return found;
        datastage.emplace_back(id, false);
        return &datastage.back();
    }
};

}  // namespace game
