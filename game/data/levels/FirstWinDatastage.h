#pragma once
// The first-win records of a level's difficulties, keyed by IDGameMode. A lookup of a
// difficulty without a record appends a fresh one (not won, count 0) and answers it.
#include "game/data/saves/DatastageBaseEnum.h"
#include "game/data/levels/FirtWinData.h"

namespace game {

class FirstWinDatastage : public DatastageBaseEnum<FirtWinData, EnumDefine::IDGameMode> {
public:
    // Easy, Medium and Hard, in that order.
    static FirstWinDatastage Fresh() {
        FirstWinDatastage table;
        for (auto mode : {EnumDefine::IDGameMode::Easy, EnumDefine::IDGameMode::Medium, EnumDefine::IDGameMode::Hard})
            table.datastage.emplace_back(mode);
        return table;
    }

    FirtWinData* GetItemData(EnumDefine::IDGameMode id) override {
        if (FirtWinData* found = FindEntry(datastage, id)) return found;
        datastage.emplace_back(id);
        return &datastage.back();
    }
};

}  // namespace game
