#pragma once
// The chapters of a battle pass, in order.
#include "game/data/DatastageBase.h"
#include "game/data/ChapterPassDataBase.h"

namespace game {

class ChapterPassDatastageBase : public DatastageBase<ChapterPassDataBase, int> {
public:
};

}  // namespace game
