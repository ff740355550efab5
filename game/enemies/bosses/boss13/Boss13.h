#pragma once
// Boss 13, the Iron Scarab: a guns phase in which two guns come out of the body, aim at the ship
// (at most 30 degrees off straight down) and fire along their aim while the body hides behind
// its shield; the phase repeats its volleys until both guns are destroyed. While the guns are
// out, homing weapons go for them (the right gun 49 times in 100 while both live). Its ball
// bullet wears one of its sprites, drawn for every shot.
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/bosses/ProcessAttack.h"
#include "game/enemies/bullets/BulletBase.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class SkeletonAnimator;
class SpriteRenderer;
}  // namespace engine

namespace game {

class EnemyCollider2D;
class HpBarInGame;

// Turns its object toward the ship every frame while aiming; `direction` is the true line to
// the ship, the object's look is clamped to 150..210 degrees.
class FindPlayer : public engine::Component {
public:
    static constexpr float kMinAngle = 150.0f;
    static constexpr float kMaxAngle = 210.0f;

    // Template fields: {"speed": 30} (the turn rate factor).
    ZX_COMPONENT_FIELDS(engine::Component, speed)

    void OnEnable() override { isEnabe = true; }
    void Update() override;
    // The rotation of an up axis, clamped to the gun's arc (degrees, 150..210).
    static float ClampedRotation(engine::Vec2 up);

    bool isEnabe = true;
    engine::Vec2 direction{0.0f, -1.0f};
    float speed = 30.0f;
};

class GunBoss13 : public EnemyBase {
public:
    // Template fields: EnemyBase's and {"findPlayer": "", "skele": "Skeleton", "fire": "fire",
    // "idel": "idle", "hpBarInGame": "HpBar"}.
    ZX_COMPONENT_FIELDS(EnemyBase, findPlayer, skele, fire, idel, hpBarInGame)

    void InitializeScaleHp(float scaleHp) override;
    void TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) override;
    // Aim on, live with its full HP, collider bound, bar full.
    void Initialize();
    // Firing (aim held) or aiming; a dead gun only idles.
    void SetStatusFire(bool v);
    float GetTimeAnimFire() const;
    engine::Vec2 Aim() const;

    engine::Ref<FindPlayer> findPlayer;
    engine::Ref<engine::SkeletonAnimator> skele;
    std::string fire;
    std::string idel;
    engine::Ref<HpBarInGame> hpBarInGame;

protected:
    void OnCreate() override;

private:
    void Play(const std::string& name);
    void ShowBar();
};

class Boss13 : public BossBase {
public:
    // Template fields: BossBase's and {"gunLeft": "Guns/Left", "gunRight": "Guns/Right"}.
    ZX_COMPONENT_FIELDS(BossBase, gunLeft, gunRight)

    // A boss spawned again has its guns in and its shield down, as its template has them.
    void InitializeScaleHp(float hpscale) override;
    engine::Transform* GetTransformColider() override;

    engine::Ref<GunBoss13> gunLeft;
    engine::Ref<GunBoss13> gunRight;
};

class B13ProcessAttack : public ProcessAttack {
public:
    static constexpr engine::Vec3 POSITION_HIDE{0.0f, 2.0f, 1.0f};
    static constexpr engine::Vec3 POSITION_ATTACK_R{-2.0f, 0.0f, -1.0f};
    static constexpr engine::Vec3 POSITION_ATTACK_L{2.0f, 0.0f, -1.0f};
    static constexpr float kGunMove = 0.5f;
    static constexpr float kGunHpShare = 0.1f;

    // Template fields: ProcessAttack's and {"gunLeft": "Guns/Left", "gunRight": "Guns/Right",
    // "shield": "Shield", "enemyCollider2D": "Collider"}.
    ZX_COMPONENT_FIELDS(ProcessAttack, gunLeft, gunRight, shield, enemyCollider2D)

    void InitFire() override;
    void EndProcess() override;
    bool CheckGun() const;
    // Guns in and hidden, shield down, the body open to hits.
    void PutGunsAway();

    engine::Ref<GunBoss13> gunLeft;
    engine::Ref<GunBoss13> gunRight;
    engine::Ref<engine::SceneObject> shield;
    engine::Ref<EnemyCollider2D> enemyCollider2D;

protected:
    engine::Task Fire() override;
    engine::Task SpawnColBullet(engine::Ref<engine::Transform> parSys, float angleBullet) override;

private:
    void GunsOut(bool out);
    void ArmGuns();
};

class Boss13BulletBall : public BulletBase {
public:
    // Template fields: BulletBase's and {"sprites": ["Sprites/Bullets/A", ...],
    // "spriteRenderer": "Picture"}.
    ZX_COMPONENT_FIELDS(BulletBase, sprites, spriteRenderer)

    using BulletBase::Init;
    void Init(engine::Vec2 direction, float speed, float dame) override;

    std::vector<std::string> sprites;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace game
