#pragma once
// A gift box of a gift-box shower: it drifts in a fixed direction at its template's speed with
// a trail behind it, and bursts into 6 to 12 coins when it is shot. A box that leaves the view
// (1 unit above or below it) dies without effect and without coins; either way its death counts
// for its wave. Its stats row is row ID of the gift list.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/enemies/bodies/EnemyBase.h"

#include <string>

namespace engine {
class Transform;
}

namespace game {

class GiftBase : public EnemyBase {
public:
    // Template fields: EnemyBase's and {"coinPref": "Prefabs/Pickups/Coin", "moveSpeed": 2.5,
    // "pfxTrain": "Trail"}.
    ZX_COMPONENT_FIELDS(EnemyBase, coinPref, moveSpeed, pfxTrain)

    void InitializeScaleHp(float scaleHp) override;
    // Stores the direction and turns the trail to point back along it.
    void SetDirect(engine::Vec2 value);
    void SetMoveSpeed(float value) { moveSpeed = value; }
    engine::Vec2 Direct() const { return direct; }
    // The coin burst, then the base death with effect.
    void EnemyDie(bool haveEffect) override;
    void Update() override;

    std::string coinPref;
    engine::Vec2 direct{0.0f, -1.0f};
    float moveSpeed = 0.0f;
    engine::Vec2 maxSize{};
    engine::Ref<engine::Transform> pfxTrain;  // the trail, turned against the direction

protected:
    const EnemyData* StatsRow() const override;
};

}  // namespace game
