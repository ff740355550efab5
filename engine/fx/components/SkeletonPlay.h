#pragma once
// SkeletonPlay: what the two skeleton components share, SkeletonAnimator in the world and
// SkeletonGraphic on a canvas: the skeleton asset and how it plays (the first animation on
// track 0, looped or not, the skin, the speed, scaled or unscaled time), the skeleton and its
// animation state, and the template fields "skeleton", "animation", "loop", "skin",
// "timeScale" and "unscaledTime".
#include <memory>
#include <string>

namespace engine {

class AnimationState;
class Skeleton;
class SkeletonData;
class Time;

struct SkeletonPlay {
    SkeletonPlay();
    ~SkeletonPlay();
    SkeletonPlay(const SkeletonPlay&) = delete;
    SkeletonPlay& operator=(const SkeletonPlay&) = delete;

    template <class V>
    void VisitFields(V& visit) {
        visit("skeleton", asset);
        visit("animation", animation);
        visit("loop", loop);
        visit("skin", skin);
        visit("timeScale", timeScale);
        visit("unscaledTime", unscaledTime);
    }

    // A fresh skeleton and state over the data, at the time scale and in the skin. False when a
    // valid skeleton lacks the skin (it keeps its default one); the caller says so.
    bool Rebuild(const std::shared_ptr<const SkeletonData>& data);
    // Below 0 (or not a number) counts as 0.
    void SetTimeScale(float scale);
    // Advances the state by the frame's scaled or unscaled delta.
    void Advance(const Time& time);

    std::string asset;
    std::string animation;
    bool loop = true;
    std::string skin;
    float timeScale = 1.0f;
    bool unscaledTime = false;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
};

}  // namespace engine
