/*
 * Shows rewards on a page and claims them through its panel when the claim button is pressed.
 * ShowRewards opens a new round by clearing claimed_, and ButtonClaim closes it.
 */
#include "game/data/views/RewardsPage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiJson.h"
#include "game/data/views/RewardsPanel.h"

#include <nlohmann/json.hpp>

namespace game {

RewardsPanel* RewardsPage::rewardsPanel() const {
    // Without an authored reference, the panel is looked for on the page's own object.
    return rewardsPanel_ ? rewardsPanel_.Get() : gameObject().GetComponent<RewardsPanel>();
}

void RewardsPage::Awake() {
    Frame::Awake();
    WireButtons();
}

void RewardsPage::WireButtons() {
    if (engine::Button* button = btnClaim()) button->onClick().AddListener([this] { ButtonClaim(); }, *this);
    else engine::Log::Error("[RewardsPage] {}: no claim button (btnClaim)", gameObject().name());
}

void RewardsPage::ShowRewards(const RewardsData& rewards, std::string_view location, bool isGamePlay) {
    RewardsPanel* panel = rewardsPanel();
    if (panel == nullptr) {
        engine::Log::Error("[RewardsPage] {}: no reward panel (rewardsPanel)", gameObject().name());
        return;
    }
    panel->ShowRewards(rewards, location, true, isGamePlay);
    // Cleared only after the panel has the new rewards; the early return above leaves the flag
    // alone.
    claimed_ = false;
}

void RewardsPage::ButtonClaim() {
    if (claimed_) return;
    // Set before claiming and hiding, so another click while the page closes cannot claim the same
    // rewards twice.
    claimed_ = true;
    if (RewardsPanel* panel = rewardsPanel()) panel->ClaimRewards();
    Hide();
}

}  // namespace game
