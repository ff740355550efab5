#pragma once
// A keyed list saved as JSON inside a record, keyed by an enumeration: {"datastage": [...]}.
// Lookups scan in order; a miss logs "Item {0} Not Exist." (the member name, or the number for
// a value outside the enumeration) and answers nullptr.
#include "game/data/saves/KeyedRows.h"

#include <vector>

namespace game {

template <class T, class TEnum>
class DatastageBaseEnum : public KeyedRows<T, TEnum> {
public:
    // The first entry whose ID() equals `id`, or nullptr after the miss line.
    virtual T* GetItemData(TEnum id) { return this->Lookup(id); }
    const T* GetItemData(TEnum id) const { return this->Lookup(id); }

    bool ItemExist(TEnum id) const { return this->Contains(id); }
    // Appends the entry unless its key is present; then logs "Item {0} Exist." and adds nothing.
    bool AddItemData(T data) { return this->Append(std::move(data)); }
};

}  // namespace game
