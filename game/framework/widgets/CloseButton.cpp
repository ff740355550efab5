/*
 * Finds its frame and button in Awake, listens for clicks from Start until OnDestroy, and hides
 * the frame on each click.
 */
#include "game/framework/widgets/CloseButton.h"

#include "engine/core/Transform.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/framework/helpers/UiPath.h"

namespace game {

Frame* CloseButton::frame() const { return frame_.Get(); }

void CloseButton::OnClicked() {
    if (Frame* f = frame_.Get()) f->Hide({}, false);
}

void CloseButton::Awake() {
    // Starts at the parent, so a Frame on this same object is not considered. A frame already set
    // skips the search.
    for (engine::Transform* t = transform().parent(); !frame_ && t != nullptr; t = t->parent()) {
        frame_ = t->gameObject().GetComponent<Frame>();
    }
    button_ = GetComponent<ButtonBase>();
}

void CloseButton::Start() {
    if (ButtonBase* button = button_.Get()) button->AddListener(this, &CloseButton::OnClicked);
}

void CloseButton::OnDestroy() {
    if (ButtonBase* button = button_.Get()) button->RemoveListener(this, &CloseButton::OnClicked);
}

}  // namespace game
