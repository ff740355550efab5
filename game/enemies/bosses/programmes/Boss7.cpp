/*
 * Spreads one boss's damage, targeting and body contact over two colliders, and fires its columns
 * of bullets. A hit on a half goes from B7EnemyCollider2D to the three-argument Boss7::TakeDamage,
 * which flashes that half and lowers the shared HP. In the attacks FireBulletPoint works out angle
 * and offset, then starts one SpawnColBulletAt task per column; B7ProcessAttack2 overrides just
 * that step.
 */
#include "game/enemies/bosses/programmes/Boss7.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bosses/AnimationController.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/framework/pools/PoolExtensions.h"

namespace game {

using engine::Ref;
using engine::Task;
using engine::Transform;
using engine::Vec2;

// ---- Boss7 ----

void Boss7::InitializeScaleHp(float hpscale) {
    BossBase::InitializeScaleHp(hpscale);
    if (EnemyCollider2D* second = enemyCol2D2.Get()) second->Init(*this);
}

Transform* Boss7::GetTransformColider() {
    EnemyCollider2D* first = enemyCol2D();
    EnemyCollider2D* second = enemyCol2D2.Get();
    EnemyCollider2D* pick = BattleRandom::Range(0, 100) <= 50 ? first : second;
    // If the picked half has no collider the other one is used, and with neither the boss's own
    // transform, so the result is never null.
    if (pick == nullptr) pick = first != nullptr ? first : second;
    return pick != nullptr ? &pick->transform() : &transform();
}

void Boss7::SetBodyDamage(bool v) {
    BossBase::SetBodyDamage(v);
    if (EnemyCollider2D* second = enemyCol2D2.Get()) second->SetBodyDamage(v);
}

void Boss7::TakeDamage(float damage, EnumDefine::TypeGetDamage type, EnumDefine::IDDirect direct) {
    if (auto* halves = dynamic_cast<B7AnimationController*>(AnimCtrl())) halves->FlashSkeleTon(direct);
    RecordHit();
    // Percent damage is a fraction of the full HP, not of what is left: 0.1 with a totalHP of 500
    // takes 50.
    if (type == EnumDefine::TypeGetDamage::Percent) damage *= totalHP;
    curHP -= damage;
    // The IsLive test keeps a hit on a boss already down from calling EnemyDie again.
    if (curHP <= 0.0f && IsLive) EnemyDie(true);
}

void B7EnemyCollider2D::TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) {
    auto* boss = dynamic_cast<Boss7*>(enemyBase());
    if (boss != nullptr && boss->IsLive) boss->TakeDamage(damage, typeGetDamage, iDDirect);
}

// ---- B7ProcessAttack1 ----

Task B7ProcessAttack1::FireBulletPoint(Ref<Transform> parSys) {
    Transform* point = parSys.Get();
    if (point == nullptr) co_return;
    if (PlayFlash(*point, true)) {
        co_await engine::Wait(kFlashWait);
        // The fire point may disappear during the flash, so it is looked up again before use.
        if ((point = parSys.Get()) == nullptr) co_return;
    }
    const Vec2 d = DirectTargetPlayer(*point);
    const Vec2 across{-d.y * range, d.x * range};
    // Starts half the wall's width to one side. With the ship straight below, range 0.5 and 4
    // columns, across is (0.5, 0), so under DEFAUL_TARGET the columns stand at x offsets 0.75,
    // 0.25, -0.25 and -0.75.
    Vec2 offset = across * (static_cast<float>(colBullet - 1) * 0.5f);
    float angle = 0.0f;
    if (styleBullet == StyleBullet::DEFAUL) angle = -90.0f;
    else if (styleBullet == StyleBullet::DEFAUL_TARGET) angle = AngleTargetPlayer(*point);
    for (int i = 0; i < colBullet; ++i) {
        engine::TaskHandle column = StartTask(SpawnColBulletAt(parSys, angle, offset));
        // Earlier columns run on their own, timeColDelay apart; waiting for the last one keeps
        // this task alive until that column has fired all its rows.
        if (i + 1 == colBullet) co_await engine::WaitUntil([column] { return !column.IsRunning(); });
        else if (timeColDelay > kNoWait) co_await engine::Wait(timeColDelay);
        if (styleBullet == StyleBullet::DEFAUL_TARGET) offset = offset - across;
    }
}

Task B7ProcessAttack1::SpawnColBulletAt(Ref<Transform> parSys, float angleBullet, Vec2 offset) {
    for (int y = 0; y < rowBullet; ++y) {
        // Looked up for each row, so the column follows a moving point and ends if the point goes
        // away during a delay.
        Transform* point = parSys.Get();
        if (point == nullptr) co_return;
        const engine::Vec3 at = point->position() + engine::Vec3{offset.x, offset.y, 0.0f};
        if (auto* shot = PoolExtensions::Spawn<BulletBase>(bulletPre, at)) {
            bullet = shot;
            switch (styleBullet) {
                case StyleBullet::RANDOM: shot->SetDirect(static_cast<float>(BattleRandom::Range(0, 360))); break;
                // Aimed anew for each bullet, unlike DEFAUL_TARGET, whose single angle keeps the
                // columns parallel.
                case StyleBullet::TARGET: shot->SetDirect(AngleTargetPlayer(*point)); break;
                case StyleBullet::DEFAUL:
                case StyleBullet::DEFAUL_TARGET: shot->SetDirect(angleBullet); break;
                case StyleBullet::DEFAULT_INPUT: break;
            }
            shot->Init();
        }
        if (timeRowDelay > kNoWait) co_await engine::Wait(timeRowDelay);
    }
}

// ---- B7ProcessAttack2 ----

Vec2 B7ProcessAttack2::RandomOffset() const { return {BattleRandom::Range(-wide, wide), BattleRandom::Range(0.0f, high)}; }

Task B7ProcessAttack2::SpawnColBulletAt(Ref<Transform> parSys, float angleBullet, Vec2) {
    // The caller's wall offset is dropped for one random offset shared by the whole column. The
    // qualified call is needed, as a virtual one would come straight back here.
    return B7ProcessAttack1::SpawnColBulletAt(parSys, angleBullet, RandomOffset());
}

}  // namespace game
