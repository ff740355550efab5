/*
 * Shows one start item and spreads its packs over the template's slots, hiding the slots left
 * over.
 */
#include "game/home/prebattle/PopupBuyItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/widgets/ButtonAnimation.h"

namespace game {

void PopupBuyItem::Start() {
    // Wired here and not in LoadDataBuy, which runs for each item shown and would add the listener
    // again.
    if (ButtonAnimation* exit = btnExit_.Get()) exit->AddListener(this, &PopupBuyItem::OnBtnExitClick);
}

void PopupBuyItem::OnBtnExitClick() { gameObject().SetActive(false); }

void PopupBuyItem::LoadDataBuy(const StartItemInfo& info, int index, BuyItemStartGameUI::BackAction back) {
    if (engine::Text* name = MainName_.Get()) name->SetText(info.Name);
    if (engine::Text* description = Description_.Get()) description->SetText(info.Description);
    if (engine::Image* main = Main_.Get()) {
        if (!info.Icon.empty()) {
            main->SetSprite(info.Icon);
            main->SetNativeSize();
        }
        main->transform().SetLocalScale({1.4f, 1.4f, 1.4f});
    }
    for (std::size_t i = 0; i < BuyItems_.size(); ++i) {
        BuyItemStartGameUI* slot = BuyItems_[i].Get();
        if (slot == nullptr) continue;
        // With 3 slots and 2 packs, slots 0 and 1 are filled and slot 2 is hidden; packs past the
        // last slot are not shown.
        const bool shown = i < info.Cost.size();
        slot->gameObject().SetActive(shown);
        // back is copied, not moved, because the next slot needs it too.
        if (shown) slot->SetData(info.Icon, info.Cost[i], index, info.Name, back, false);
    }
}

}  // namespace game
