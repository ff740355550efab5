#pragma once
// The page that stays on screen during a battle: the pause button, the score line, the wave
// banner that slides across, the boss warning and the movement hand that holds the first wave
// back until it is touched. The back key does nothing here.
//
//     UIIngamePage* page = UIIngamePage::Current();
//     page->ShowNotifyWave("WAVE 2/5");
//
// Banner and warning run on unscaled time, so they finish while the game is paused.
//
// The end-of-wave notice is a skeleton: a uniformly chosen animation of `listNotifyEndWave`
// plays once, and 5 s after it ends the notice shrinks away; the wave manager waits for its
// length before the next wave.
//
// Template fields: those of Frame, btnPause (button), txtScore, txtWave (texts), rectWave
// (banner), warningPanel (the boss warning, a WarningPanel), moveTutorial (button of the
// movement hand), bossHpBar (the boss bar, an HpBarManager), tfNotify (the notice's
// rectangle), skeNotify (its SkeletonGraphic), listNotifyEndWave (animation names), shipInfo
// (the level indicator, an IngameShipInfo; all references child paths).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/fx/components/SkeletonGraphic.h"
#include "engine/task/TaskHandle.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/data/core/StructDefine.h"
#include "game/match/screens/HpBarManager.h"
#include "game/match/screens/IngameShipInfo.h"
#include "game/match/screens/WarningPanel.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RectTransform;
class Task;
class Text;
}  // namespace engine

namespace game {

class UIIngamePage : public Frame {
public:
    // Banner timings in seconds: slide in, hold, slide out.
    static constexpr float kWaveIn = 1.0f;
    static constexpr float kWaveHold = 0.2f;
    static constexpr float kWaveOut = 0.6f;
    static constexpr float kWarningTime = 2.0f;
    static constexpr float kReferenceWidth = 1080.0f;
    // How far beside the screen the wave banner rests, however wide the window.
    float WaveBannerTravel() const;

    // The battle stack's overlay page, or nullptr when the scene has none.
    static UIIngamePage* Current();

    void SetScore(const std::string& content);
    void ButtonPause();
    void ShowNotifyWave(std::string_view str);
    static constexpr float kNotifyLinger = 5.0f;

    // Plays an end-of-wave notice; its length in seconds (0, nothing shown, without one).
    float ShowNotifyEndWave();
    bool NotifyShown() const;
    void ShowNotifyWarning();
    HpBarManager* GetHpBarManager() const { return bossHpBar_.Get(); }
    void AppearMoveTutorial();
    void ButtonMoveTutoria();
    // The ship's level and the power effect of a ship: the overlay shows neither (the level
    // indicator and the super frame follow the ship's events instead).
    void SetLevelShip(int) {}
    void ShowEffectPower(int, float) {}
    Frame* OnBack() override { return this; }

    ZX_COMPONENT_FIELDS(Frame, btnPause_, txtScore_, txtWave_, rectWave_, warningPanel_, moveTutorial_, bossHpBar_,
                        tfNotify_, skeNotify_, listNotifyEndWave_, shipInfo_)

protected:
    void OnInitialize(HUD* hud) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task HideNotify(float seconds);
    void OnPlayerInit(const StructDefine::PlayerInit& value);
    void OnChangeLevel(const StructDefine::ChangeLevelAttack& value);

    engine::Ref<ButtonBase> btnPause_, moveTutorial_;
    engine::Ref<engine::Text> txtScore_, txtWave_;
    engine::Ref<engine::RectTransform> rectWave_, tfNotify_;
    engine::Ref<WarningPanel> warningPanel_;
    engine::Ref<HpBarManager> bossHpBar_;
    engine::Ref<engine::SkeletonGraphic> skeNotify_;
    std::vector<std::string> listNotifyEndWave_;
    engine::Ref<IngameShipInfo> shipInfo_;
    engine::TaskHandle notifyWait_;
    bool listening_ = false;
};

}  // namespace game
