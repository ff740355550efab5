#pragma once
// The rewards of one level by difficulty mode: {"id", "datastage": [mode rewards, ...]}. A mode
// without a row logs "Item {0} Not Exist." and answers nullptr.
#include "game/data/levels/ModeRewardsDataBase.h"
#include "game/data/saves/STODatastageBaseEnum.h"

namespace game {

class LevelRewardsDataBase : public STODatastageBaseEnum<ModeRewardsDataBase, EnumDefine::IDGameMode> {
public:
    int ID() const { return id; }

    int id = 0;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        STODatastageBaseEnum::ZxFields(self, visit);
        visit("id", self.id);
    }
};

}  // namespace game
