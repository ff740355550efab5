/*
 * Runs a boss phase in which two guns slide out, volley along their aim and shield the body until
 * both are dead. InitFire moves the guns out, ArmGuns gives them HP once they arrive, and
 * SpawnColBullet fires the rows for a gun found above its attack point. EndProcess then repeats
 * the volley while a gun lives, or draws the guns back and hands over to the next phase. The guns'
 * IsLive flags are the shared state: damage clears them, and firing, homing and the end of the
 * phase read them. Phase timers sit in `tween`, so that a restart or a respawn can kill them.
 */
#include "game/enemies/bosses/boss13/Boss13.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/SkeletonData.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/core/IBattleSide.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bosses/BossTimer.h"
#include "game/enemies/bosses/parts/PartBar.h"
#include "game/enemies/bosses/parts/StyledShot.h"
#include "game/enemies/bullets/BulletAngles.h"
#include "game/framework/pools/PoolExtensions.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Ref;
using engine::Task;
using engine::Transform;
using engine::Vec2;

namespace {
// A dead gun is drawn dark until the guns come out again.
constexpr engine::Color kDeadGun{0.35f, 0.35f, 0.4f, 1.0f};
}  // namespace

// ---- FindPlayer ----

float FindPlayer::ClampedRotation(Vec2 up) {
    // The angle is brought into 0..360 before the clamp, because the arc is given in that range.
    // For instance -170 becomes 190 and is kept, while unwrapped it would be clamped to 150, on
    // the other side of straight down. An angle of 90 gives 150, and 300 gives 210.
    float angle = BulletAngles::FacingRotation(up);
    angle = std::fmod(angle, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return std::clamp(angle, kMinAngle, kMaxAngle);
}

void FindPlayer::Update() {
    // While a volley holds the aim, both the rotation and `direction` stay as they were, so its
    // rows share one line.
    if (!isEnabe) return;
    const engine::Vec3 to = IBattleSide::ShipPosition() - transform().position();
    const Vec2 flat{to.x, to.y};
    // A ship exactly on the gun gives no line to normalize, so the last direction stands.
    if (flat.SqrLength() <= 0.0f) return;
    direction = flat.Normalized();
    const float r = transform().rotation() * BulletAngles::kDegToRad;
    // The up axis of the present rotation: at 180 degrees it is (0, -1), straight down.
    const Vec2 up{-std::sin(r), std::cos(r)};
    // The share of the turn made this frame, at most all of it: speed 30 at 1/60 s gives 0.5, and
    // from 1/30 s on the look snaps to the line.
    const float t = std::clamp(speed * time().deltaTime(), 0.0f, 1.0f);
    const Vec2 turned = up + (direction - up) * t;
    // An up axis blended halfway toward its exact opposite cancels out to zero; the gun then keeps
    // its rotation for this frame.
    if (turned.SqrLength() <= 0.0f) return;
    transform().SetRotation(ClampedRotation(turned));
}

// ---- GunBoss13 ----

void GunBoss13::OnCreate() {
    EnemyBase::OnCreate();
    // A reference set by the template wins; otherwise the aim is looked for on the gun's own
    // object.
    if (!findPlayer) findPlayer = GetComponent<FindPlayer>();
}

void GunBoss13::Play(const std::string& name) {
    engine::SkeletonAnimator* s = skele.Get();
    // A name the skeleton lacks is skipped, leaving the running animation alone.
    if (s == nullptr || name.empty() || s->state().Data().FindAnimation(name) < 0) return;
    s->state().SetAnimation(0, name, false);
}

void GunBoss13::ShowBar() {
    ShowPartBar(hpBarInGame.Get(), true);
    if (engine::SkeletonAnimator* s = skele.Get()) s->SetColor(engine::Color::White());
}

// Undoes what TakeDamage did at death: aim switched on, collider bound again, dark tint removed.
// isEnabe is also set by hand, since a component that was already enabled may have been left
// holding its aim by a volley.
void GunBoss13::Initialize() {
    if (FindPlayer* aim = findPlayer.Get()) {
        aim->SetEnabled(true);
        aim->isEnabe = true;
    }
    curHP = totalHP;
    IsLive = true;
    if (EnemyCollider2D* collider = enemyCol2D()) collider->Init(*this);
    ShowBar();
}

void GunBoss13::InitializeScaleHp(float scaleHp) {
    EnemyBase::InitializeScaleHp(scaleHp);
    // The bar follows the HP just set; a total of zero shows an empty bar instead of dividing by
    // zero.
    if (HpBarInGame* bar = hpBarInGame.Get()) bar->SetSize(totalHP > 0.0f ? curHP / totalHP : 0.0f);
}

void GunBoss13::TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) {
    if (!IsLive) return;
    // Percent damage arrives as a fraction of the full HP: 0.25 on a gun of 200 takes 50.
    if (typeGetDamage == EnumDefine::TypeGetDamage::Percent) damage *= totalHP;
    curHP -= damage;
    // The dead gun stays in place, darkened and without aim. The phase learns of the death from
    // IsLive, when EndProcess next asks CheckGun.
    if (curHP <= 0.0f) {
        IsLive = false;
        if (FindPlayer* aim = findPlayer.Get()) aim->SetEnabled(false);
        // A dead gun hurts nobody by contact either.
        if (EnemyCollider2D* collider = enemyCol2D()) collider->OnEnemyDie();
        if (engine::SkeletonAnimator* s = skele.Get()) s->SetColor(kDeadGun);
        SpawnDieEffect();
    }
    if (HpBarInGame* bar = hpBarInGame.Get()) bar->SetSize(totalHP > 0.0f ? curHP / totalHP : 0.0f);
}

