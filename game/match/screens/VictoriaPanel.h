#pragma once
// The victory panel: unlocks the next level or difficulty, shows the match's rewards (coin
// talent applied), advances the first-battle tutorial, and on every way out claims the rewards
// it showed, picks the home page to open and loads the home scene. A rewarded video (a few a
// day) turns the coins into four times as many; Replay plays the level again at once for its
// energy; a tutorial step that has become due hands out its gift first.
//
// Template fields: those of Frame, txtLevelMode, txtRemainRewards (texts), btnX2Rewards,
// btnReplay, btnMap, btnHome, btnNextLevel (buttons), rewardsPanel (all child paths).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/data/economy/PriceData.h"
#include "game/data/economy/RewardsData.h"
#include "game/data/views/RewardsPanel.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace engine {
class Text;
}

namespace game {

class VictoriaPanel : public Frame {
public:
    static constexpr const char* kLocation = "VictoriaPanel";

    void OnVictoria();
    void ButtonX2Rewards();
    void ButtonReplay();
    void ButtonHome();
    void ButtonMap();
    void ButtonNextLevel();
    void OnReplay();
    // The coin bonus was watched / could not be watched.
    void OnComplete();
    void OnFail();

    static constexpr int kCoinBonus = 4;
    // The gift of a tutorial step that is due after a win, and the home page its close opens
    // (nothing for the steps without one).
    struct TutorialGift {
        EnumDefine::IDItem item;
        int pageBackHome;
    };
    static std::optional<TutorialGift> GiftOf(EnumDefine::IDTutorial step);
    // Makes a drone or skill gift owned (nothing for another item, or one already owned).
    static void GrantEquipGift(EnumDefine::IDItem item);

    const RewardsData& curRewards() const { return curRewards_; }
    bool claimed() const { return claimed_; }

    ZX_COMPONENT_FIELDS(Frame, txtLevelMode_, txtRemainRewards_, btnX2Rewards_, btnReplay_, btnMap_, btnHome_,
                        btnNextLevel_, rewardsPanel_)

protected:
    void OnInitialize(HUD* hud) override;

private:
    // Claims the rewards once: the roll the panel showed, else a fresh roll.
    void ClaimOnce();
    void ShowRemain();
    void ShowTutorialGift(EnumDefine::IDTutorial step);
    static void SetShown(ButtonBase* button, bool shown);

    RewardsData curRewards_;
    PriceData x2PriceData_{1, 0.0f};
    bool claimed_ = false;
    engine::Ref<engine::Text> txtLevelMode_, txtRemainRewards_;
    engine::Ref<ButtonBase> btnX2Rewards_, btnReplay_, btnMap_, btnHome_, btnNextLevel_;
    engine::Ref<RewardsPanel> rewardsPanel_;
};

}  // namespace game
