#pragma once
// The shop popup: the entries of one section over any page (energy from the energy counter or
// when a battle cannot start for lack of it, a booster the player does not own). Its cells are
// made on the first fillings and reused; cells beyond the section's entries stay hidden.
//
//     ShopPopup::Open(IDItem::Energy);                          // on the popup stack
//     ShopPopup::Open(IDItem::Energy, [] { TryAgain(); });      // run once the player closes it
//
// The close button, the back button and the back key close it and then run the callback given
// to OnCompalete (or Open), once.
//
// Template fields: those of Frame, content (parent of the cells), prefShopItem (the cell
// template, a ShopItemPopup), btnClose, btnBack.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/data/core/EnumDefine.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class ButtonBase;
class ShopDataBase;
class ShopItem;

class ShopPopup : public Frame {
public:
    static constexpr std::string_view location = "shoppopup";

    // Shows the popup on the popup stack filled with the section's entries; `onClosed` (may be
    // empty) runs once after the player closes it. nullptr without a popup stack or popup.
    static ShopPopup* Open(EnumDefine::IDItem typeShop, std::function<void()> onClosed = {});
    // Whether the shop sells anything in that section.
    static bool HasEntries(EnumDefine::IDItem typeShop);

    void ShopByItemID(EnumDefine::IDItem typeShop);
    void LoadShop(const std::vector<const ShopDataBase*>& entries, EnumDefine::IDItem typeShop);
    void OnCompalete(std::function<void()> callback) { callback_ = std::move(callback); }
    void ButtonClose();
    Frame* OnBack() override;

    // The shown cells, in order.
    std::vector<ShopItem*> Cells() const;
    ShopItem* Cell(EnumDefine::IDItem id) const;
    std::size_t CellCount() const { return lstShopItem_.size(); }

    ZX_COMPONENT_FIELDS(Frame, content_, prefShopItem_, btnClose_, btnBack_)

protected:
    void OnInitialize(HUD* hud) override;

private:
    engine::Ref<engine::RectTransform> content_;
    std::string prefShopItem_;
    engine::Ref<ButtonBase> btnClose_;
    engine::Ref<ButtonBase> btnBack_;
    std::function<void()> callback_;
    std::vector<engine::Ref<ShopItem>> lstShopItem_;
};

}  // namespace game
