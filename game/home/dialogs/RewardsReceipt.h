#pragma once
// The receipt of rewards already granted: the rewards as they were added to the owned items,
// and a button that only closes. Rewards handed out through it are granted before it shows,
// so closing it, pausing or quitting loses nothing.
//
//     RewardsReceipt::Show(granted);      // on the popup stack
//
// Template fields: those of Frame, rewardsPanel, btnClose, txtTitle.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/data/views/RewardsPanel.h"
#include "game/framework/pages/Frame.h"
#include "engine/ui/UiForward.h"

#include <string_view>

namespace game {

class ButtonBase;
class RewardsData;

class RewardsReceipt : public Frame {
public:
    // Shows the receipt on the popup stack; nullptr when there is no popup stack or receipt.
    static RewardsReceipt* Show(const RewardsData& granted, std::string_view location);
    void ButtonClose();

    ZX_COMPONENT_FIELDS(Frame, rewardsPanel_, btnClose_, txtTitle_)

    ZX_FRAME_HOOKS(OnInitialize, OnBack)

private:
    engine::Ref<RewardsPanel> rewardsPanel_;
    engine::Ref<ButtonBase> btnClose_;
    engine::Ref<engine::Text> txtTitle_;
};

}  // namespace game
