#pragma once
// A plain keyed list (enumeration keys) carried by an authored data asset: {"datastage": [...]}.
// A lookup that misses logs "Item {0} Not Exist." and answers nullptr.
#include "game/data/saves/KeyedRows.h"

#include <vector>

namespace game {

template <class T, class TEnum>
class STODatastageBaseEnum : public KeyedRows<T, TEnum> {
public:
    T* GetItemData(TEnum id) { return this->Lookup(id); }
    const T* GetItemData(TEnum id) const { return this->Lookup(id); }
};

}  // namespace game
