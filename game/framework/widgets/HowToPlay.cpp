/*
 * Pulses an object's scale to draw attention to it, on a canvas added by Initialize. SetScale
 * stores the settings and starts the pulse, RunTutorial starts it from stored settings, and Remove
 * stops it and takes the canvas away.
 */
#include "game/framework/widgets/HowToPlay.h"

#include "engine/tween/TweenShortcuts.h"
#include "game/framework/helpers/GameHelper.h"

namespace game {

HowToPlay* HowToPlay::Initialize(int bonusSorting) {
    GameHelper::AddCanvas(gameObject(), bonusSorting);
    return this;
}

void HowToPlay::SetScale(bool loop, float seconds, float ratio, int count) {
    Store(false, loop, seconds, ratio, count);
    DoScale();
}

void HowToPlay::Store(bool dispatch, bool loop, float seconds, float ratio, int count) {
    isDispatch = dispatch;
    isLoop = loop;
    durration = seconds;
    scaleRatio = ratio;
    loops = count;
    howtoType = HowToType::Scale;
    // The pulse starts from and returns to this scale, so call Store while the object is at rest.
    scaleDefault = transform().localScale();
}

void HowToPlay::ListenToRecord() { GameHelper::AddGraphicRaycaster(gameObject()); }

void HowToPlay::DoScale() {
    // A pulse that is still playing is left alone, so a repeated call does not stack a second
    // tween.
    if (howtoType != HowToType::Scale || tweenHTP_.IsPlaying()) return;
    engine::Ref<HowToPlay> self(this);
    tweenHTP_ = engine::DOScale(transform(), scaleDefault * scaleRatio, durration)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(isLoop ? -1 : loops, engine::LoopType::Yoyo)
                    .OnComplete([self] {
                        // With Yoyo an odd count ends enlarged: ratio 1.2 and 3 loops go 1 to 1.2,
                        // to 1, to 1.2. This last tween brings the object back to scaleDefault.
                        if (HowToPlay* h = self.Get()) engine::DOScale(h->transform(), h->scaleDefault, h->durration);
                    });
}

void HowToPlay::RunTutorial() {
    if (howtoType == HowToType::Scale) DoScale();
}

void HowToPlay::Remove() {
    tweenHTP_.Kill(false);
    // Only a dispatching pulse drops the raycaster and its listener; SetScale stores isDispatch as
    // false.
    if (isDispatch) {
        GameHelper::RemoveGraphicRaycaster(gameObject());
        if (unlisten_) unlisten_();
        // Cleared so that a second Remove does not call it again.
        unlisten_ = nullptr;
    }
    GameHelper::RemoveCanvas(gameObject());
}

}  // namespace game
