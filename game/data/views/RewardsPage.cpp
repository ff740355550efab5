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
    engine::Transform* child = rewardsPanelPath_.empty() ? &transform() : transform().Find(rewardsPanelPath_);
    return child != nullptr ? child->gameObject().GetComponent<RewardsPanel>() : nullptr;
}

engine::Button* RewardsPage::btnClaim() const {
    engine::Transform* child = btnClaimPath_.empty() ? nullptr : transform().Find(btnClaimPath_);
    return child != nullptr ? child->gameObject().GetComponent<engine::Button>() : nullptr;
}

void RewardsPage::OnInitialize() {
    if (engine::Button* button = btnClaim()) button->onClick().AddListener([this] { ButtonClaim(); }, *this);
    else engine::Log::Error("[RewardsPage] {}: no claim button at '{}'", gameObject().name(), btnClaimPath_);
}

void RewardsPage::ShowRewards(const RewardsData& rewards, std::string_view location, bool isGamePlay) {
    RewardsPanel* panel = rewardsPanel();
    if (panel == nullptr) {
        engine::Log::Error("[RewardsPage] {}: no reward panel at '{}'", gameObject().name(), rewardsPanelPath_);
        return;
    }
    panel->ShowRewards(rewards, location, true, isGamePlay);
    claimed_ = false;
}

void RewardsPage::ButtonClaim() {
    if (claimed_) return;
    claimed_ = true;
    if (RewardsPanel* panel = rewardsPanel()) panel->ClaimRewards();
    Hide();
}

void RewardsPage::Show() { gameObject().SetActive(true); }

void RewardsPage::Hide(std::function<void()> onCompleted) {
    gameObject().SetActive(false);
    if (onCompleted) onCompleted();
}

}  // namespace game
