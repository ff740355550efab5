/*
 * Runs the battle's pause page. Showing it pauses the match; ButtonResume lifts the pause and
 * hides the page, while ButtonHome leaves the match, asking first in endless. The sliders are set
 * up once in OnInitialize, and the sensitivity one writes straight into the player's data.
 */
#include "game/match/screens/PausePanel.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/console/Logs.h"
#include "game/home/settings/SettingPopup.h"
#include "game/match/ManagerGame.h"
#include "game/match/screens/EndScreens.h"
#include "game/services/audio/SFX.h"
#include "game/services/audio/SFXInGame.h"
#include "game/services/audio/SoundToggles.h"

#include <algorithm>

namespace game {

void PausePanel::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (btnHome_) btnHome_->AddListener(this, &PausePanel::ButtonHome);
    if (btnResume_) btnResume_->AddListener(this, &PausePanel::ButtonResume);
    SoundToggles::Bind(sliderMusic_.Get(), sliderSound_.Get(), sliderVibration_.Get());
    engine::Ref<PausePanel> self(*this);
    if (engine::Slider* slider = sliderSensitive_.Get()) {
        // A stored value out of range is shown at the nearest limit. It is set silently and before
        // the listener is added, so opening the page does not write the clamped value back.
        if (ManagerData* data = ManagerData::Instance())
            slider->SetValueWithoutNotify(
                std::clamp(data->playerInfo.sensitive, SettingPopup::kSensitiveMin, SettingPopup::kSensitiveMax));
        slider->onValueChanged().AddListener([self](float value) {
            // The listener holds a Ref rather than a bare pointer and does nothing once the page
            // is gone.
            if (PausePanel* page = self.Get()) page->SensitiveChanged(value);
        }, *this);
    }
}

void PausePanel::OnChangeMusic(bool isON) {
    if (SFX* sfx = SFX::Instance()) sfx->SetBackgroundMusicEnable(isON);
}

void PausePanel::OnChangeSound(bool isOn) {
    if (SFX* sfx = SFX::Instance()) sfx->SetSoundEffectEnable(isOn);
}

void PausePanel::OnChangeVibration(bool isOn) {
    if (SFX* sfx = SFX::Instance()) sfx->SetVibrateEnable(isOn);
}

void PausePanel::SensitiveChanged(float value) {
    if (ManagerData* data = ManagerData::Instance())
        data->playerInfo.sensitive = std::clamp(value, SettingPopup::kSensitiveMin, SettingPopup::kSensitiveMax);
}

void PausePanel::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    if (ManagerGame* match = ManagerGame::Instance()) match->PauseGame(true);
}

void PausePanel::SetText(const std::string& text) {
    if (txtLevel_) txtLevel_->SetText(text);
}

void PausePanel::ButtonResume() {
    if (SFXInGame* sfx = SFXInGame::Instance()) sfx->PlaySound(0);
    // Undoes the pause from OnShow; hiding the page alone would not resume the match here.
    if (ManagerGame* match = ManagerGame::Instance()) match->PauseGame(false);
    Hide();
}

void PausePanel::ButtonHome() {
    if (SFXInGame* sfx = SFXInGame::Instance()) sfx->PlaySound(0);
    ManagerGame* match = ManagerGame::Instance();
    // A missing match also takes the direct way, where OnHome returns without doing anything.
    if (match == nullptr || match->idGameType != EnumDefine::IDGameType::Endless) {
        OnHome();
        return;
    }
    engine::Ref<PausePanel> self(*this);
    // The handler runs only after the dialog has closed, so the page is looked up again through
    // the Ref.
    const bool asked = EndScreens::ShowYesOnly(kConfirmTitle, kConfirmContent, engine::Color::Red(), [self] {
        if (PausePanel* page = self.Get()) page->OnHome();
    });
    // Without a dialog the handler would never run and the Home button would seem dead, so the
    // page leaves unasked.
    if (!asked) OnHome();
}

void PausePanel::OnHome() {
    ManagerGame* match = ManagerGame::Instance();
    if (match == nullptr) return;
    // Read before BackHome, while the match is still in its battle state.
    const bool firstBattle = match->GetIDTutorial() == EnumDefine::IDTutorial::Ingame;
    // Endless returns to page 6, the same as its defeat exits; the other game types, boss battles
    // included, go to page 0.
    match->BackHome(match->idGameType == EnumDefine::IDGameType::Endless ? 6 : 0);
    ManagerData* data = ManagerData::Instance();
    // Leaving the first battle from here still moves the tutorial on by a step, provided the save
    // data is loaded.
    if (firstBattle && data != nullptr && data->dataSave != nullptr) data->dataSave->TutorialDatastage().UpTutorial();
}

}  // namespace game
