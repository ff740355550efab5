#pragma once
// Whether one endless round reward has been claimed.
#include "engine/json/JsonRecord.h"

namespace game {

struct EndlessRoundDataSave {
    EndlessRoundDataSave() = default;
    EndlessRoundDataSave(int id, bool isClaimed) : id(id), isClaimed(isClaimed) {}

    int ID() const { return id; }
    bool IsClaimed() const { return isClaimed; }
    bool SetClaimed() { return isClaimed = true; }

    int id = 0;
    bool isClaimed = false;
};
ZX_RECORD_FIELDS(EndlessRoundDataSave, id, isClaimed)

}  // namespace game