void GunBoss13::SetStatusFire(bool v) {
    FindPlayer* aim = findPlayer.Get();
    if (!IsLive) {
        if (aim != nullptr) aim->isEnabe = false;
        Play(idel);
        return;
    }
    // Aiming and firing exclude each other: the aim is held for as long as the gun fires.
    if (aim != nullptr) aim->isEnabe = !v;
    Play(v ? fire : idel);
}

// Length of the fire animation, or 0 without a skeleton or an animation of that name. The
// const_cast is there to call state() from a const method; nothing is changed through it.
float GunBoss13::GetTimeAnimFire() const {
    const engine::SkeletonAnimator* s = skele.Get();
    if (s == nullptr) return 0.0f;
    const engine::SkeletonData& data = const_cast<engine::SkeletonAnimator*>(s)->state().Data();
    const int index = data.FindAnimation(fire);
    return index < 0 ? 0.0f : data.Animations()[static_cast<std::size_t>(index)].Duration();
}

Vec2 GunBoss13::Aim() const {
    const FindPlayer* aim = findPlayer.Get();
    return aim != nullptr ? aim->direction : Vec2{0.0f, -1.0f};
}

// ---- Boss13 ----

void Boss13::InitializeScaleHp(float hpscale) {
    // The last life may have ended in the middle of the guns phase, so its timer, guns and shield
    // are cleared before the new HP is set.
    for (B13ProcessAttack* phase : GetComponents<B13ProcessAttack>()) phase->PutGunsAway();
    BossBase::InitializeScaleHp(hpscale);
}

Transform* Boss13::GetTransformColider() {
    GunBoss13* left = gunLeft.Get();
    GunBoss13* right = gunRight.Get();
    // The left gun's active flag answers for both, as GunsOut switches the two together.
    if (left != nullptr && right != nullptr && left->gameObject().activeSelf()) {
        if (!left->IsLive) return right->GetTransformColider();
        // The draw is 0..99, so above 50 leaves 51..99: 49 values for the right gun and 51 for the
        // left.
        if (right->IsLive) return BattleRandom::Range(0, 100) > 50 ? right->GetTransformColider() : left->GetTransformColider();
        return left->GetTransformColider();
    }
    return BossBase::GetTransformColider();
}

// ---- B13ProcessAttack ----

bool B13ProcessAttack::CheckGun() const {
    const GunBoss13* left = gunLeft.Get();
    const GunBoss13* right = gunRight.Get();
    // A gun missing from the template counts as dead, so a boss with a single gun can still finish
    // the phase.
    return (left == nullptr || !left->IsLive) && (right == nullptr || !right->IsLive);
}

void B13ProcessAttack::GunsOut(bool out) {
    for (const Ref<GunBoss13>& gun : {gunLeft, gunRight})
        if (GunBoss13* g = gun.Get()) g->gameObject().SetActive(out);
    if (engine::SceneObject* s = shield.Get()) s->SetActive(out);
    // The body's collider object is switched opposite to the guns, so shots reach either the guns
    // or the body.
    if (EnemyCollider2D* body = enemyCollider2D.Get()) body->gameObject().SetActive(!out);
}

void B13ProcessAttack::PutGunsAway() {
    tween.Kill();
    GunsOut(false);
    for (const Ref<GunBoss13>& gun : {gunLeft, gunRight}) {
        if (GunBoss13* g = gun.Get()) {
            // Marked dead, a gun ignores damage until ArmGuns sets it up again, which covers the
            // slide out of the body.
            g->IsLive = false;
            g->transform().SetLocalPosition(POSITION_HIDE);
        }
    }
}

void B13ProcessAttack::ArmGuns() {
    const EnemyBase* boss = eBase.Get();
    // Each gun gets a tenth of the boss's authored HP: 5000 gives 500 per gun.
    const float hp = kGunHpShare * (boss != nullptr ? boss->enemyData.Hp : 0.0f);
    for (const Ref<GunBoss13>& gun : {gunLeft, gunRight}) {
        if (GunBoss13* g = gun.Get()) {
            // Aim and bar back first, then the HP set-up (which keeps a gun's own MinHp).
            g->Initialize();
            g->InitializeScaleHp(hp);
            g->SetStatusFire(false);
        }
    }
    // The base set-up comes last, so the phase goes on only with both guns armed and aiming.
    ProcessAttack::InitFire();
}

