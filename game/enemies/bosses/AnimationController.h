#pragma once
// How a boss plays its skeleton: the idle loop and the greeting on track 0, the attack phases'
// animations on track 1, a red hit flash (blinks red and white for 1 s of real time; hits during
// a flash start none) and the rage skin. An empty or unknown animation name plays nothing and
// answers 0. B7AnimationController drives the two halves of boss 7 as one and flashes each half
// on its own.
//
//     float greeting = anim.Hello();            // 0 when the boss has none
//     anim.SetAnimation(1, "laser", true);      // a phase's live loop
//     anim.FlashSkeleTon();                     // on every hit
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/Tween.h"
#include "game/data/core/EnumDefine.h"

#include <string>

namespace engine {
class SkeletonAnimator;
}

namespace game {

class AnimationController : public engine::Component {
public:
    static constexpr float kFlashDuration = 1.0f;
    static constexpr float kFlashChange = 0.1f;
    static constexpr engine::Color kFlashColor{1.0f, 0.0f, 0.0f, 0.7f};

    // Template fields: {"skeleton": "Skeleton", "idel": "idle", "hello": "hello"} (without a
    // skeleton named, the first one on the object or its children).
    ZX_COMPONENT_FIELDS(engine::Component, skeleton, idel, hello)

    void Awake() override;
    void OnDisable() override;

    // A boss spawned (again): white tint, no flash under way.
    virtual void Init();
    virtual float SetIdel();
    virtual float SetAnimation(int tracking, const std::string& animationKey, bool loop);
    virtual void AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay);
    float Hello();
    void FlashSkeleTon();
    // Tweens the tint over `time` (0: at once, with no tween); nothing without a skeleton.
    engine::Tween SetColor(engine::Color colour, float time);
    void SetSkin(const std::string& key);
    void SetSkeleton(engine::SkeletonAnimator* value) { skeleton = value; }
    engine::SkeletonAnimator* Skeleton() const { return skeleton.Get(); }
    bool IsFlashing() const { return tween.IsAlive() || flashTask_.IsRunning(); }

    engine::Ref<engine::SkeletonAnimator> skeleton;
    std::string idel;
    std::string hello;
    engine::Tween tween;

protected:
    // Plays a named animation on one skeleton; the length of what now plays on the track.
    static float PlayOn(engine::SkeletonAnimator* target, int track, const std::string& name, bool loop);
    static void QueueOn(engine::SkeletonAnimator* target, int track, const std::string& name, bool loop, float delay);
    static engine::Tween TintOn(engine::SkeletonAnimator* target, engine::Color colour, float time);
    // One flash of one skeleton: the flag is the timer, the task blinks while it lives.
    engine::Task IEFlash(engine::Ref<engine::SkeletonAnimator> target, engine::Tween* timer, float timeDuration,
                         float timeChange);
    void StopFlash(engine::Ref<engine::SkeletonAnimator> target, engine::Tween& timer, engine::TaskHandle& task);

    engine::TaskHandle flashTask_;
};

// Boss 7: two skeletons, one per half, that animate together and flash apart.
class B7AnimationController : public AnimationController {
public:
    // Template fields: AnimationController's and {"skeleton2": "Left/Skeleton"}.
    ZX_COMPONENT_FIELDS(AnimationController, skeleton2)

    void Init() override;
    float SetAnimation(int tracking, const std::string& animationKey, bool loop) override;
    void AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay) override;
    // Right flashes the first skeleton; any other direction the second.
    void FlashSkeleTon(EnumDefine::IDDirect direct);
    engine::Tween SetColor2(engine::Color colour, float time);
    bool IsFlashing2() const { return tween2.IsAlive() || flashTask2_.IsRunning(); }

    engine::Ref<engine::SkeletonAnimator> skeleton2;
    engine::Tween tween2;

private:
    engine::TaskHandle flashTask2_;
};

}  // namespace game
