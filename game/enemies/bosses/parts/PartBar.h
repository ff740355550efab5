#pragma once
// Shows or hides the small HP bar of a boss part (a gun, a claw). Shown, it starts full, with its
// slow bar full as well (the bar is set while hidden, so nothing slides in).
#include "engine/core/SceneObject.h"
#include "game/enemies/bodies/HpBarInGame.h"

namespace game {

inline void ShowPartBar(HpBarInGame* bar, bool show) {
    if (bar == nullptr) return;
    bar->gameObject().SetActive(false);
    if (!show) return;
    bar->SetSize(1.0f);
    bar->gameObject().SetActive(true);
}

}  // namespace game
