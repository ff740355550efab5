#pragma once
// FlashBase: an alpha pulse on an image. Each frame curA grows by changeA per second and the
// image's alpha follows it by typeLoop: clamped to 0..1, ping-pong between 0 and 1, or
// repeating from 0 to 1.
//
// Template fields: curA, changeA, typeLoop ("Clamp" | "PingPong" | "Repeat"), image (child path).
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace engine {
class Image;
}

namespace game {

class FlashBase : public engine::Component {
public:
    // The values of the game's TypeLoop.
    enum class TypeLoop { Clamp = 0, PingPong = 1, Repeat = 2 };

    float curA = 1.0f;
    float changeA = 0.0f;
    TypeLoop typeLoop = TypeLoop::Clamp;

    engine::Image* image() const;
    void SetImage(engine::Image* image);
    // One frame of dt seconds.
    void Step(float dt);

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("curA", curA);
        visit("changeA", changeA);
        visit("typeLoop", typeLoop);
        visit("image", image_);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Image> image_;
    engine::Color curColor_ = engine::Color::White();
};

}  // namespace game
