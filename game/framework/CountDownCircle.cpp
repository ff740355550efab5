/*
 * Drives the fill amount of one image. Awake looks the image up by the loaded path, so Load has to
 * run first.
 */
#include "game/framework/CountDownCircle.h"

#include "engine/ui/Image.h"
#include "game/framework/UiPath.h"

namespace game {

void CountDownCircle::SetFill(float percent) {
    if (engine::Image* image = fillAmount_.Get()) image->SetFillAmount(percent);
}

engine::Image* CountDownCircle::fillAmount() const { return fillAmount_.Get(); }
void CountDownCircle::SetImage(engine::Image* image) { fillAmount_ = image; }

void CountDownCircle::Load(const nlohmann::json& fields) { UiPath::Read(fields, "fillAmount", path_, "CountDownCircle"); }

void CountDownCircle::Awake() {
    if (path_) fillAmount_ = UiPath::Get<engine::Image>(*this, path_, "CountDownCircle", "fillAmount");
    // Falls back to the image on this object when no path was given or the path found nothing.
    if (!fillAmount_) fillAmount_ = GetComponent<engine::Image>();
}

}  // namespace game
