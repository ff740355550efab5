/*
 * Opens the sale pack popup, picks the view that fits the pack and carries a purchase through. On
 * showing, the saved queue and pack numbers select the pack from the shop table, and ShowPack
 * fills one of the two views and hides the other. A buy click goes through the view's handler to
 * OnBuyPack, then to the shared payment code, whose success callback updates the save record and
 * closes the popup.
 */
#include "game/features/shop/LocalShopPackPopup.h"

#include "engine/core/SceneObject.h"
#include "game/data/saves/DataClock.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/shop/ShopsDataBase.h"
#include "game/features/FeatureKitA.h"
#include "game/features/shop/ShopPanel.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/home/routing/HomeServices.h"

namespace game {

LocalShopPackPopup* LocalShopPackPopup::Open() {
    HUDPopup* popups = HUDPopup::Instance();
    return popups != nullptr ? popups->Show<LocalShopPackPopup>() : nullptr;
}

void LocalShopPackPopup::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (ButtonBase* close = btnClose_.Get()) close->AddListener(this, &LocalShopPackPopup::ButtonClose);
}

void LocalShopPackPopup::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    ManagerData* hub = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    const ShopsDataBase* shop = ShopTable();
    const ShopQueue* queue = shop != nullptr && hub != nullptr ? shop->GetShopQueue(hub->localShopDataSave.CurQueue()) : nullptr;
    if (queue == nullptr) return;
    ShowPack(queue->GetShopData(hub->localShopDataSave.CurPack()), &hub->localShopDataSave);
}

void LocalShopPackPopup::ShowPack(const LocalShopDataBase* pack, LocalShopDataSave* record) {
    const ItemsDatastageBase* config = FeatureKitA::Config();
    // The record decides by the current time whether its pack may be shown. The item config is
    // needed as well, because the ship check below looks the rewards up in it.
    if (pack == nullptr || config == nullptr || !record->HasPackToShow(DataClock::Now())) {
        Hide();
        return;
    }
    EnumDefine::IDItem ship{};
    const bool hasShip = pack->CheckHasShip(*config, ship);
    LocalShopSaleView* plain = view_.Get();
    LocalShopShipPopup* withShip = viewShip_.Get();
    if (plain != nullptr) plain->gameObject().SetActive(!hasShip);
    if (withShip != nullptr) withShip->gameObject().SetActive(hasShip);
    LocalShopSaleView* shown = plain;
    if (hasShip) {
        // The ship has to be set before Show, which reads it for the description text and for the
        // preview.
        if (withShip != nullptr) withShip->SetIdShip(ship);
        shown = withShip;
    }
    if (shown == nullptr) return;
    shown->SetView(pack, record);
    shown->Show();
    // Set after Show, because Show clears the handlers.
    shown->OnBuy([self = engine::Ref<LocalShopPackPopup>(*this)](LocalShopSaleView* v) {
        if (LocalShopPackPopup* popup = self.Get()) popup->OnBuyPack(v);
    });
}

void LocalShopPackPopup::OnBuyPack(LocalShopSaleView* view) {
    if (view == nullptr) return;
    // The record is captured by itself, so a completed payment is still written to it when the
    // popup no longer exists; only the Hide depends on the popup.
    LocalShopSaleView::BuyPack(*view, location, [self = engine::Ref<LocalShopPackPopup>(*this), record = view->Data()] {
        if (record != nullptr) record->OnBuyCompleted(ShopTable(), DataClock::Now());
        if (LocalShopPackPopup* popup = self.Get()) popup->Hide();
    });
}

void LocalShopPackPopup::ButtonClose() {
    HomeServices::Click(false);
    Hide();
}

Frame* LocalShopPackPopup::OnBack() {
    ButtonClose();
    return this;
}

}  // namespace game
