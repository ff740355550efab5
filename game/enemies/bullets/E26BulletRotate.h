#pragma once
// A bullet whose visible child circles its straight path: the root flies as any bullet, and
// every frame the child sits at radius from it, at startAngle (radians from +y toward +x)
// growing by speedRotatate per second.
#include "engine/core/Ref.h"
#include "game/enemies/bullets/BulletBase.h"

#include <string>

namespace engine {
class Transform;
}

namespace game {

class E26BulletRotate : public BulletBase {
public:
    // Template fields: BulletBase's and {"bullet": "Bullet", "speedRotatate": 6, "radius": 0.4,
    // "startAngle": 90}.
    void Load(const nlohmann::json& fields);
    void Awake() override;
    void Update() override;

    std::string bulletChild = "Bullet";
    float speedRotatate = 0.0f;
    float radius = 0.0f;
    float startAngle = 90.0f;

private:
    engine::Ref<engine::Transform> bullet_;
};

}  // namespace game
