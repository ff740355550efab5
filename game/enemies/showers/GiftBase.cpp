/*
 * Moves a gift box and ends it in one of two ways: through the EnemyDie override, which pays
 * coins, or out of view, where Update calls the base EnemyDie directly and so pays none.
 * InitializeScaleHp has to run first, since it sets the view size Update tests.
 */
#include "game/enemies/showers/GiftBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/data/core/IBattleSide.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bodies/EnemyStats.h"
#include "game/framework/helpers/Extention.h"

#include <cmath>

namespace game {

const EnemyData* GiftBase::StatsRow() const { return EnemyStats::Gift(ID); }

void GiftBase::InitializeScaleHp(float scaleHp) {
    maxSize = IBattleSide::ViewHalf();
    EnemyBase::InitializeScaleHp(scaleHp);
}

void GiftBase::SetDirect(engine::Vec2 value) {
    direct = value;
    if (engine::Transform* trail = pfxTrain.Get()) trail->SetRotation(Extention::GetFloatToVec2D(value) + 90.0f);
}

void GiftBase::EnemyDie(bool) {
    // A box that is already dead returns here, so the coins burst once.
    if (!IsLive) return;
    const engine::Vec3 p = transform().position();
    if (IBattleSide* side = IBattleSide::Find()) {
        // The upper bound is exclusive: draws of 5 to 11 give 6 to 12 coins.
        const int coins = BattleRandom::Range(5, 12) + 1;
        for (int i = 0; i < coins; ++i) side->SpawnCoin(coinPref, p);
    }
    EnemyBase::EnemyDie(true);
}

void GiftBase::Update() {
    const float dt = time().deltaTime();
    // The move comes before the test because SpawnGiftBox places boxes right on the limit, at half
    // the view plus 1.
    transform().Translate(engine::Vec3{direct.x, direct.y, 0.0f} * (dt * moveSpeed));
    if (IsLive && std::abs(transform().position().y) >= maxSize.y + 1.0f) EnemyBase::EnemyDie(false);
}

}  // namespace game
