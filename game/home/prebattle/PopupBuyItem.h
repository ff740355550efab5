#pragma once
// The buy popup of a start item: its name, picture and description, and one BuyItemStartGameUI
// per pack it is sold in (the slots past the last pack are hidden). The exit button closes it.
//
//     popup.gameObject().SetActive(true);
//     popup.LoadDataBuy(item, index, [&](int pack, const std::string& name) { Buy(pack, name); });
//
// Template fields: BuyItems (the pack slots), Main (image), Description, MainName (texts),
// _btnExit (button).
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/framework/widgets/ButtonAnimation.h"
#include "game/data/economy/StartItemInfo.h"
#include "engine/ui/UiForward.h"
#include "game/home/prebattle/BuyItemStartGameUI.h"

#include <vector>

namespace game {

class PopupBuyItem : public engine::Component {
public:
    // Deactivates the popup.
    void OnBtnExitClick();
    // Shows the item: its name, description and picture (native size, scale 1.4), and its
    // packs in the first slots, each slot filled with its pack, `index` and `back`.
    void LoadDataBuy(const StartItemInfo& info, int index, BuyItemStartGameUI::BackAction back);

    const std::vector<engine::Ref<BuyItemStartGameUI>>& buyItems() const { return BuyItems_; }

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("BuyItems", BuyItems_);
        visit("Main", Main_);
        visit("Description", Description_);
        visit("MainName", MainName_);
        visit("_btnExit", btnExit_);
    }

protected:
    void Start() override;

private:
    std::vector<engine::Ref<BuyItemStartGameUI>> BuyItems_;
    engine::Ref<engine::Image> Main_;
    engine::Ref<engine::Text> Description_;
    engine::Ref<engine::Text> MainName_;
    engine::Ref<ButtonAnimation> btnExit_;
};

}  // namespace game
