#pragma once
// The keyed list (integer keys) carried by an authored data asset:
// {"idSheets": "", "nameSheet": "", "datastage": [...]}. The sheet fields name the designers'
// spreadsheet the rows came from; the game only reads the authored rows. A lookup that misses
// logs "Item {0} Not Exist." and answers nullptr.
//
// Load one from the assets with ResourceLogger::Fill(table, assets, "Data/...").
#include "game/data/saves/KeyedRows.h"

#include <string>
#include <vector>

namespace game {

template <class T, class TKey = int>
class GSDatastageBase : public KeyedRows<T, TKey> {
public:
    T* GetItemData(const TKey& id) { return this->Lookup(id); }
    const T* GetItemData(const TKey& id) const { return this->Lookup(id); }

    std::string idSheets;
    std::string nameSheet;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        visit("idSheets", self.idSheets);
        visit("nameSheet", self.nameSheet);
        KeyedRows<T, TKey>::ZxFields(self, visit);
    }
};

}  // namespace game
