#pragma once
// The battle-pass section of the root save: one record per configured pass, chapter and tier,
// in configuration order, every claim flag false when fresh. A loaded save keeps the chapters
// and tiers it was created with.
#include "game/data/BattlePassDataSave.h"
#include "game/data/BattlePassDatastageBase.h"
#include "game/data/DatastageBaseEnum.h"

namespace game {

class BattlePassDatastageSave : public DatastageBaseEnum<BattlePassDataSave, EnumDefine::IDBattlePass> {
public:
    BattlePassDatastageSave() = default;
    explicit BattlePassDatastageSave(const BattlePassDatastageBase& passes) {
        for (const BattlePassDataBase& pass : passes.datastage) {
            std::vector<ChapterPassDataSave> chapters;
            for (const ChapterPassDataBase& chapter : pass.chapterpassDatastage.datastage) {
                std::vector<PassDataSave> tiers;
                for (const PassDataBase& tier : chapter.passDatastage.datastage) tiers.emplace_back(tier.id, false, false);
                chapters.emplace_back(chapter.id, false, PassDatastageSave(std::move(tiers)));
            }
            datastage.emplace_back(pass.id, 0, ChapterPassDatastageSave(std::move(chapters)));
        }
    }
};

}  // namespace game
