/*
 * Plain configuration record tying a pass id to its display texts and ordered chapters, from which
 * the saved pass records are created and later topped up.
 */
#pragma once
// One battle pass (only Campaign is used): its chapters.
#include <string>
#include "engine/json/JsonRecord.h"
#include "game/data/features/ChapterPassDatastageBase.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct BattlePassDataBase {
    EnumDefine::IDBattlePass ID() const { return id; }

    EnumDefine::IDBattlePass id = EnumDefine::IDBattlePass::Campaign;
    std::string displayName;
    std::string displayDescription;
    ChapterPassDatastageBase chapterpassDatastage;
};
ZX_RECORD_FIELDS(BattlePassDataBase, id, displayName, displayDescription, chapterpassDatastage)

}  // namespace game