void B13ProcessAttack::InitFire() {
    tween.Kill();
    GunsOut(true);
    GunBoss13* left = gunLeft.Get();
    GunBoss13* right = gunRight.Get();
    for (GunBoss13* g : {left, right})
        if (g != nullptr) g->transform().SetLocalPosition(POSITION_HIDE);
    if (right != nullptr) engine::DOLocalMove(right->transform(), POSITION_ATTACK_R, kGunMove);
    // The left gun's arrival arms both guns, as both slides take kGunMove. Without a left gun
    // there is no arrival to wait for, so arming happens at once.
    if (left == nullptr) {
        ArmGuns();
        return;
    }
    Ref<B13ProcessAttack> self(*this);
    engine::DOLocalMove(left->transform(), POSITION_ATTACK_L, kGunMove).OnComplete([self] {
        if (B13ProcessAttack* phase = self.Get()) phase->ArmGuns();
    });
}

Task B13ProcessAttack::Fire() {
    if (!liveAnim.empty()) PlayPhase(liveAnim, true);
    // Read before the wait; the phase ends itself here only if it had a point to fire from.
    const bool anyPoint = !AttackPoints().empty();
    co_await FirePoints([this](Ref<Transform> point, bool) { return FireBulletPoint(point); });
    if (anyPoint) EndProcess();
}

Task B13ProcessAttack::SpawnColBullet(Ref<Transform> parSys, float) {
    GunBoss13* gun = nullptr;
    // The attack point sits somewhere below its gun, so the gun is found by climbing the parents.
    for (Transform* t = parSys.Get(); t != nullptr && gun == nullptr; t = t->parent()) gun = t->GetComponent<GunBoss13>();
    if (gun == nullptr || !gun->IsLive) co_return;
    // The gun, the point and the shooter are looked up again after the waits, since they may go
    // while the task sleeps.
    Ref<GunBoss13> gunRef(*gun);
    for (int y = 0; y < rowBullet; ++y) {
        if (GunBoss13* g = gunRef.Get()) g->SetStatusFire(true);
        // The delay is waited before and after each shot, so a row takes twice timeRowDelay: 3
        // rows at 0.2 s last 1.2 s.
        if (timeRowDelay > kNoWait) co_await engine::Wait(timeRowDelay);
        Transform* point = parSys.Get();
        if (point == nullptr) co_return;
        auto alongAim = [gunRef](BulletBase& b) {
            if (const GunBoss13* g = gunRef.Get()) b.SetDirect(g->Aim());
        };
        if (BulletBase* shot = StyledShot(bulletPre, styleBullet, *point, eBase.Get(), alongAim, &transform()))
            bullet = shot;
        if (timeRowDelay > kNoWait) co_await engine::Wait(timeRowDelay);
    }
    if (GunBoss13* g = gunRef.Get()) g->SetStatusFire(false);
}

void B13ProcessAttack::EndProcess() {
    tween.Kill();
    if (!CheckGun()) {
        // With a gun still alive the same phase fires again after firerate seconds; the guns stay
        // out and keep the HP they have left.
        tween = BossTimer::After<B13ProcessAttack>(*this, firerate, [](B13ProcessAttack& self) { self.StartBaseFire(); });
        return;
    }
    // The body opens to hits as soon as the guns are lost, before they have drawn back.
    if (engine::SceneObject* s = shield.Get()) s->SetActive(false);
    if (EnemyCollider2D* body = enemyCollider2D.Get()) body->gameObject().SetActive(true);
    GunBoss13* right = gunRight.Get();
    if (endAnim.empty() || right == nullptr) {
        GunsOut(false);
        CallNextProcess();
        return;
    }
    // The guns draw back before they are put away (a tween on a hidden gun would never end).
    if (GunBoss13* left = gunLeft.Get()) engine::DOLocalMove(left->transform(), POSITION_HIDE, kGunMove);
    Ref<B13ProcessAttack> self(*this);
    engine::DOLocalMove(right->transform(), POSITION_HIDE, kGunMove).OnComplete([self] {
        B13ProcessAttack* phase = self.Get();
        if (phase == nullptr) return;
        phase->GunsOut(false);
        // PlayPhase's result is used as the wait before the next phase, so the end animation can
        // play out. The timer goes into `tween`, where PutGunsAway can stop it.
        phase->time = phase->PlayPhase(phase->endAnim, false);
        phase->tween = BossTimer::After<B13ProcessAttack>(*phase, phase->time,
                                                           [](B13ProcessAttack& p) { p.CallNextProcess(); });
    });
}

// ---- Boss13BulletBall ----

void Boss13BulletBall::Init(Vec2 value, float speedValue, float dameValue) {
    BulletBase::Init(value, speedValue, dameValue);
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (renderer == nullptr) renderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    if (renderer == nullptr || sprites.empty()) return;
    // The upper bound of the draw is excluded, so the index stays inside the list; an empty list
    // has already returned with the picture unchanged.
    renderer->SetSprite(sprites[static_cast<std::size_t>(BattleRandom::Range(0, static_cast<int>(sprites.size())))]);
}

}  // namespace game
