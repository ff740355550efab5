/*
 * Keeps the top bar's currency counters in step with the save. The panel passes its set-up and
 * removal on to its counters. From then on each counter works alone: it draws once, listens for
 * item changes and redraws when its own currency is named. The amount is read from the save at
 * each redraw and isn't kept in the counter.
 */
#include "game/home/routing/CurrencyPanel.h"
#include "game/home/HomeCells.h"

#include "engine/ui/Text.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/services/audio/SFXHome.h"

#include <fmt/format.h>

namespace game {

using IDItem = EnumDefine::IDItem;

std::string UICurrencyItem::AmountText(IDItem id, int amount) {
    if (id == IDItem::Energy) return fmt::format("{}/{}", GameHelper::ToAmount(amount, true), 100);
    return GameHelper::ToAmount(amount, false);
}

void UICurrencyItem::OnInitialize() {
    if (ButtonBase* button = btnSelect_.Get()) button->AddListener(this, &UICurrencyItem::ButtonSelect);
    UpdateView();
    if (EventDispatcher* bus = EventDispatcher::Instance()) {
        bus->AddListener<StructDefine::ItemChange>(this, &UICurrencyItem::ChangeCurrency);
    }
}

void UICurrencyItem::OnRemove() {
    if (EventDispatcher::Initialized()) {
        EventDispatcher::Instance()->RemoveListener<StructDefine::ItemChange>(this, &UICurrencyItem::ChangeCurrency);
    }
}

void UICurrencyItem::UpdateView() {
    engine::Text* text = txtAmount_.Get();
    ManagerData* data = ManagerData::Instance();
    // Without a text, data manager or save the old text stays. A currency with no save entry reads
    // as 0.
    if (text == nullptr || data == nullptr || !data->dataSave) return;
    const ItemSaveData* owned = data->dataSave->GetItemData(idCurrency_);
    text->SetText(AmountText(idCurrency_, owned != nullptr ? owned->amount : 0));
}

void UICurrencyItem::ChangeCurrency(const StructDefine::ItemChange& change) {
    // Only the id of the event is used and the amount is read back from the save, so the save must
    // hold the new amount before the event is sent.
    if (change.id == idCurrency_) UpdateView();
}

void UICurrencyItem::ButtonSelect() {
    if (SFXHome* sfx = SFXHome::Instance()) sfx->PlaySound(SFXHome::Audio::Click_Button_01);
    if (UIHomeManager* home = UIHomeManager::Current()) home->OnDirection(idCurrency_);
}

void CurrencyPanel::Initialize() {
    for (UICurrencyItem* counter : HomeCells::Live(listItem_)) counter->OnInitialize();
}

void CurrencyPanel::OnRemove() {
    for (UICurrencyItem* counter : HomeCells::Live(listItem_)) counter->OnRemove();
}

}  // namespace game
