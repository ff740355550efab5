/*
 * Displays rewards that the caller has already granted, and offers nothing but closing. Show looks
 * for the popup stack in the current world, opens the page and fills its panel; the close button
 * and the back action both end in ButtonClose.
 */
#include "game/home/dialogs/RewardsReceipt.h"

#include "game/data/economy/RewardsData.h"
#include "game/data/views/RewardsPanel.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/home/routing/HomeServices.h"

#include "engine/core/World.h"

namespace game {

RewardsReceipt* RewardsReceipt::Show(const RewardsData& granted, std::string_view location) {
    engine::World* world = engine::World::TryCurrent();
    HUDPopup* popups = world != nullptr ? world->FindObjectOfType<HUDPopup>() : nullptr;
    RewardsReceipt* receipt = popups != nullptr ? popups->Show<RewardsReceipt>() : nullptr;
    if (receipt == nullptr) return nullptr;
    if (RewardsPanel* panel = receipt->rewardsPanel_.Get()) panel->ShowRewards(granted, location, false, false);
    return receipt;
}

void RewardsReceipt::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (RewardsPanel* panel = rewardsPanel_.Get()) panel->Initialize(3);
    if (ButtonBase* close = btnClose_.Get()) close->AddListener(this, &RewardsReceipt::ButtonClose);
}

// Back counts as a press of the close button, so it gives the same click and hides the page.
Frame* RewardsReceipt::OnBack() {
    ButtonClose();
    return this;
}

void RewardsReceipt::ButtonClose() {
    HomeServices::Click();
    Hide();
}

}  // namespace game
