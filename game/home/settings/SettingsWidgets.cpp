/*
 * Ties a slider to the sensitivity in GameConfig and lights or dims a move button by comparing its
 * own type with GameConfig::MoveMode. The slider is filled without notifying and writes back only
 * through its listener, so a refresh never stores anything.
 */
#include "game/home/settings/SettingsWidgets.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/data/saves/GameConfig.h"
#include "game/framework/events/GameEvent.h"

namespace game {

void SensitiveScript::Awake() {
    if (_slider.Get() == nullptr) _slider = gameObject().GetComponent<engine::Slider>();
    engine::Slider* slider = _slider.Get();
    if (slider == nullptr) return;
    // The range comes before the value, so the stored value meets the final limits. The listener
    // comes last, so neither of these two steps can reach SetSensitive.
    slider->SetRange(kMin, kMax);
    slider->SetValueWithoutNotify(GameConfig::Sensitive());
    slider->onValueChanged().AddListener([](float value) { GameConfig::SetSensitive(value); }, gameObject());
}

void SensitiveScript::OnEnable() {
    if (engine::Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(GameConfig::Sensitive());
}

bool ButtonMove::IsActive() const {
    // A MoveMode other than 0 or 1 leaves both kinds of button inactive.
    return buttonMove_ == ButtonMoveType::Offset ? GameConfig::MoveMode == 1 : GameConfig::MoveMode == 0;
}

void ButtonMove::UpDateState() {
    const bool active = IsActive();
    if (transform().childCount() > 0) transform().GetChild(0).gameObject().SetActive(active);
    FadeBtn(active);
}

void ButtonMove::FadeBtn(bool active) {
    engine::Image* image = gameObject().GetComponent<engine::Image>();
    if (image == nullptr) return;
    engine::Color color = image->color();
    // Only alpha is replaced; the authored red, green and blue survive repeated switching.
    color.a = active ? 1.0f : kDimmedAlpha;
    image->SetColor(color);
}

void ButtonMove::OnDestroy() { GameEvent::OnMoveModeChanged().Remove(this, &ButtonMove::UpDateState); }

}  // namespace game
