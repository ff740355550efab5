#pragma once
// Which catalogue class holds each item type when the configuration root is read: the root's
// "itemDatastageBase" array lists catalogues of different record classes, told apart by their
// "itemType". A type without a registered class is read as plain item records
// (ItemBaseDatastage), so its rows still load; their kind's own fields wait in the asset.
//
//     ItemCatalogueRegistry registry = ItemCatalogueRegistry::Default();
//     registry.Register<ShipsDataBase>(ItemType::Ship);   // what the ship tables add
#include "game/data/core/EnumDefine.h"

#include <functional>
#include <map>
#include <memory>

namespace game {

class ItemDatastageBase;

class ItemCatalogueRegistry {
public:
    using Factory = std::function<std::unique_ptr<ItemDatastageBase>()>;

    // The catalogues the game knows: currencies, boosters, stats, random picks, ships and
    // drones, skills, ship and skill debris, chests, daily login, shop, spin packs and both
    // wheels.
    static ItemCatalogueRegistry Default();

    void Register(EnumDefine::ItemType type, Factory factory);
    template <class TCatalogue>
    void Register(EnumDefine::ItemType type) {
        Register(type, [] { return std::make_unique<TCatalogue>(); });
    }

    bool Knows(EnumDefine::ItemType type) const;
    // A new, empty catalogue for the type (with its itemType set).
    std::unique_ptr<ItemDatastageBase> Create(EnumDefine::ItemType type) const;

private:
    std::map<EnumDefine::ItemType, Factory> factories_;
};

}  // namespace game
