#pragma once
// The battle-pass section of the root save: one record per configured pass, chapter and tier,
// in configuration order, every claim flag false when fresh. After loading, AddMissingRecords
// gives a pass, chapter or tier configured since the save was written a stored fresh record;
// records whose configuration is gone stay and are never read.
#include "game/data/features/BattlePassDataSave.h"
#include "game/data/features/BattlePassDatastageBase.h"
#include "game/data/saves/DatastageBaseEnum.h"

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

    void AddMissingRecords(const BattlePassDatastageBase& passes) {
        for (const BattlePassDataBase& pass : passes.datastage) {
            BattlePassDataSave* passSave = FindEntry(datastage, pass.id);
            if (passSave == nullptr) {
                datastage.emplace_back(pass.id, 0, ChapterPassDatastageSave());
                passSave = &datastage.back();
            }
            auto& chapters = passSave->cpds.datastage;
            for (const ChapterPassDataBase& chapter : pass.chapterpassDatastage.datastage) {
                ChapterPassDataSave* chapterSave = FindEntry(chapters, chapter.id);
                if (chapterSave == nullptr) {
                    chapters.emplace_back(chapter.id, false, PassDatastageSave());
                    chapterSave = &chapters.back();
                }
                auto& tiers = chapterSave->pds.datastage;
                for (const PassDataBase& tier : chapter.passDatastage.datastage)
                    if (FindEntry(tiers, tier.id) == nullptr) tiers.emplace_back(tier.id, false, false);
            }
        }
    }
};

}  // namespace game
