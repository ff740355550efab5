#pragma once
// The endless page: the player's endless rank with its icon and rewards, the best score and
// rounds, the next rank and the rounds it needs, a red dot while a rank reward can be claimed,
// the booster picker and START (10 energy). Each show grants, once each, the round rewards
// whose rounds the player has reached; a claim of the next rank grants its rewards. Both are
// granted as they are marked claimed, and the receipt only shows what was added.
//
// Template fields: those of Frame, imgRank, imgNextRank, txtRankName, txtNextRankName,
// txtScore, txtRound, txtRequire, rewardsPanel, boostersPanel, endlessRewardsPanel, btnStart, btnRewards,
// btnNextRank, uNotiRewards.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/data/economy/RewardsData.h"
#include "game/data/views/RewardsPanel.h"
#include "game/framework/pages/Panel.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "engine/ui/UiForward.h"
#include "game/home/prebattle/BoostersPanel.h"

#include <string_view>

namespace game {

class EndlessRankDatastageBase;
class EndlessRoundsDatastageBase;
class ItemsDatastageSave;
struct EndlessDatastageSave;

class EndlessPage : public Frame {
public:
    static constexpr std::string_view location = "endlesspage";
    static constexpr int kEnergy = 10;

    // Marks claimed and grants every unclaimed round reward within the best rounds, in table
    // order; returns what was granted (empty: nothing was due).
    static RewardsData GrantRoundRewards(ItemsDatastageSave& save, const EndlessRoundsDatastageBase& rounds);
    // The first unclaimed rank row within the best rounds, or -1.
    static int ClaimableRank(EndlessDatastageSave& endless, const EndlessRankDatastageBase& ranks);

    void UpdateView();
    void GetRewardsRounds();
    bool CheckRewardsRank() const;
    void ButtonStart();
    void ButtonBack();
    void ButtonRewards();
    void ButtonNextRank();

    ZX_COMPONENT_FIELDS(Frame, imgRank_, imgNextRank_, txtRankName_, txtNextRankName_, txtScore_, txtRound_,
                        txtRequire_, rewardsPanel_, boostersPanel_, endlessRewardsPanel_, btnStart_, btnRewards_,
                        btnNextRank_, uNotiRewards_)

    ZX_FRAME_LIFECYCLE()

private:
    engine::Ref<engine::Image> imgRank_;
    engine::Ref<engine::Image> imgNextRank_;
    engine::Ref<engine::Text> txtRankName_;
    engine::Ref<engine::Text> txtNextRankName_;
    engine::Ref<engine::Text> txtScore_;
    engine::Ref<engine::Text> txtRound_;
    engine::Ref<engine::Text> txtRequire_;
    engine::Ref<RewardsPanel> rewardsPanel_;
    engine::Ref<BoostersPanel> boostersPanel_;
    engine::Ref<Panel> endlessRewardsPanel_;  // the endless rewards panel
    engine::Ref<ButtonBase> btnStart_;
    engine::Ref<ButtonBase> btnRewards_;
    engine::Ref<ButtonBase> btnNextRank_;
    engine::Ref<engine::SceneObject> uNotiRewards_;
};

}  // namespace game
