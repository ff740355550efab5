#pragma once
// The equip tutorials' pulse on what the player should tap next (the start button, the back
// button, a level of the map, the pick button): the control's hint, drawn above the overlays by
// its sorting bonus, swelling to `ratio` times its size in beats of half a second (endless while
// `loop`, else five) and replayed whenever the tutorial's HowToPlay event is sent.
//
//     TutorialPulse::Start(btnStart_.Get(), 1, 1.2f);
//     TutorialPulse::Stop(btnStart_.Get());
//
// A missing control (nullptr) pulses nothing.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/widgets/HowToPlay.h"

namespace game::TutorialPulse {

inline void Start(engine::Component* control, int bonusSorting, float ratio, bool loop = true) {
    if (control == nullptr) return;
    if (HowToPlay* pulse = GameHelper::AddHowToPlay(&control->gameObject(), bonusSorting)) {
        pulse->SetScale<StructDefine::HowToPlay>(true, loop, 0.5f, ratio, 5);
    }
}

inline void Stop(engine::Component* control) {
    if (control != nullptr) GameHelper::RemoveHowToPlay(&control->gameObject());
}

}  // namespace game::TutorialPulse
