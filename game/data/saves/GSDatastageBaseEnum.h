#pragma once
// The keyed list (enumeration keys) carried by an authored data asset:
// {"idSheets": "", "nameSheet": "", "datastage": [...]}. A lookup that misses logs
// "Item {0} Not Exist." with the member name and answers nullptr. The item catalogues stand on
// it (ItemDatastage).
#include "game/data/saves/DataEntry.h"
#include "game/data/saves/TableLog.h"

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

template <class T, class TEnum>
class GSDatastageBaseEnum {
public:
    GSDatastageBaseEnum() = default;
    GSDatastageBaseEnum(const GSDatastageBaseEnum&) = default;
    GSDatastageBaseEnum(GSDatastageBaseEnum&&) = default;
    GSDatastageBaseEnum& operator=(const GSDatastageBaseEnum&) = default;
    GSDatastageBaseEnum& operator=(GSDatastageBaseEnum&&) = default;
    virtual ~GSDatastageBaseEnum() = default;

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

    std::string idSheets;
    std::string nameSheet;
    std::vector<T> datastage;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        visit("idSheets", self.idSheets);
        visit("nameSheet", self.nameSheet);
        visit("datastage", self.datastage);
    }
    template <class Self, class V>
        requires std::derived_from<std::remove_const_t<Self>, GSDatastageBaseEnum>
    friend void ZxVisitFields(Self& self, V& visit) {
        std::remove_const_t<Self>::ZxFields(self, visit);
    }
};

}  // namespace game
