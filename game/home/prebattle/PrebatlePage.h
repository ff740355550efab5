#pragma once
// The page between the campaign map and a campaign battle: "LEVEL {0}", the difficulty modes
// with their locks, the rewards of the chosen mode, the booster picker and the play button,
// labelled with the mode's energy cost. Play checks and spends that energy and the picked
// boosters, sets up the match, counts a play-campaign step and loads the battle scene.
//
// Template fields: those of Frame, txtLevel, btnBack, btnPlay, modePlayPanel, rewardsPanel,
// boostersPanel.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/data/economy/RewardsData.h"
#include "game/data/views/RewardsPanel.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "engine/ui/UiForward.h"
#include "game/home/prebattle/BoostersPanel.h"
#include "game/home/prebattle/ModePlayPanel.h"

#include <string>
#include <string_view>

namespace game {

class PrebatlePage : public Frame {
public:
    static constexpr std::string_view location = "PrebatlePage";
    // The play button's label for an energy cost.
    static std::string PlayLabel(int energy);

    void ShowLevel(int level);
    void OnSelectMode();
    void ButtonPlay();
    void ButtonBack();
    void AppearButtonStart();
    void DisappearButtonStart();

    int level() const { return level_; }
    const RewardsData& curRewards() const { return curRewards_; }
    ButtonBase* btnPlay() const { return btnPlay_.Get(); }
    ModePlayPanel* modePlayPanel() const { return modePlayPanel_.Get(); }
    BoostersPanel* boostersPanel() const { return boostersPanel_.Get(); }

    ZX_COMPONENT_FIELDS(Frame, txtLevel_, btnBack_, btnPlay_, modePlayPanel_, rewardsPanel_, boostersPanel_)

    ZX_FRAME_LIFECYCLE()
    Frame* OnBack() override;

private:
    int level_ = 0;
    RewardsData curRewards_;
    engine::Ref<engine::Text> txtLevel_;
    engine::Ref<ButtonBase> btnBack_;
    engine::Ref<ButtonBase> btnPlay_;
    engine::Ref<ModePlayPanel> modePlayPanel_;
    engine::Ref<RewardsPanel> rewardsPanel_;
    engine::Ref<BoostersPanel> boostersPanel_;
};

}  // namespace game
