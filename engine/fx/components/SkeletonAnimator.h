#pragma once
// SkeletonAnimator: a Skeleton posed by an AnimationState, as a component drawn in the world
// pass at its object's world matrix. Templates declare it as "SkeletonAnimation".
//
// The data comes from a skeleton asset ("skeleton": "Skeletons/Boss1", through the World's
// EffectLibrary) and is set up at Awake: skin, flips, time scale, default mix, and the initial
// animation on track 0. Each Update advances the state by the scaled (or unscaled) delta, so
// animation events fire in Update; each LateUpdate poses the skeleton: state applied, then the
// pose callback (aim a turret bone), then the world transforms.
//
// color() / SetColor() tint the whole skeleton (hit flashes). Template fields: "skeleton",
// "animation", "loop", "skin", "timeScale", "defaultMix", "unscaledTime", "color", "flipX",
// "flipY", "sortingLayer", "orderInLayer".
#include "engine/core/Math.h"
#include "engine/fx/FxDrawItem.h"
#include "engine/fx/components/FxItemDrawer.h"
#include "engine/render/components/Renderer.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationState;
class Skeleton;
class SkeletonData;

class SkeletonAnimator : public Renderer {
public:
    using PoseCallback = std::function<void(Skeleton& skeleton)>;

    SkeletonAnimator();
    ~SkeletonAnimator() override;

    const std::string& skeletonAsset() const { return asset_; }
    // Loads another skeleton asset; after Awake the skeleton and state are rebuilt at once
    // (references to the old ones go stale) and the initial animation starts.
    void SetSkeletonAsset(std::string path);
    // The same with data at hand.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);

    // Valid from Awake on (before that: an empty skeleton), until the skeleton is switched.
    Skeleton& skeleton() { return *skeleton_; }
    AnimationState& state() { return *state_; }

    const std::string& initialAnimation() const { return animation_; }
    void SetInitialAnimation(std::string name, bool loop = true);
    bool loop() const { return loop_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    bool unscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    Color color() const { return color_; }
    void SetColor(Color colour);
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlip(bool flipX, bool flipY);

    // Runs after the animation is applied and before the world transforms, every pose.
    void SetOnPose(PoseCallback callback) { onPose_ = std::move(callback); }
    // Poses the skeleton now (LateUpdate does this every frame).
    void Pose();

    void Draw(RenderContext& context) override;
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Renderer::ZxVisitComponentFields(visit);
        visit("skeleton", asset_);
        visit("animation", animation_);
        visit("loop", loop_);
        visit("skin", skin_);
        visit("timeScale", timeScale_);
        visit("defaultMix", defaultMix_);
        visit("unscaledTime", unscaledTime_);
        visit("color", color_);
        visit("flipX", flipX_);
        visit("flipY", flipY_);
    }
    void OnLoaded() override {
        Renderer::OnLoaded();
        if (!(timeScale_ > 0.0f)) timeScale_ = 0.0f;
    }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Build(std::shared_ptr<const SkeletonData> data);

    std::string asset_;
    std::string animation_;
    bool loop_ = true;
    std::string skin_;
    float timeScale_ = 1.0f;
    float defaultMix_ = 0.0f;
    bool unscaledTime_ = false;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    PoseCallback onPose_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<FxDrawItem> items_;
    FxItemDrawer drawer_;
};

}  // namespace engine
