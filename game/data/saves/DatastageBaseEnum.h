#pragma once
// A keyed list saved as JSON inside a record, keyed by an enumeration: {"datastage": [...]}.
// Lookups scan in order; a miss logs "Item {0} Not Exist." (the member name, or the number for
// a value outside the enumeration) and answers nullptr.
#include "game/data/saves/DataEntry.h"
#include "game/data/saves/TableLog.h"

#include <concepts>
#include <type_traits>
#include <vector>

namespace game {

template <class T, class TEnum>
class DatastageBaseEnum {
public:
    DatastageBaseEnum() = default;
    DatastageBaseEnum(const DatastageBaseEnum&) = default;
    DatastageBaseEnum(DatastageBaseEnum&&) = default;
    DatastageBaseEnum& operator=(const DatastageBaseEnum&) = default;
    DatastageBaseEnum& operator=(DatastageBaseEnum&&) = default;
    virtual ~DatastageBaseEnum() = default;

    std::vector<T>& Datastage() { return datastage; }
    const std::vector<T>& Datastage() const { return datastage; }

    // The first entry whose ID() equals `id`, or nullptr after the miss line.
    virtual T* GetItemData(TEnum id) {
        if (T* found = FindEntry(datastage, id)) return found;
        TableLog::NotExist(TableLog::KeyText(id));
        return nullptr;
    }
    const T* GetItemData(TEnum id) const {
        if (const T* found = FindEntry(datastage, id)) return found;
        TableLog::NotExist(TableLog::KeyText(id));
        return nullptr;
    }

    bool ItemExist(TEnum id) const { return FindEntry(datastage, id) != nullptr; }

    // Appends the entry unless its key is present; then logs "Item {0} Exist." and adds nothing.
    bool AddItemData(T data) {
        const TEnum id = static_cast<TEnum>(std::as_const(data).ID());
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
        requires std::derived_from<std::remove_const_t<Self>, DatastageBaseEnum>
    friend void ZxVisitFields(Self& self, V& visit) {
        std::remove_const_t<Self>::ZxFields(self, visit);
    }
};

}  // namespace game
