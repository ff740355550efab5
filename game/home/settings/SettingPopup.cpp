/*
 * Connects the settings controls once, when the page is initialized, and re-reads the player
 * profile on each show so the mode mark and the sensitivity slider match what is stored. Edits
 * travel the other way at once: a click or a slide writes into the PlayerInfo that HomeServices
 * hands out, with no confirm step. The close button and the back key both end in ButtonBack.
 */
#include "game/home/settings/SettingPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/widgets/SliderChangeOnOff.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/services/audio/SFX.h"
#include "game/services/audio/SoundToggles.h"

#include <algorithm>

namespace game {

void SettingPopup::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    if (ButtonBase* b = btnClose_.Get()) b->AddListener(this, &SettingPopup::ClickClose);
    if (ButtonBase* b = btnModeDiff_.Get()) b->AddListener(this, &SettingPopup::ClickChangeModeDiff);
    if (ButtonBase* b = btnModeMove_.Get()) b->AddListener(this, &SettingPopup::ClickChangeModeToTarget);
    SoundToggles::Bind(sliderMusic_.Get(), sliderSound_.Get(), sliderVibration_.Get());
    // The callback holds a Ref and asks it again on each change instead of capturing a raw this,
    // so it does nothing once the Ref no longer yields the page.
    engine::Ref<SettingPopup> self(*this);
    if (engine::Slider* slider = sliderSensitive_.Get()) {
        slider->onValueChanged().AddListener([self](float value) {
            if (SettingPopup* page = self.Get()) page->SensitiveChanged(value);
        }, *this);
    }
}

void SettingPopup::OnShow(FrameCallback onCompleted, bool instant) {
    Frame::OnShow(std::move(onCompleted), instant);
    UpdateModeControl();
    UpdateSlider();
    HomeServices::ShowBars();
    HomeServices::ShowProfile();
}

Frame* SettingPopup::OnBack() {
    ButtonBack();
    return this;
}

void SettingPopup::MarkMode(ButtonBase* button) {
    engine::RectTransform* mark = select_.Get();
    if (mark == nullptr || button == nullptr) return;
    // Parent first: the sibling order and the anchored position both relate to the new parent, so
    // setting them earlier would place the mark within the old button.
    mark->SetParent(&button->transform(), false);
    mark->SetAsFirstSibling();
    mark->SetAnchoredPosition({0.0f, 0.0f});
}

void SettingPopup::UpdateModeControl() {
    const PlayerInfo* player = HomeServices::Player();
    // Only a stored 0 marks the move button; any other value, and a missing profile, falls to the
    // diff button.
    MarkMode(player != nullptr && player->modeControl == 0 ? btnModeMove_.Get() : btnModeDiff_.Get());
}

void SettingPopup::UpdateSlider() {
    engine::Slider* slider = sliderSensitive_.Get();
    const PlayerInfo* player = HomeServices::Player();
    if (slider == nullptr || player == nullptr) return;
    // Setting without notifying keeps a refresh from running SensitiveChanged and writing back. A
    // stored 2.5 is shown as 2 but stays 2.5 in the profile until the player moves the slider.
    slider->SetValueWithoutNotify(std::clamp(player->sensitive, kSensitiveMin, kSensitiveMax));
}

void SettingPopup::OnChangeMusic(bool on) {
    if (SFX* sfx = SFX::Instance()) sfx->SetBackgroundMusicEnable(on);
}

void SettingPopup::OnChangeSound(bool on) {
    if (SFX* sfx = SFX::Instance()) sfx->SetSoundEffectEnable(on);
}

void SettingPopup::OnChangeVibration(bool on) {
    if (SFX* sfx = SFX::Instance()) sfx->SetVibrateEnable(on);
}

void SettingPopup::SensitiveChanged(float value) {
    // Clamped here as well, so the profile stays in range whatever range the slider was authored
    // with: 0.4 is stored as 1.
    if (PlayerInfo* player = HomeServices::Player()) player->sensitive = std::clamp(value, kSensitiveMin, kSensitiveMax);
}

void SettingPopup::ClickChangeModeDiff() {
    MarkMode(btnModeDiff_.Get());
    if (PlayerInfo* player = HomeServices::Player()) player->modeControl = 1;
}

// The mark moves even without a profile, but then nothing is stored and the next show marks the
// diff button again.
void SettingPopup::ClickChangeModeToTarget() {
    MarkMode(btnModeMove_.Get());
    if (PlayerInfo* player = HomeServices::Player()) player->modeControl = 0;
}

void SettingPopup::ButtonBack() {
    HomeServices::Click(true);
    Hide();
}

void SettingPopup::ClickClose() {
    ButtonBack();
}

}  // namespace game
