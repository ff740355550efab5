#pragma once
// RewardsPage: the claim popup: a reward panel showing a list rolled for claiming and a claim
// button that grants exactly what is shown, once, and hides the popup. A second tap while the
// popup hides grants nothing; the next ShowRewards arms the button again.
//
//     page.Show();                                              // the caller opens the popup
//     page.ShowRewards(chest.rewards, "ChestPage", false);      // rolled, shown, kept to claim
//
// Template fields: rewardsPanel (child path of the panel), btnClaim (child path of the button).
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/data/views/RewardsPanel.h"
#include "game/framework/pages/Frame.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace game {

class RewardsData;

class RewardsPage : public Frame {
public:
    void ShowRewards(const RewardsData& rewards, std::string_view location, bool isGamePlay);
    // The panel's ClaimRewards and then Hide, the first time after each ShowRewards.
    void ButtonClaim();


    // The panel (the page's own when no path is given) and the claim button.
    RewardsPanel* rewardsPanel() const;
    engine::Button* btnClaim() const { return btnClaim_.Get(); }

    ZX_COMPONENT_FIELDS(Frame, rewardsPanel_, btnClaim_)

protected:
    void Awake() override;
    void WireButtons();

private:
    engine::Ref<RewardsPanel> rewardsPanel_;
    engine::Ref<engine::Button> btnClaim_;
    bool claimed_ = true;  // nothing to claim before the first ShowRewards
};

}  // namespace game
