#pragma once
// The chapter records of one battle pass, in configuration order.
#include "game/data/features/ChapterPassDataSave.h"
#include "game/data/saves/DatastageBase.h"

#include <utility>
#include <vector>

namespace game {

class ChapterPassDatastageSave : public DatastageBase<ChapterPassDataSave, int> {
public:
    ChapterPassDatastageSave() = default;
    explicit ChapterPassDatastageSave(std::vector<ChapterPassDataSave> chapters) { datastage = std::move(chapters); }
};

}  // namespace game
