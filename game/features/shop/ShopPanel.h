#pragma once
// One section of the shop page: the cells of the entries of its section (shopType), spawned
// from itemPrefab under contents in table order when the page is first set up. ShopTag is a
// section tab (a glow while selected).
//
//     panel->Initialize(entries);      // the section's entries; the panel starts hidden
//     panel->OnSelected(true);         // shown
//
// Template fields. ShopPanel: shopType (an item id: 0 coins, 1 gems, 2 energy, a booster id,
// 4 and 5 the sale sections), contents, itemPrefab. ShopTag: those of the tabs, goGlow.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/core/EnumDefine.h"
#include "game/framework/pages/Panel.h"
#include "game/framework/widgets/TagBase.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

class ShopDataBase;
class ShopItem;
class ShopsDataBase;

// The shop table of the running data hub (nullptr before it loaded).
const ShopsDataBase* ShopTable();

// The cells of a list that still exist and are shown, in order.
template <class T>
std::vector<T*> ShownOf(const std::vector<engine::Ref<T>>& list) {
    std::vector<T*> shown;
    for (const auto& ref : list)
        if (T* cell = ref.Get(); cell != nullptr && cell->gameObject().activeSelf()) shown.push_back(cell);
    return shown;
}

class ShopPanel : public Panel {
public:
    using Panel::Initialize;
    virtual void Initialize(const std::vector<const ShopDataBase*>& entries);
    // True shows the panel, false hides it.
    virtual void OnSelected(bool selected);
    EnumDefine::IDItem ShopType() const { return shopType_; }
    // The analytics location of the section's claims.
    virtual std::string_view location() const { return "ShopPanel"; }
    const std::vector<const ShopDataBase*>& datastageBase() const { return datastageBase_; }
    std::vector<ShopItem*> Cells() const;
    ShopItem* Cell(EnumDefine::IDItem id) const;

    ZX_COMPONENT_FIELDS(engine::Component, shopType_, contents_, itemPrefab_)

protected:
    std::vector<const ShopDataBase*> datastageBase_;
    EnumDefine::IDItem shopType_ = EnumDefine::IDItem::Coin;
    engine::Ref<engine::RectTransform> contents_;
    std::string itemPrefab_;
    std::vector<engine::Ref<ShopItem>> cells_;
};

class ShopTag : public TagBase<EnumDefine::IDItem> {
public:
    void OnSelect(bool selected) override;

    ZX_COMPONENT_FIELDS(TagBase<EnumDefine::IDItem>, goGlow_)

private:
    engine::Ref<engine::SceneObject> goGlow_;
};

}  // namespace game
