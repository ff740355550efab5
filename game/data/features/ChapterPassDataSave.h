#pragma once
// One battle-pass chapter's saved state: whether its premium track is active, and its tiers.
#include "engine/json/JsonRecord.h"
#include "game/data/features/PassDatastageSave.h"

namespace game {

struct ChapterPassDataSave {
    ChapterPassDataSave() = default;
    ChapterPassDataSave(int id, bool bought, PassDatastageSave tiers) : id(id), bought(bought), pds(std::move(tiers)) {}

    int ID() const { return id; }
    bool Bought() const { return bought; }
    void SetBought(bool value) { bought = value; }
    PassDatastageSave& PassDatastage() { return pds; }

    int id = 0;
    bool bought = false;
    PassDatastageSave pds;
};
ZX_RECORD_FIELDS(ChapterPassDataSave, id, bought, pds)

}  // namespace game
