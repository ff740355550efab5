#pragma once
// ItemViewBase: the plain item cell: the item's icon for its saved rank (inset 20 units in its
// frame unless it is a skill), the debris marker for debris, no selected or equipped marker,
// and the rank letter and border of the saved rank. It needs both records; without them it
// logs one line and leaves the cell as it is. Selecting it does nothing.
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/views/ItemViewDefine.h"

namespace game {

class ItemViewBase : public ItemViewDefine<ItemBaseData, ItemSaveData> {
public:
    static constexpr engine::Vec2 kIconInset{20.0f, 20.0f};

    void UpdateView() override;
    void ButtonSelect() override {}
};

}  // namespace game
