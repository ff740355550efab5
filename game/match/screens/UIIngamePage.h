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
// Template fields: those of Frame, btnPause (button), txtScore, txtWave (texts), rectWave
// (banner), warningPanel (object shown for the boss warning), moveTutorial (button of the
// movement hand; all child paths), bossHpBar (the boss bar, an HpBarManager).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/task/TaskHandle.h"
#include "game/framework/ButtonBase.h"
#include "game/framework/Frame.h"
#include "game/match/screens/HpBarManager.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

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

    // The battle stack's overlay page, or nullptr when the scene has none.
    static UIIngamePage* Current();

    void SetScore(const std::string& content);
    void ButtonPause();
    void ShowNotifyWave(std::string_view str);
    // The end-of-wave notice's length in seconds (0: this layout shows none).
    float ShowNotifyEndWave() { return 0.0f; }
    void ShowNotifyWarning();
    HpBarManager* GetHpBarManager() const { return bossHpBar_.Get(); }
    void AppearMoveTutorial();
    void ButtonMoveTutoria();
    Frame* OnBack() override { return this; }

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Frame::ZxVisitComponentFields(visit);
        visit("btnPause", btnPause_);
        visit("txtScore", txtScore_);
        visit("txtWave", txtWave_);
        visit("rectWave", rectWave_);
        visit("warningPanel", warningPanel_);
        visit("moveTutorial", moveTutorial_);
        visit("bossHpBar", bossHpBar_);
    }

protected:
    void OnInitialize(HUD* hud) override;

private:
    engine::Task HideWarning();

    engine::Ref<ButtonBase> btnPause_, moveTutorial_;
    engine::Ref<engine::Text> txtScore_, txtWave_;
    engine::Ref<engine::RectTransform> rectWave_, warningPanel_;
    engine::Ref<HpBarManager> bossHpBar_;
    engine::TaskHandle warningWait_;
};

}  // namespace game
