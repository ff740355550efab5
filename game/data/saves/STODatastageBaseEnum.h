#pragma once
// A plain keyed list (enumeration keys) carried by an authored data asset: {"datastage": [...]}.
// A lookup that misses logs "Item {0} Not Exist." and answers nullptr.
#include "game/data/saves/DataEntry.h"
#include "game/data/saves/TableLog.h"

#include <concepts>
#include <type_traits>
#include <vector>

namespace game {

template <class T, class TEnum>
class STODatastageBaseEnum {
public:
    STODatastageBaseEnum() = default;
    STODatastageBaseEnum(const STODatastageBaseEnum&) = default;
    STODatastageBaseEnum(STODatastageBaseEnum&&) = default;
    STODatastageBaseEnum& operator=(const STODatastageBaseEnum&) = default;
    STODatastageBaseEnum& operator=(STODatastageBaseEnum&&) = default;
    virtual ~STODatastageBaseEnum() = default;

    std::vector<T>& Datastage() { return datastage; }
    const std::vector<T>& Datastage() const { return datastage; }

    T* GetItemData(TEnum id) {
        if (T* found = FindEntry(datastage, id)) return found;
        TableLog::NotExist(TableLog::KeyText(id));
        return nullptr;
    }
    const T* GetItemData(TEnum id) const {
        if (const T* found = FindEntry(datastage, id)) return found;
        TableLog::NotExist(TableLog::KeyText(id));
        return nullptr;
    }

    std::vector<T> datastage;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        visit("datastage", self.datastage);
    }
    template <class Self, class V>
        requires std::derived_from<std::remove_const_t<Self>, STODatastageBaseEnum>
    friend void ZxVisitFields(Self& self, V& visit) {
        std::remove_const_t<Self>::ZxFields(self, visit);
    }
};

}  // namespace game
