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
#include "game/data/saves/DataEntry.h"
#include "game/data/saves/TableEntry.h"
#include "game/data/saves/TableLog.h"

#include <concepts>
#include <type_traits>
#include <vector>

namespace game {

template <class T, class TKey = int>
class DatastageBase {
public:
    DatastageBase() = default;
    DatastageBase(const DatastageBase&) = default;
    DatastageBase(DatastageBase&&) = default;
    DatastageBase& operator=(const DatastageBase&) = default;
    DatastageBase& operator=(DatastageBase&&) = default;
    virtual ~DatastageBase() = default;

    // The list itself; callers iterate and change it in place.
    std::vector<T>& Datastage() { return datastage; }
    const std::vector<T>& Datastage() const { return datastage; }

    // The first entry whose ID() equals `id`; on a miss a fresh entry that is not stored.
    virtual TableEntry<T> GetItemData(const TKey& id) {
        if (T* found = FindEntry(datastage, id)) return TableEntry<T>::Stored(*found);
        TableLog::NotExist(TableLog::KeyText(id));
        return TableEntry<T>::Fresh();
    }

    // Whether any entry has that key (no log).
    bool ItemExist(const TKey& id) const { return FindEntry(datastage, id) != nullptr; }

    // Appends the entry unless its key is present; then logs "Item {0} Exist." and adds nothing.
    bool AddItemData(T data) {
        const TKey id = static_cast<TKey>(std::as_const(data).ID());
        if (ItemExist(id)) {
            TableLog::Exist(TableLog::KeyText(id));
            return false;
        }
        datastage.push_back(std::move(data));
        return true;
    }

    std::vector<T> datastage;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        visit("datastage", self.datastage);
    }
    template <class Self, class V>
        requires std::derived_from<std::remove_const_t<Self>, DatastageBase>
    friend void ZxVisitFields(Self& self, V& visit) {
        std::remove_const_t<Self>::ZxFields(self, visit);
    }
};

}  // namespace game
