/*
 * Passes a fill fraction on to a referenced Image; Awake looks for one on its own object only when
 * none was assigned earlier, and without an image SetFill does nothing.
 */
#include "game/framework/timers/CountDownCircle.h"

#include "engine/ui/Image.h"
#include "game/framework/helpers/UiPath.h"

namespace game {

void CountDownCircle::SetFill(float percent) {
    if (engine::Image* image = fillAmount_.Get()) image->SetFillAmount(percent);
}

engine::Image* CountDownCircle::fillAmount() const { return fillAmount_.Get(); }
void CountDownCircle::SetImage(engine::Image* image) { fillAmount_ = image; }

void CountDownCircle::Awake() {
    if (!fillAmount_) fillAmount_ = GetComponent<engine::Image>();
}

}  // namespace game
