#pragma once
// A keyed list saved as JSON inside a record: {"datastage": [entry, ...]}. Entries carry their
// own integer key (ID()). Lookups scan the list in order and the first match wins.
//
// A lookup that misses logs "Item {0} Not Exist." and answers a fresh default entry that is
// not added to the list (see TableEntry): callers always get something to read.
//
// Subclasses add fields by declaring their own ZxFields (base fields first):
//
//     class LevelDatastageSave : public DatastageBase<LevelDataSave, int> {
//     public:
//         int idSelected = 0;
//         template <class Self, class V>
//         static void ZxFields(Self& self, V& visit) {
//             DatastageBase::ZxFields(self, visit);
//             visit("idSelected", self.idSelected);
//         }
//     };
#include "game/data/saves/KeyedRows.h"
#include "game/data/saves/TableEntry.h"

#include <vector>

namespace game {

template <class T, class TKey = int>
class DatastageBase : public KeyedRows<T, TKey> {
public:
    // The first entry whose ID() equals `id`; on a miss a fresh entry that is not stored.
    virtual TableEntry<T> GetItemData(const TKey& id) {
        if (T* found = FindEntry(this->datastage, id)) return TableEntry<T>::Stored(*found);
        TableLog::NotExist(TableLog::KeyText(id));
        return TableEntry<T>::Fresh();
    }

    // Whether any entry has that key (no log).
    bool ItemExist(const TKey& id) const { return this->Contains(id); }
    // Appends the entry unless its key is present; then logs "Item {0} Exist." and adds nothing.
    bool AddItemData(T data) { return this->Append(std::move(data)); }
};

}  // namespace game
