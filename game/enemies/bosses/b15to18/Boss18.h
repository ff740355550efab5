#pragma once
// Boss 18: a bullet that glides out along its direction to where its line leaves the screen and
// back to where it was fired (timeComeBack seconds each way), and a phase that starts its points'
// volleys together with a single pause after the second point.
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "game/enemies/bosses/ProcessAttack.h"
#include "game/enemies/bullets/BulletBase.h"

namespace game {

class B18BulletBack : public BulletBase {
public:
    // Template fields: BulletBase's and {"timeComeBack": 5}.
    ZX_COMPONENT_FIELDS(BulletBase, timeComeBack)

    using BulletBase::Init;
    void Init() override;
    void Active() override {}
    void RecycleBullet() override;
    void Update() override {}
    void OnDisable() override;

    // Where the line from `origin` along `direction` leaves a screen of half size `half`: through
    // a side or the bottom (a shot pointing up ends on the side line, above the top).
    static engine::Vec2 GetTargetPosition(engine::Vec2 origin, engine::Vec2 direction, engine::Vec2 half);
    void SetTimeComeBack(float value) { timeComeBack = value; }
    engine::Vec2 OrigPosition() const { return origPosition; }
    engine::Vec2 TargetPosition() const { return targetPosition; }

    float timeComeBack = 5.0f;
    engine::Tween tween;

private:
    void ComeBack();

    engine::Vec2 origPosition{};
    engine::Vec2 targetPosition{};
};

class B18ProcessAttack : public ProcessAttack {
protected:
    engine::Task Fire() override;
};

}  // namespace game
