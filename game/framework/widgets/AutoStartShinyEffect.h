#pragma once
// AutoStartShinyEffect: while enabled, plays a sweep of light over its image every deltaCall
// seconds of real time, each sweep lasting `duration` seconds. The light is the `shine` child
// (a soft bright bar, clipped by a mask on the image): it crosses the image from left to right
// and is hidden between sweeps. Disabling stops the loop.
//
// Template fields: duration (1), deltaCall (2), shine (child path of the light bar).
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace engine {
class RectTransform;
}

namespace game {

class AutoStartShinyEffect : public engine::Component {
public:
    float duration = 1.0f;
    float deltaCall = 2.0f;

    // One sweep of `seconds`.
    void PlayShine(float seconds);
    int playCount() const { return playCount_; }

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("duration", duration);
        visit("deltaCall", deltaCall);
        visit("shine", shine_);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task Loop();

    engine::Tween curTween_;
    engine::Ref<engine::RectTransform> shine_;
    int playCount_ = 0;
};

}  // namespace game
