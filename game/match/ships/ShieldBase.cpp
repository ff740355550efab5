/*
 * Keeps a shield up for a set time together with the ShipDamagePerSecends component on the same
 * object. Initialize sets up both, and Recycle ends both, whether the timer or a caller gets there
 * first.
 */
#include "game/match/ships/ShieldBase.h"

#include "engine/core/SceneObject.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/weapons/ShipDamagePerSecends.h"

namespace game {

void ShieldBase::Initialize(float timeLive, float maxDamage) {
    maxDamageRecive = maxDamage;
    damageRecived = 0.0f;
    if (!damagePerSecends_) damagePerSecends_ = GetComponent<ShipDamagePerSecends>();
    if (ShipDamagePerSecends* hits = damagePerSecends_.Get()) hits->Initialize({}, maxDamageRecive, EnumDefine::TypeGetDamage::Normal);
    // The timer of an earlier use would otherwise recycle the shield before the new timeLive is
    // over.
    tweenDestroy_.Stop();
    tweenDestroy_ = StartTask(Destroy(timeLive));
}

void ShieldBase::TakeDamage(float damage, EnumDefine::TypeGetDamage) { damageRecived += damage; }

engine::Task ShieldBase::Destroy(float timeLive) {
    co_await engine::WaitRealtime(timeLive);
    Recycle();
}

void ShieldBase::Recycle() {
    tweenDestroy_.Stop();
    if (ShipDamagePerSecends* hits = damagePerSecends_.Get()) hits->Remove();
    PoolExtensions::Recycle(gameObject());
}

}  // namespace game
