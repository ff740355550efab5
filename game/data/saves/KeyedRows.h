#pragma once
// What every keyed list shares: the entries under "datastage", each carrying its own key (ID()),
// and the lookups over them. A lookup scans in list order and the first match wins; a miss logs
// "Item {0} Not Exist." (the key, or the member name of an enumeration key). The save lists
// (DatastageBase, DatastageBaseEnum) and the authored tables (GSDatastageBase,
// GSDatastageBaseEnum, STODatastageBaseEnum) stand on it and say what a miss answers.
//
// Each list names its own fields in a static ZxFields (base fields first); the one visitor below
// reads and writes them for every list.
#include "game/data/saves/DataEntry.h"
#include "game/data/saves/TableLog.h"

#include <concepts>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

template <class T, class TKey>
class KeyedRows {
public:
    KeyedRows() = default;
    KeyedRows(const KeyedRows&) = default;
    KeyedRows(KeyedRows&&) = default;
    KeyedRows& operator=(const KeyedRows&) = default;
    KeyedRows& operator=(KeyedRows&&) = default;
    virtual ~KeyedRows() = default;

    // The list itself; callers iterate and change it in place.
    std::vector<T>& Datastage() { return datastage; }
    const std::vector<T>& Datastage() const { return datastage; }

    std::vector<T> datastage;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        visit("datastage", self.datastage);
    }
    template <class Self, class V>
        requires std::derived_from<std::remove_const_t<Self>, KeyedRows>
    friend void ZxVisitFields(Self& self, V& visit) {
        std::remove_const_t<Self>::ZxFields(self, visit);
    }

protected:
    // The first entry with that key, or nullptr after the miss line.
    T* Lookup(const TKey& id) {
        if (T* found = FindEntry(datastage, id)) return found;
        TableLog::NotExist(TableLog::KeyText(id));
        return nullptr;
    }
    const T* Lookup(const TKey& id) const {
        if (const T* found = FindEntry(datastage, id)) return found;
        TableLog::NotExist(TableLog::KeyText(id));
        return nullptr;
    }
    // Whether any entry has that key (no log).
    bool Contains(const TKey& id) const { return FindEntry(datastage, id) != nullptr; }
    // Appends the entry unless its key is present; then logs "Item {0} Exist." and adds nothing.
    bool Append(T data) {
        const TKey id = static_cast<TKey>(std::as_const(data).ID());
        if (Contains(id)) {
            TableLog::Exist(TableLog::KeyText(id));
            return false;
        }
        datastage.push_back(std::move(data));
        return true;
    }
};

}  // namespace game
