#pragma once
// The chapters of a battle pass, in order.
#include "game/data/saves/DatastageBase.h"
#include "game/data/features/ChapterPassDataBase.h"

namespace game {

class ChapterPassDatastageBase : public DatastageBase<ChapterPassDataBase, int> {
public:
};

}  // namespace game
