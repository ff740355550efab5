/*
 * Fires through three nested levels of tasks: Fire starts a FireBulletPoint for each point, and
 * that starts a SpawnColBullet for each column. A parent waits for its last child only, so earlier
 * ones may still be running when it goes on. Because the children are tasks of their own, StopFire
 * ends just the loop, while StopProcess ends them all.
 */
#include "game/enemies/fire/EnemyAttackBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/components/ParticleSystem.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/core/IBattleSide.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/bullets/BulletAngles.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/framework/pools/PoolExtensions.h"

namespace game {

using engine::Ref;
using engine::Task;
using engine::Transform;

void EnemyAttackBase::Awake() { eBase = GetComponent<EnemyBase>(); }

std::vector<Transform*> EnemyAttackBase::AttackPoints() const {
    std::vector<Transform*> points;
    for (const Ref<Transform>& point : attackPoints) {
        if (Transform* t = point.Get()) points.push_back(t);
    }
    return points;
}

void EnemyAttackBase::InitFire() {
    // Without this a second call would leave two loops firing side by side.
    fireLoop_.Stop();
    fireLoop_ = StartTask(Fire());
}

void EnemyAttackBase::StopFire() {
    BulletBase* current = bullet.Get();
    // The reference holds the latest shot, whatever its kind, so the type test leaves ordinary
    // bullets flying; the active test skips a laser that is already gone.
    if (current != nullptr && current->TypeAttack() == EnumDefine::TypeAttack::Laser &&
        current->gameObject().activeInHierarchy())
        current->RecycleBullet();
    fireLoop_.Stop();
}

void EnemyAttackBase::StopProcess() {
    StopAllTasks();
    if (gameObject().activeInHierarchy()) engine::DOKill(transform());
}

Task EnemyAttackBase::Fire() {
    while (true) {
        // Read anew each cycle, leaving out points that no longer resolve. With none left, a cycle
        // is just the firerate pause.
        const std::vector<Transform*> points = AttackPoints();
        for (std::size_t i = 0; i < points.size(); ++i) {
            engine::TaskHandle volley = StartTask(FireBulletPoint(Ref<Transform>(*points[i])));
            if (i + 1 == points.size()) {
                // Holds back the firerate pause until the last point's volley has ended. Earlier
                // points are spaced by timePointDelay alone, and a delay of kNoWait or less starts
                // the next one without a wait.
                co_await engine::WaitUntil([volley] { return !volley.IsRunning(); });
            } else if (timePointDelay > kNoWait) {
                co_await engine::Wait(timePointDelay);
            }
        }
        co_await engine::Wait(firerate);
    }
}

engine::Vec2 EnemyAttackBase::DirectTargetPlayer(const Transform& obj) {
    const engine::Vec3 to = (IBattleSide::ShipPosition() - obj.position()).Normalized();
    return {to.x, to.y};
}

float EnemyAttackBase::AngleTargetPlayer(const Transform& obj) {
    // A ship straight below gives -90, and one down and to the left at equal distances gives -135.
    return -BulletAngles::UnsignedAngleFromRight(DirectTargetPlayer(obj));
}

float EnemyAttackBase::FirstColumnAngle(const Transform& point) const {
    // Half the fan's width: 3 columns 10 degrees apart give 10, so a DEFAUL fan starts at -80 and
    // steps down through -90 to -100.
    const float s = diffAngleCol * static_cast<float>(colBullet - 1) * 0.5f;
    switch (styleBullet) {
        case StyleBullet::DEFAUL: return -90.0f + s;
        case StyleBullet::DEFAUL_TARGET: return AngleTargetPlayer(point) + s;
        case StyleBullet::DEFAULT_INPUT: return BulletAngles::Angle(point.right()) + s;
        // RANDOM and TARGET choose a direction for each bullet in SpawnColBullet, which ignores
        // this value.
        default: return 0.0f;
    }
}

Task EnemyAttackBase::FireBulletPoint(Ref<Transform> parSys) {
    const Transform* point = parSys.Get();
    if (point == nullptr) co_return;
    float angle = FirstColumnAngle(*point);
    const bool fan = styleBullet == StyleBullet::DEFAUL || styleBullet == StyleBullet::DEFAUL_TARGET ||
                     styleBullet == StyleBullet::DEFAULT_INPUT;
    for (int i = 0; i < colBullet; ++i) {
        engine::TaskHandle column = StartTask(SpawnColBullet(parSys, angle));
        if (i + 1 == colBullet) {
            // Keeps this volley's task running until its last column is done, which is what Fire
            // waits on.
            co_await engine::WaitUntil([column] { return !column.IsRunning(); });
        } else if (timeColDelay > kNoWait) {
            co_await engine::Wait(timeColDelay);
        }
        if (fan) angle -= diffAngleCol;
    }
}

bool EnemyAttackBase::PlayFlash(Transform& point, bool pointOnly) {
    auto* flash = pointOnly ? point.GetComponent<engine::ParticleSystem>()
                            : point.gameObject().GetComponentInChildren<engine::ParticleSystem>();
    if (flash == nullptr) return false;
    flash->Play();
    return true;
}

Task EnemyAttackBase::SpawnColBullet(Ref<Transform> parSys, float angleBullet) {
    for (int y = 0; y < rowBullet; ++y) {
        Transform* point = parSys.Get();
        if (point == nullptr) co_return;
        // The flash and its wait come before every bullet of the column, so they add 1 s to each
        // row.
        if (PlayFlash(*point, false)) {
            co_await engine::Wait(kFlashWait);
            // The point may have gone during the flash, so it is looked up again before its
            // position is used.
            point = parSys.Get();
            if (point == nullptr) co_return;
        }
        auto* shot = PoolExtensions::Spawn<BulletBase>(bulletPre, point->position());
        if (shot != nullptr) {
            // As a child of the point, a laser follows the moving enemy.
            if (shot->TypeAttack() == EnumDefine::TypeAttack::Laser) shot->transform().SetParent(point, true);
            // Kept so that StopFire can find a running laser; each new shot replaces the one
            // before.
            bullet = shot;
            switch (styleBullet) {
                case StyleBullet::DEFAUL:
                case StyleBullet::DEFAUL_TARGET:
                case StyleBullet::DEFAULT_INPUT: shot->SetDirect(angleBullet); break;
                case StyleBullet::RANDOM: shot->SetDirect(static_cast<float>(BattleRandom::Range(0, 360))); break;
                case StyleBullet::TARGET: shot->SetDirect(AngleTargetPlayer(*point)); break;
            }
            // Without an EnemyBase on this object the bullet keeps the damage it already has.
            // Direction, damage and speed are all set before Init, which takes no arguments.
            if (const EnemyBase* body = eBase.Get()) shot->dame = body->enemyData.BulletDam;
            shot->speed = bulletSpeed;
            shot->Init();
        }
        // The wait also follows the last bullet, so 3 rows at 0.2 s hold the column for about 0.6
        // s when there is no flash.
        if (timeRowDelay > kNoWait) co_await engine::Wait(timeRowDelay);
    }
}

}  // namespace game
