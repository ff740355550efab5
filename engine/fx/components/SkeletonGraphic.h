#pragma once
// SkeletonGraphic: a skeleton drawn by a canvas, among the interface's images (the chests of the
// chest page, the lights of the lucky wheel). Its setup-pose origin sits at the centre of its
// rectangle, one skeleton unit being `pixelsPerUnit` canvas units; the rectangle itself is
// only its place (touches pass through unless raycastTarget is set).
//
//     graphic.SetSkeletonAsset("Skeletons/Chest_1", "Idle");     // loops "Idle"
//     const float length = graphic.SetAnimation("Open", false);  // seconds
//
// The animation advances in Update on the scaled time, or the unscaled time with
// `unscaledTime`, times its own `timeScale`. Template fields: those of Graphic, skeleton,
// animation, loop, skin, timeScale, unscaledTime, pixelsPerUnit.
#include "engine/core/FieldList.h"
#include "engine/fx/components/SkeletonPlay.h"
#include "engine/ui/Graphic.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimationState;
class Skeleton;
class SkeletonData;

class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic();
    ~SkeletonGraphic() override;

    const std::string& skeletonAsset() const { return play_.asset; }
    // Loads the skeleton (through the World's EffectLibrary) and starts the animation on track 0;
    // an empty animation leaves the setup pose.
    void SetSkeletonAsset(std::string path, std::string animation = {}, bool loop = true);
    // Plays the animation on track 0; its length in seconds, 0 for a name the skeleton lacks.
    float SetAnimation(std::string_view name, bool loop);
    // The length of an animation of the loaded skeleton (0 when it has none of that name).
    float AnimationDuration(std::string_view name) const;
    bool HasAnimation(std::string_view name) const;
    const std::string& currentAnimation() const { return current_; }

    float timeScale() const { return play_.timeScale; }
    void SetTimeScale(float scale);
    bool unscaledTime() const { return play_.unscaledTime; }
    void SetUnscaledTime(bool unscaled) { play_.unscaledTime = unscaled; }
    // Canvas units per skeleton unit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    Skeleton& skeleton() { return *play_.skeleton; }
    AnimationState& state() { return *play_.state; }

    void Draw(const UiDrawArgs& args) override;
    std::string_view typeName() const override { return "SkeletonGraphic"; }

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Graphic::ZxVisitComponentFields(visit);
        play_.VisitFields(visit);
        visit("pixelsPerUnit", pixelsPerUnit_);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void Build(std::shared_ptr<const SkeletonData> data);

    SkeletonPlay play_;
    float pixelsPerUnit_ = 100.0f;
    std::string current_;
    std::shared_ptr<const SkeletonData> data_;
};

}  // namespace engine
