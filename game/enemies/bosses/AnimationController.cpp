/*
 * Plays, queues and tints boss skeletons through a few static helpers that accept a null skeleton,
 * so the public methods need no checks of their own. A flash is a pair: a timer tween that says
 * how long it lasts and a task that blinks while that tween is alive. Init and OnDisable stop
 * both, and Init also restores the white tint. The two-skeleton variant reuses the same helpers
 * with a second skeleton, timer and task.
 */
#include "game/enemies/bosses/AnimationController.h"

#include "engine/core/SceneObject.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/Skeleton.h"
#include "engine/fx/SkeletonData.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/enemies/bosses/BossTimer.h"

namespace game {

using engine::Color;
using engine::SkeletonAnimator;

void AnimationController::Awake() {
    if (!skeleton) skeleton = gameObject().GetComponentInChildren<SkeletonAnimator>(true);
}

void AnimationController::OnDisable() {
    // The tint is left as it is here; a flash cut off halfway gets its white back from the next
    // Init.
    tween.Kill();
    flashTask_.Stop();
}

void AnimationController::StopFlash(engine::Ref<SkeletonAnimator> target, engine::Tween& timer,
                                    engine::TaskHandle& task) {
    timer.Kill();
    // The handles are emptied as well as stopped, so IsFlashing answers false and the next hit can
    // start a flash.
    timer = {};
    task.Stop();
    task = {};
    if (SkeletonAnimator* s = target.Get()) s->SetColor(Color::White());
}

void AnimationController::Init() { StopFlash(skeleton, tween, flashTask_); }

float AnimationController::PlayOn(SkeletonAnimator* target, int track, const std::string& name, bool loop) {
    // The name is looked up first because templates supply it: an unknown one leaves the track
    // playing what it had, and the 0 tells callers there is nothing to wait for.
    if (target == nullptr || name.empty() || target->state().Data().FindAnimation(name) < 0) return 0.0f;
    const auto entry = target->state().SetAnimation(track, name, loop);
    return entry ? entry->AnimationDuration() : 0.0f;
}

void AnimationController::QueueOn(SkeletonAnimator* target, int track, const std::string& name, bool loop,
                                  float delay) {
    if (target == nullptr || name.empty() || target->state().Data().FindAnimation(name) < 0) return;
    target->state().AddAnimation(track, name, loop, delay);
}

engine::Tween AnimationController::TintOn(SkeletonAnimator* target, Color colour, float time) {
    if (target == nullptr) return {};
    // Written as a negated comparison so that a NaN time also sets the colour at once instead of
    // reaching the tween.
    if (!(time > 0.0f)) {
        target->SetColor(colour);
        return {};
    }
    return engine::DOColor(*target, colour, time);
}

float AnimationController::SetIdel() {
    if (idel.empty()) return 0.0f;
    // Clears every track, not just track 0, so that an attack loop on track 1 does not go on
    // playing over the idle.
    if (SkeletonAnimator* s = skeleton.Get()) s->state().ClearTracks();
    return SetAnimation(0, idel, true);
}

float AnimationController::SetAnimation(int tracking, const std::string& animationKey, bool loop) {
    return PlayOn(skeleton.Get(), tracking, animationKey, loop);
}

void AnimationController::AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay) {
    QueueOn(skeleton.Get(), trackIndex, animationName, loop, delay);
}

float AnimationController::Hello() { return hello.empty() ? 0.0f : SetAnimation(0, hello, false); }

engine::Tween AnimationController::SetColor(Color colour, float time) { return TintOn(skeleton.Get(), colour, time); }

void AnimationController::SetSkin(const std::string& key) {
    SkeletonAnimator* s = skeleton.Get();
    if (s == nullptr) return;
    s->skeleton().SetSkin(key);
    // Runs after the skin change so the slots are set up again under the new skin instead of
    // keeping what they showed before.
    s->skeleton().SetSlotsToSetupPose();
}

void AnimationController::FlashSkeleTon() {
    // IsFlashing also covers the task's last pass after the timer has ended, so two tasks never
    // blink the same skeleton.
    if (IsFlashing() || !skeleton) return;
    flashTask_ = StartTask(IEFlash(skeleton, &tween, kFlashDuration, kFlashChange));
}

engine::Task AnimationController::IEFlash(engine::Ref<SkeletonAnimator> target, engine::Tween* timer,
                                          float timeDuration, float timeChange) {
    // The timer lives on the component, which outlives the task it owns.
    *timer = BossTimer::After<AnimationController>(*this, timeDuration, [timer](AnimationController&) {
        *timer = {};
    });
    // A pass fades to red over 0.1 s, snaps to white and waits another 0.1 s, so a 1 s flash gives
    // about five blinks at normal speed. The timer is tested only between passes, and each pass
    // ends on white, so a flash that runs out leaves the normal tint.
    while (timer->IsAlive()) {
        TintOn(target.Get(), kFlashColor, timeChange);
        co_await engine::Wait(timeChange);
        TintOn(target.Get(), Color::White(), 0.0f);
        co_await engine::Wait(timeChange);
    }
}

void B7AnimationController::Init() {
    AnimationController::Init();
    StopFlash(skeleton2, tween2, flashTask2_);
}

// The base SetIdel and Hello call this virtual method, so the idle loop and the greeting reach
// both halves. The length returned is the first skeleton's.
float B7AnimationController::SetAnimation(int tracking, const std::string& animationKey, bool loop) {
    PlayOn(skeleton2.Get(), tracking, animationKey, loop);
    return PlayOn(skeleton.Get(), tracking, animationKey, loop);
}

void B7AnimationController::AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay) {
    QueueOn(skeleton2.Get(), trackIndex, animationName, loop, delay);
    QueueOn(skeleton.Get(), trackIndex, animationName, loop, delay);
}

engine::Tween B7AnimationController::SetColor2(Color colour, float time) {
    return TintOn(skeleton2.Get(), colour, time);
}

void B7AnimationController::FlashSkeleTon(EnumDefine::IDDirect direct) {
    if (direct == EnumDefine::IDDirect::Right) {
        AnimationController::FlashSkeleTon();
        return;
    }
    // Tests the second half's own timer and task, so a flash on one half does not block one on the
    // other.
    if (IsFlashing2() || !skeleton2) return;
    flashTask2_ = StartTask(IEFlash(skeleton2, &tween2, kFlashDuration, kFlashChange));
}

}  // namespace game
