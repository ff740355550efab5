#pragma once
// Whether the reward of one endless rank has been claimed.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct EndlessRankDataSave {
    EndlessRankDataSave() = default;
    EndlessRankDataSave(EnumDefine::IDRankEndless id, bool isClaimed) : id(id), isClaimed(isClaimed) {}

    EnumDefine::IDRankEndless ID() const { return id; }
    bool IsClaimed() const { return isClaimed; }
    bool SetClaimed() { return isClaimed = true; }

    EnumDefine::IDRankEndless id = EnumDefine::IDRankEndless::Rookie;
    bool isClaimed = false;
};
ZX_RECORD_FIELDS(EndlessRankDataSave, id, isClaimed)

}  // namespace game
