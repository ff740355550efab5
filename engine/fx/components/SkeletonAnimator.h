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
#include "engine/fx/components/SkeletonPlay.h"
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

    const std::string& skeletonAsset() const { return play_.asset; }
    // Loads another skeleton asset; after Awake the skeleton and state are rebuilt at once
    // (references to the old ones go stale) and the initial animation starts.
    void SetSkeletonAsset(std::string path);
    // The same with data at hand.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);

    // Valid from Awake on (before that: an empty skeleton), until the skeleton is switched.
    Skeleton& skeleton() { return *play_.skeleton; }
    AnimationState& state() { return *play_.state; }

    const std::string& initialAnimation() const { return play_.animation; }
    void SetInitialAnimation(std::string name, bool loop = true);
    bool loop() const { return play_.loop; }

    float timeScale() const { return play_.timeScale; }
    void SetTimeScale(float scale);
    bool unscaledTime() const { return play_.unscaledTime; }
    void SetUnscaledTime(bool unscaled) { play_.unscaledTime = unscaled; }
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
        play_.VisitFields(visit);
        visit("defaultMix", defaultMix_);
        visit("color", color_);
        visit("flipX", flipX_);
        visit("flipY", flipY_);
    }
    void OnLoaded() override {
        Renderer::OnLoaded();
        if (!(play_.timeScale > 0.0f)) play_.timeScale = 0.0f;
    }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Build(std::shared_ptr<const SkeletonData> data);

    SkeletonPlay play_;
    float defaultMix_ = 0.0f;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    PoseCallback onPose_;
    std::vector<FxDrawItem> items_;
    FxItemDrawer drawer_;
};

}  // namespace engine
