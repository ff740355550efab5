#pragma once
// One battle pass's saved state: the chapter the page opens at (`cc`, 0) and its chapters.
#include "engine/json/JsonRecord.h"
#include "game/data/features/ChapterPassDatastageSave.h"
#include "game/data/core/EnumDefine.h"

#include <algorithm>

namespace game {

struct BattlePassDataSave {
    BattlePassDataSave() = default;
    BattlePassDataSave(EnumDefine::IDBattlePass id, int cc, ChapterPassDatastageSave chapters)
        : id(id), cc(cc), cpds(std::move(chapters)) {}

    EnumDefine::IDBattlePass ID() const { return id; }
    int CurrentChappter() const { return cc; }
    ChapterPassDatastageSave& ChapterPassDatastage() { return cpds; }
    // The id of the chapter record at `index`, an index past the end reading the last one; 0
    // for a pass without chapters.
    int IDChapterIndex(int index) const {
        if (cpds.datastage.empty()) return 0;
        const int last = static_cast<int>(cpds.datastage.size()) - 1;
        return cpds.datastage[static_cast<std::size_t>(std::clamp(index, 0, last))].id;
    }

    EnumDefine::IDBattlePass id = EnumDefine::IDBattlePass::Campaign;
    int cc = 0;
    ChapterPassDatastageSave cpds;
};
ZX_RECORD_FIELDS(BattlePassDataSave, id, cc, cpds)

}  // namespace game
