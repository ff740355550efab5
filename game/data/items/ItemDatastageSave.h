#pragma once
// A saved list of owned-item records of one catalogue, keyed by IDItem. The save root indexes
// every such list under the item type its subclass declares.
//
// T is the owned-item record (or one of its subclasses): it answers ID() with its IDItem.
//
// A fresh list holds one record per entry of its catalogue, in catalogue order (Make: the
// entry's id, rank, amount and level, unless the subclass makes them otherwise). After loading,
// the list is merged with its catalogue: every entry without a record gets a fresh one (items
// added to the catalogue after the save was written); records already owned are never touched.
#include "game/data/saves/DatastageBaseEnum.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemDatastageBase.h"
#include "game/data/items/ItemsDatastageBase.h"

#include <cstddef>
#include <type_traits>

namespace game {

template <class T>
class ItemDatastageSave : public DatastageBaseEnum<T, EnumDefine::IDItem> {
public:
    // The catalogue whose items this list holds.
    virtual EnumDefine::ItemType itemType() const = 0;

    // Replaces the list with one record per entry of the catalogue of itemType(). A missing
    // catalogue leaves the list empty (the catalogue lookup logs it).
    void BuildFromCatalogue(const ItemsDatastageBase& root) {
        this->datastage.clear();
        ForEachEntry(root, [&](const ItemBaseData& entry) { this->datastage.push_back(Make(entry)); });
    }

    // Appends a fresh record for every catalogue entry without one; returns how many.
    std::size_t MergeWithCatalogue(const ItemsDatastageBase& root) {
        std::size_t added = 0;
        ForEachEntry(root, [&](const ItemBaseData& entry) {
            if (this->ItemExist(entry.id)) return;
            this->datastage.push_back(Make(entry));
            ++added;
        });
        return added;
    }

protected:
    // The fresh record of a catalogue entry.
    virtual T Make(const ItemBaseData& entry) const {
        if constexpr (std::is_constructible_v<T, EnumDefine::IDItem, EnumDefine::IDRank, int, int>) {
            return T(entry.id, entry.rank, entry.amount, entry.level);
        } else {
            T record;
            record.id = entry.id;
            return record;
        }
    }

private:
    template <class F>
    void ForEachEntry(const ItemsDatastageBase& root, F&& visit) const {
        const ItemDatastageBase* catalogue = root.GetItemDatastage(itemType());
        if (catalogue == nullptr) return;
        for (std::size_t i = 0; i < catalogue->Count(); ++i) visit(catalogue->At(i));
    }
};

}  // namespace game
