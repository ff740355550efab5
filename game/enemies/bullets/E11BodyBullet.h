#pragma once
// A piece of a boss's body that breaks off and falls like a bullet. It rests inside its boss
// (hurting the ship at every contact and staying put) until Init; then it falls, and is removed
// by a hit, by the edge of the view or after 1 s of real time, with a burst and a short camera
// shake. It moves its transform itself (no rigid body). A piece that belongs to a boss's own
// template is hidden rather than recycled, so the boss can show it again.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "game/data/core/EnumDefine.h"

#include <string>

namespace game {

class E11BodyBullet : public engine::Component {
public:
    // Template fields: {"speed": 5, "direction": [0, -1], "dame": 1, "timeLife": 5,
    // "psRecycle": "Prefabs/..."}.
    ZX_COMPONENT_FIELDS(engine::Component, speed, direction, dame, timeLife, psRecycle)

    virtual void Init();
    virtual void Init(engine::Vec2 direction, float speed, float dame);
    void SetDirect(engine::Vec2 value) { direction = value.Normalized(); }
    void SetDirect(float angle);
    void SetDamage(float value) { dame = value; }
    float GetSpeed() const { return speed; }
    EnumDefine::TypeAttack TypeAttack() const { return typeAttack; }
    bool CheckOutScene();
    void RecycleBullet();

    void OnEnable() override { droping = false; }
    void Update() override;
    void OnTriggerEnter2D(engine::SceneObject& other) override;

    float speed = 5.0f;
    engine::Vec2 direction{0.0f, -1.0f};
    float dame = 1.0f;
    float timeLife = 5.0f;
    std::string psRecycle;
    EnumDefine::TypeAttack typeAttack = EnumDefine::TypeAttack::None;
    engine::Tween tweenTimeLife;
    engine::Vec2 maxSize{};
    bool droping = false;

private:
    engine::Task RemoveLater();
    // Back to its pool, or hidden when it is a piece of a boss's own body.
    void Remove();
};

}  // namespace game
