#pragma once
// The boss-battle page: "LEVEL {0}", a large picture of the current boss with its name and
// rewards, a progress bar of the boss battles, the booster picker and a start button that
// reads the boss progress: playable (10 energy), locked behind a campaign level ("LOCK",
// "YOU NEED TO PASS LEVEL {0}"), or all beaten ("MAX", "YOU OVERCAME IT ALL").
//
// The current boss is the row at position levelUnLock of the leading rows with id up to
// levelUnLock; with no such row the page shows no picture, "MAX" and "YOU OVERCAME IT ALL",
// and the start button stays disabled.
//
// Template fields: BossBattlePage: those of Frame, txtLevelGame, rectBigBossRender,
// txtNameBoss, BossBattleBar, rewardsPanel, boostersPanel, btnStart, txtNoti.
// BossBattleBar: content, prefPart (template path). BossBattleBarPart: arrow, passing,
// smallRender, positionRender.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "game/data/bosses/BossBattleBase.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/bosses/LevelUnLockBoss.h"
#include "game/data/views/RewardsPanel.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "engine/ui/UiForward.h"
#include "game/home/prebattle/BoostersPanel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class BossBattleDatastageBase;
class PlayerInfo;

class BossBattleBarPart : public engine::Component {
public:
    void Show(int v, bool enableBlue);
    void SetBoss(const BossBattleBase& boss) { bossData_ = boss; }
    bool HasBoss() const { return hasBoss_; }
    void MarkBoss() { hasBoss_ = true; }

    ZX_COMPONENT_FIELDS(engine::Component, arrow_, passing_, smallRender_, positionRender_)

private:
    engine::Ref<engine::SceneObject> arrow_;
    engine::Ref<engine::SceneObject> passing_;
    engine::Ref<engine::SceneObject> smallRender_;
    engine::Ref<engine::RectTransform> positionRender_;
    engine::Ref<engine::SceneObject> render_;
    BossBattleBase bossData_;
    bool hasBoss_ = false;
};

class BossBattleBar : public engine::Component {
public:
    BossBattleBar* Init(const LevelUnLockBoss& progress, const std::vector<BossBattleBase>& bosses);
    void Show();

    ZX_COMPONENT_FIELDS(engine::Component, content_, prefPart_)

private:
    engine::Ref<engine::RectTransform> content_;
    std::string prefPart_;
    std::vector<engine::Ref<BossBattleBarPart>> lstBossBattleBarPart_;
    LevelUnLockBoss lvlUnLockBoss_;
    std::vector<BossBattleBase> lstBossBattle_;
};

class BossBattlePage : public Frame {
public:
    static constexpr std::string_view location = "BossBattlePage";
    static constexpr int kEnergy = 10;

    // What the start button and the notice show.
    struct StartView {
        bool enabled = false;
        std::string label;
        std::string sprite;
        bool notiShown = false;
        std::string noti;
    };
    static StartView StartViewOf(EnumDefine::StatusNormal status, const BossBattleBase* endBoss,
                                 const std::string& sprYellow, const std::string& sprGrey);
    // The show's status update: Sleep may become Active; Finish moves on to the next boss.
    static void UpdateStatus(PlayerInfo& player, const BossBattleDatastageBase& bosses);
    // The current boss: the row at position levelUnLock of the rows with id up to it.
    static std::optional<BossBattleBase> EndBossOf(const LevelUnLockBoss& progress, const BossBattleDatastageBase& bosses);

    bool CheckEnoughEnegry() const;
    void ButtonPlay();
    void OnPlay();
    void ButtonBack();
    const std::optional<BossBattleBase>& endBoss() const { return endBoss_; }

    ZX_COMPONENT_FIELDS(Frame, txtLevelGame_, rectBigBossRender_, txtNameBoss_, BossBattleBar_, rewardsPanel_,
                        boostersPanel_, btnStart_, txtNoti_)

    ZX_FRAME_LIFECYCLE()

private:
    void ShowPicture();

    engine::Ref<engine::Text> txtLevelGame_;
    engine::Ref<engine::RectTransform> rectBigBossRender_;
    engine::Ref<engine::Text> txtNameBoss_;
    engine::Ref<BossBattleBar> BossBattleBar_;
    engine::Ref<RewardsPanel> rewardsPanel_;
    engine::Ref<BoostersPanel> boostersPanel_;
    engine::Ref<ButtonBase> btnStart_;
    engine::Ref<engine::Text> txtNoti_;
    std::optional<BossBattleBase> endBoss_;
    engine::Ref<engine::SceneObject> bigBossRender_;
    LevelUnLockBoss lvlUnLockBoss_;
};

}  // namespace game
