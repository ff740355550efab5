#pragma once
// The keyed list (enumeration keys) carried by an authored data asset:
// {"idSheets": "", "nameSheet": "", "datastage": [...]}. A lookup that misses logs
// "Item {0} Not Exist." with the member name and answers nullptr. The item catalogues stand on
// it (ItemDatastage).
#include "game/data/saves/KeyedRows.h"

#include <string>
#include <vector>

namespace game {

template <class T, class TEnum>
class GSDatastageBaseEnum : public KeyedRows<T, TEnum> {
public:
    T* GetItemData(TEnum id) { return this->Lookup(id); }
    const T* GetItemData(TEnum id) const { return this->Lookup(id); }

    std::string idSheets;
    std::string nameSheet;

    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        visit("idSheets", self.idSheets);
        visit("nameSheet", self.nameSheet);
        KeyedRows<T, TEnum>::ZxFields(self, visit);
    }
};

}  // namespace game
