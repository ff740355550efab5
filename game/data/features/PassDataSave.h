#pragma once
// The claim flags of one battle-pass tier: free reward (`cf`) and premium reward (`cb`).
#include "engine/json/JsonRecord.h"

namespace game {

struct PassDataSave {
    PassDataSave() = default;
    PassDataSave(int id, bool cf, bool cb) : id(id), cf(cf), cb(cb) {}

    int ID() const { return id; }
    bool IsClaimFree() const { return cf; }
    bool IsClaimBattle() const { return cb; }
    void SetClaimFree(bool claimed) { cf = claimed; }
    void SetClaimBattle(bool claimed) { cb = claimed; }

    int id = 0;
    bool cf = false;
    bool cb = false;
};
ZX_RECORD_FIELDS(PassDataSave, id, cf, cb)

}  // namespace game
