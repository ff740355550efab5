#pragma once
// RewardsPage: the claim popup: a reward panel showing a list rolled for claiming and a claim
// button that grants exactly what is shown, once, and hides the popup. A second tap while the
// popup hides grants nothing; the next ShowRewards arms the button again.
//
//     page.Show();                                              // the caller opens the popup
//     page.ShowRewards(chest.rewards, "ChestPage", false);      // rolled, shown, kept to claim
//
// Template fields: rewardsPanel (child path of the panel), btnClaim (child path of the button).
// (A plain component until the framework's Frame is merged; it will derive from Frame, whose
// OnInitialize then wires the button and whose Show/Hide slide the popup.)
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
}

namespace game {

class RewardsData;
class RewardsPanel;

class RewardsPage : public engine::Component {
public:
    void ShowRewards(const RewardsData& rewards, std::string_view location, bool isGamePlay);
    // The panel's ClaimRewards and then Hide, the first time after each ShowRewards.
    void ButtonClaim();

    void Show();
    void Hide(std::function<void()> onCompleted = {});

    RewardsPanel* rewardsPanel() const;
    engine::Button* btnClaim() const;

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("rewardsPanel", rewardsPanelPath_);
        visit("btnClaim", btnClaimPath_);
    }

protected:
    void Awake() override { OnInitialize(); }
    virtual void OnInitialize();

private:
    std::string rewardsPanelPath_;
    std::string btnClaimPath_;
    bool claimed_ = true;  // nothing to claim before the first ShowRewards
};

}  // namespace game
