#pragma once
// An owned ship or drone. `win`, `fight` and `videoSeen` are kept in the save; nothing reads or
// changes them. In test mode a fresh record is bought at once.
#include "game/data/items/ItemSaveData.h"

namespace game {

class ShipDataSave : public ItemSaveData {
public:
    ShipDataSave() = default;
    ShipDataSave(EnumDefine::IDItem id, EnumDefine::IDRank rank, int amount, int level, bool testEnable = false)
        : ItemSaveData(id, rank, amount, level) {
        if (testEnable) Bought();
    }

    int Win() const { return win; }
    int Fight() const { return fight; }
    int VideoSeen() const { return videoSeen; }

    ShipDataSave& Initialize(EnumDefine::IDItem itemId) {
        id = itemId;
        return *this;
    }
    // rank + 1 whatever `value` is; returns the new rank.
    EnumDefine::IDRank Evolve(int /*value*/) {
        rank = static_cast<EnumDefine::IDRank>(static_cast<int>(rank) + 1);
        return rank;
    }

    int win = 0;
    int fight = 0;
    int videoSeen = 0;
};
ZX_RECORD_FIELDS(ShipDataSave, id, rank, amount, level, win, fight, videoSeen)

}  // namespace game
