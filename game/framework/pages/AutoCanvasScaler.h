#pragma once
// AutoCanvasScaler: keeps the canvas scaler's match value on a curve of the screen's aspect
// (width / height), checked every updateRate seconds while enabled. The default curve is a
// straight line from (1.33, 0) to (2, 1), holding its end values outside that range: 0 up to
// aspect 1.33, 1 from 2 on. An unchanged aspect leaves the match value alone.
//
// Template fields: updateRate (seconds), curve (a list of [aspect, match] keys, ascending).
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace engine {
class CanvasScaler;
}

namespace game {

class AutoCanvasScaler : public engine::Component {
public:
    // The curve at x: linear between keys, the end values outside them.
    static float Evaluate(const std::vector<engine::Vec2>& curve, float x);

    void CalculatorScale();
    float currentAspect() const { return currentAspect_; }
    float updateRate() const { return updateRate_; }
    const std::vector<engine::Vec2>& curve() const { return curve_; }
    void SetCurve(std::vector<engine::Vec2> keys) { curve_ = std::move(keys); }

    // Template fields: updateRate, curve ([aspect, match] keys in ascending aspect).
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("updateRate", updateRate_);
        visit("curve", curve_, [](const std::vector<engine::Vec2>& keys) {
            bool ok = !keys.empty();
            for (std::size_t i = 1; ok && i < keys.size(); ++i) ok = keys[i].x >= keys[i - 1].x;
            return ok ? std::string() : "must be a list of [aspect, match] keys in ascending aspect";
        });
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Task Loop();

    engine::Ref<engine::CanvasScaler> canvasScaler_;
    float updateRate_ = 1.0f;
    std::vector<engine::Vec2> curve_{{1.33f, 0.0f}, {2.0f, 1.0f}};
    float currentAspect_ = 0.0f;
};

}  // namespace game
