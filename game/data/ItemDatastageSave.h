#pragma once
// A saved list of owned-item records of one catalogue, keyed by IDItem. The save root indexes
// every such list under the item type its subclass declares.
//
// T is the owned-item record (or one of its subclasses): it answers ID() with its IDItem.
#include "game/data/DatastageBaseEnum.h"
#include "game/data/EnumDefine.h"

namespace game {

template <class T>
class ItemDatastageSave : public DatastageBaseEnum<T, EnumDefine::IDItem> {
public:
    // The catalogue whose items this list holds.
    virtual EnumDefine::ItemType itemType() const = 0;
};

}  // namespace game
