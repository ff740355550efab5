#pragma once
// The popup of the timed sale pack on sale: the plain view for a pack without a ship, the ship
// view for a pack with one. It hides itself when no pack is on sale. Buying ends the pack (the
// next one starts at the next midnight) and closes the popup.
//
// Template fields: those of Frame, view (a LocalShopSaleView), viewShip (a LocalShopShipPopup),
// btnClose.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/features/shop/LocalShopSaleView.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace game {

class ButtonBase;

class LocalShopPackPopup : public Frame {
public:
    static constexpr std::string_view location = "LocalShopPackPopup";

    // Shows the popup on the popup stack; nullptr without one.
    static LocalShopPackPopup* Open();

    void OnBuyPack(LocalShopSaleView* view);
    void ButtonClose();
    Frame* OnBack() override;
    LocalShopSaleView* view() const { return view_.Get(); }
    LocalShopShipPopup* viewShip() const { return viewShip_.Get(); }

    ZX_COMPONENT_FIELDS(Frame, view_, viewShip_, btnClose_)

    ZX_FRAME_HOOKS(OnInitialize, OnShow)

private:
    void ShowPack(const LocalShopDataBase* pack, LocalShopDataSave* record);

    engine::Ref<LocalShopSaleView> view_;
    engine::Ref<LocalShopShipPopup> viewShip_;
    engine::Ref<ButtonBase> btnClose_;
};

}  // namespace game
