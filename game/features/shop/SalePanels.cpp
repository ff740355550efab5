/*
 * Drives the shop page's two sale sections, both of which fill a LocalShopSaleView and send its
 * buy clicks through LocalShopSaleView::BuyPack. The timed panel reads its pack from the save
 * record and hides after a purchase or when a purchase event arrives. The value panel keeps a list
 * of packs and an index into it; showing, paging and buying all end in CheckToShow, which filters
 * the list, corrects the index and redraws. In both, the view's flag is set before Show and the
 * handlers after it.
 */
#include "game/features/shop/SalePanels.h"

#include "engine/core/SceneObject.h"
#include "game/data/saves/DataClock.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/shop/ShopsDataBase.h"
#include "game/features/shop/LocalShopPackPopup.h"
#include "game/framework/events/EventDispatcher.h"

#include <algorithm>

namespace game {

// ---------------------------------------------------------------- the timed pack

void LocalSaleShopPanel::Start() {
    ShopPanel::Start();
    if (EventDispatcher* bus = EventDispatcher::Instance()) {
        bus->AddListener<StructDefine::OnBuyLocalShopSale>(this, &LocalSaleShopPanel::OnBought);
        // Remembers that the subscription was made, so OnDestroy removes only a listener that
        // exists. OnDestroy also checks that the dispatcher is still there, as it may be gone
        // first.
        listening_ = true;
    }
}

void LocalSaleShopPanel::OnDestroy() {
    if (listening_ && EventDispatcher::Initialized())
        EventDispatcher::Instance()->RemoveListener<StructDefine::OnBuyLocalShopSale>(this, &LocalSaleShopPanel::OnBought);
    ShopPanel::OnDestroy();
}

// The event hides the panel whoever raised it, so a purchase that did not start here can close it
// too.
void LocalSaleShopPanel::OnBought(const StructDefine::OnBuyLocalShopSale& event) {
    (void)event;
    Hide();
}

void LocalSaleShopPanel::OnShow(PanelCallback onComplete) {
    // Active first, so the view is set up before it is filled.
    ShopPanel::OnShow(nullptr);
    // Both base calls get no callback, so onComplete runs once, at the end, whether the panel
    // stayed open or was hidden again.
    if (!ShowPack()) ShopPanel::OnHide(nullptr);
    if (onComplete) onComplete();
}

bool LocalSaleShopPanel::ShowPack() {
    ManagerData* hub = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    const ShopsDataBase* shop = ShopTable();
    const ShopQueue* queue = shop != nullptr && hub != nullptr ? shop->GetShopQueue(hub->localShopDataSave.CurQueue()) : nullptr;
    if (queue == nullptr) return false;
    LocalShopDataSave& record = hub->localShopDataSave;
    const LocalShopDataBase* pack = queue->GetShopData(record.CurPack());
    if (pack == nullptr || !record.HasPackToShow(DataClock::Now())) return false;
    LocalShopSaleView* shown = view_.Get();
    // The result says whether a pack is on sale, not whether it was drawn, so a panel without a
    // view stays open.
    if (shown == nullptr) return true;
    // Special rewards then use the normal cell template. ShowRewards reads the flag, so it has to
    // be set before Show.
    shown->ShowSpecialReward = false;
    shown->SetView(pack, &record);
    shown->Show();
    engine::Ref<LocalSaleShopPanel> self(*this);
    shown->OnBuy([self](LocalShopSaleView* v) {
        if (LocalSaleShopPanel* panel = self.Get()) panel->OnBuyPack(v);
    });
    shown->OnInfo([self](LocalShopSaleView* v) {
        if (LocalSaleShopPanel* panel = self.Get()) panel->OnShowInfoPack(v);
    });
    return true;
}

void LocalSaleShopPanel::OnBuyPack(LocalShopSaleView* view) {
    if (view == nullptr) return;
    // The record is captured apart from the panel, so the purchase is recorded even if the panel
    // is destroyed before the payment finishes.
    LocalShopSaleView::BuyPack(*view, location(), [self = engine::Ref<LocalSaleShopPanel>(*this), record = view->Data()] {
        if (record != nullptr) record->OnBuyCompleted(ShopTable(), DataClock::Now());
        if (LocalSaleShopPanel* panel = self.Get()) panel->Hide();
    });
}

void LocalSaleShopPanel::OnShowInfoPack(LocalShopSaleView* view) {
    (void)view;
    LocalShopPackPopup::Open();
}

// ---------------------------------------------------------------- the value packs

void ValueShopPanel::Initialize(const std::vector<const ShopDataBase*>& entries) {
    datastageBase_ = entries;
    const ShopsDataBase* shop = ShopTable();
    datas_.reserve(entries.size());
    // Entries for which the table has no sale pack are left out, and without a table the loop adds
    // nothing. The remaining packs keep the order of the entries.
    for (const ShopDataBase* entry : entries)
        if (const LocalShopDataBase* pack = shop != nullptr ? shop->SalePack(entry->id) : nullptr) datas_.push_back(pack);
    OnSelected(false);
}

void ValueShopPanel::Start() {
    ShopPanel::Start();
    if (wired_) return;
    wired_ = true;
    if (ButtonBase* previous = previousButton_.Get()) previous->AddListener(this, &ValueShopPanel::Previous);
    if (ButtonBase* next = nextButton_.Get()) next->AddListener(this, &ValueShopPanel::Next);
}

void ValueShopPanel::OnShow(PanelCallback onComplete) {
    ShopPanel::OnShow(nullptr);
    CheckToShow();
    if (onComplete) onComplete();
}

void ValueShopPanel::UpdateDatas() {
    // Runs from the back so that erasing does not shift packs still to be checked. For A, B, C
    // with B inactive, it keeps C, erases B and then checks A. The test comes before the decrement
    // takes effect, so an empty list ends at once.
    for (std::size_t i = datas_.size(); i-- > 0;)
        if (!datas_[i]->Active()) datas_.erase(datas_.begin() + static_cast<std::ptrdiff_t>(i));
}

void ValueShopPanel::CheckToShow() {
    UpdateDatas();
    // Must come before the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound.
    if (datas_.empty()) {
        Hide();
        return;
    }
    const int count = static_cast<int>(datas_.size());
    // The filter may have shortened the list. If index 2 of 3 packs was shown and one pack dropped
    // out, the count is 2 and the index becomes 1.
    currentIndex_ = std::clamp(currentIndex_, 0, count - 1);
    if (ButtonBase* previous = previousButton_.Get()) previous->gameObject().SetActive(currentIndex_ > 0);
    if (ButtonBase* next = nextButton_.Get()) next->gameObject().SetActive(currentIndex_ < count - 1);
    ShowPack(datas_[static_cast<std::size_t>(currentIndex_)]);
}

void ValueShopPanel::Previous() {
    if (currentIndex_ <= 0) return;
    --currentIndex_;
    CheckToShow();
}

void ValueShopPanel::Next() {
    // The size is cast to int before the subtraction, so an empty list gives -1 and the method
    // returns; unsigned arithmetic would wrap to a huge number.
    if (currentIndex_ >= static_cast<int>(datas_.size()) - 1) return;
    ++currentIndex_;
    CheckToShow();
}

void ValueShopPanel::ShowPack(const LocalShopDataBase* pack) {
    LocalShopSaleView* shown = view_.Get();
    if (shown == nullptr) return;
    shown->ShowSpecialReward = false;
    // Value packs have no save record, and a null one makes the view skip its countdown.
    shown->SetView(pack, nullptr);
    shown->Show();
    shown->OnBuy([self = engine::Ref<ValueShopPanel>(*this)](LocalShopSaleView* v) {
        if (ValueShopPanel* panel = self.Get()) panel->OnBuyPack(v);
    });
}

void ValueShopPanel::OnBuyPack(LocalShopSaleView* view) {
    if (view == nullptr) return;
    LocalShopSaleView::BuyPack(*view, location(), [self = engine::Ref<ValueShopPanel>(*this)] {
        // Buying may have ended the pack's condition, so the list is checked again: a pack still
        // active is redrawn, otherwise another takes its place or the panel hides.
        if (ValueShopPanel* panel = self.Get()) panel->CheckToShow();
    });
}

}  // namespace game
