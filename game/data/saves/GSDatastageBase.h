#pragma once
// The keyed list (integer keys) carried by an authored data asset:
// {"idSheets": "", "nameSheet": "", "datastage": [...]}. The sheet fields name the designers'
// spreadsheet the rows came from; the game only reads the authored rows. A lookup that misses
// logs "Item {0} Not Exist." and answers nullptr.
//
// Load one from the assets with DataAssetLoader::Fill(table, assets, "Data/...").
#include "game/data/saves/DataEntry.h"
#include "game/data/saves/TableLog.h"

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

template <class T, class TKey = int>
class GSDatastageBase {
public:
    GSDatastageBase() = default;
    GSDatastageBase(const GSDatastageBase&) = default;
    GSDatastageBase(GSDatastageBase&&) = default;
    GSDatastageBase& operator=(const GSDatastageBase&) = default;
    GSDatastageBase& operator=(GSDatastageBase&&) = default;
    virtual ~GSDatastageBase() = default;

    std::vector<T>& Datastage() { return datastage; }
    const std::vector<T>& Datastage() const { return datastage; }

    T* GetItemData(const TKey& id) {
        if (T* found = FindEntry(datastage, id)) return found;
        TableLog::NotExist(TableLog::KeyText(id));
        return nullptr;
    }
    const T* GetItemData(const TKey& id) const {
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
        requires std::derived_from<std::remove_const_t<Self>, GSDatastageBase>
    friend void ZxVisitFields(Self& self, V& visit) {
        std::remove_const_t<Self>::ZxFields(self, visit);
    }
};

}  // namespace game
