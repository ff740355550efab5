/*
 * Advances curA each frame and maps it to the image's alpha through the chosen loop type.
 */
#include "game/framework/widgets/FlashBase.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiJson.h"
#include "game/framework/helpers/Extention.h"
#include "game/framework/helpers/UiPath.h"

namespace game {

engine::Image* FlashBase::image() const { return image_.Get(); }
void FlashBase::SetImage(engine::Image* image) { image_ = image; }

void FlashBase::Step(float dt) {
    engine::Image* img = image_.Get();
    if (img == nullptr) return;
    // Rereads the colour each frame, so a tint set elsewhere survives and only alpha is replaced.
    curColor_ = img->color();
    // curA itself is not wrapped or clamped; only the mapped value reaches the image.
    curA += changeA * dt;
    curColor_.a = Extention::GetValueByLoop(curA, typeLoop, 1.0f, 0.0f);
    img->SetColor(curColor_);
}

void FlashBase::Awake() {
    if (!image_) image_ = GetComponent<engine::Image>();
}

void FlashBase::Update() { Step(time().deltaTime()); }

}  // namespace game
