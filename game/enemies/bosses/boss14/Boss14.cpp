/*
 * Runs a boss whose two claws take damage separately and whose choice of phase depends on them. A
 * claw's death updates the skin through ClawsDie, and B14AttackProcess picks the last phase in its
 * list once neither claw lives. That phase lifts the boss off the screen, spawns minions and
 * counts them out through EnemyDeath; the count reaching numberEnemy ends the turn. Movement is
 * chained through tween callbacks, which look their phase up again because it may be gone by then.
 * Each minion holds a link to its phase in Process, and cutting that link is what keeps a death
 * from being counted.
 */
#include "game/enemies/bosses/boss14/Boss14.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/core/IBattleSide.h"
#include "game/data/core/StructDefine.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bosses/AnimationController.h"
#include "game/enemies/bosses/BossTimer.h"
#include "game/enemies/bosses/parts/PartBar.h"
#include "game/enemies/movement/EnemyMoveBase.h"
#include "game/enemies/paths/PathManager.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/pools/PoolExtensions.h"

#include <cmath>

namespace game {

using engine::Ref;
using engine::Task;
using engine::Vec3;

namespace {

// A part's collider object is switched off while the part is dead, so it stops catching shots.
void SetPartCollider(EnemyBase& part, bool on) {
    // A collider sitting on the part's own object is left on, since switching that object off
    // would take the whole part with it.
    if (EnemyCollider2D* collider = part.enemyCol2D())
        if (&collider->gameObject() != &part.gameObject()) collider->gameObject().SetActive(on);
}

}  // namespace

// ---- Boss14 ----

void Boss14::InitializeScaleHp(float hpscale) {
    // Each claw takes a tenth of the boss's HP as its own: an hpscale of 5000 gives 500 per claw.
    for (const Ref<B14Claws>& claw : {rightClaws, leftClaws})
        if (B14Claws* c = claw.Get()) c->InitializeScaleHp(kClawShare * hpscale);
    BossBase::InitializeScaleHp(hpscale);
    // A boss spawned again shows both claws, whatever its last life ended with.
    if (AnimationController* anim = AnimCtrl()) anim->SetSkin(fullAlll);
}

void Boss14::EnemyDie(bool haveEffect) {
    // A second death call does nothing, so the minions are released and the base death runs once
    // per life.
    if (!IsLive) return;
    // Minions still looping leave with their boss.
    for (B14ProcessAttack2* phase : GetComponents<B14ProcessAttack2>()) phase->ReleaseMinions();
    BossBase::EnemyDie(haveEffect);
}

// The side passed in is not used: the skin is worked out from both claws, a missing one counting
// as lost. The dying claw must therefore have cleared IsLive before this is called.
void Boss14::ClawsDie(EnumDefine::IDDirect) {
    const B14Claws* right = rightClaws.Get();
    const B14Claws* left = leftClaws.Get();
    const bool rightDead = right == nullptr || !right->IsLive;
    const bool leftDead = left == nullptr || !left->IsLive;
    AnimationController* anim = AnimCtrl();
    if (anim == nullptr) return;
    if (rightDead && leftDead) anim->SetSkin(lostboth);
    else if (rightDead) anim->SetSkin(lostRight);
    else anim->SetSkin(lostLeft);
}

// B14AttackProcess asks this to decide on the minion phase. A claw missing from the template
// counts as dead.
bool Boss14::CanProcessSpawn() const {
    const B14Claws* right = rightClaws.Get();
    const B14Claws* left = leftClaws.Get();
    return (right == nullptr || !right->IsLive) && (left == nullptr || !left->IsLive);
}

// Called by the minion phase at the end of its last turn, before the boss flies home, so it comes
// back into view with both claws drawn.
void Boss14::SetUpFullClaw() {
    if (AnimationController* anim = AnimCtrl()) anim->SetSkin(fullAlll);
    for (const Ref<B14Claws>& claw : {rightClaws, leftClaws})
        if (B14Claws* c = claw.Get()) c->Initialize();
}

// ---- B14Claws ----

void B14Claws::OnCreate() {
    EnemyBase::OnCreate();
    if (!bossBase) {
        // The nearest Boss14 above the claw is taken, and only if the template set none.
        for (engine::Transform* t = transform().parent(); t != nullptr && !bossBase; t = t->parent())
            if (auto* boss = t->GetComponent<Boss14>()) bossBase = *boss;
    }
}

// scaleHp is taken as the claw's HP itself, which is why the boss passes in a share already worked
// out. The collider object is switched on again because the claw's last death may have left it
// off.
void B14Claws::InitializeScaleHp(float scaleHp) {
    curHP = totalHP = scaleHp;
    IsLive = true;
    SetPartCollider(*this, true);
    if (EnemyCollider2D* collider = enemyCol2D()) collider->Init(*this);
    ShowPartBar(hpBarInGame.Get(), true);
}

void B14Claws::TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) {
    // Percent damage is a fraction of the claw's own total: 0.5 on a claw of 500 takes 250.
    if (typeGetDamage == EnumDefine::TypeGetDamage::Percent) damage *= totalHP;
    curHP -= damage;
    if (HpBarInGame* bar = hpBarInGame.Get()) bar->SetSize(totalHP > 0.0f ? curHP / totalHP : 0.0f);
    // The IsLive test lets the death run once, even if more hits land at zero HP. EnemyDie goes
    // before ClawsDie, which reads the flag it clears.
    if (curHP <= 0.0f && IsLive) {
        EnemyDie(true);
        if (Boss14* boss = bossBase.Get())
            boss->ClawsDie(boss->rightClaws.Get() == this ? EnumDefine::IDDirect::Right : EnumDefine::IDDirect::Left);
    }
}

// Unlike a minion, a dead claw is not recycled: it stays on the boss with its bar hidden and its
// collider off, ready to be set up again.
void B14Claws::EnemyDie(bool effect) {
    const Vec3 p = transform().position();
    EventDispatcher::Instance()->Dispatch(StructDefine::EnemyDie{{p.x, p.y, p.z}, enemyData.enemyType, effect});
    if (EnemyCollider2D* collider = enemyCol2D()) collider->OnEnemyDie();
    ShowPartBar(hpBarInGame.Get(), false);
    if (!IsLive) return;
    IsLive = false;
    SetPartCollider(*this, false);
    if (effect) SpawnDieEffect();
}

// ---- B14AttackProcess ----

int B14AttackProcess::GetNextIndex(int i) {
    const int count = static_cast<int>(processAttacks.size());
    const auto* boss = dynamic_cast<const Boss14*>(bossBase.Get());
    // The minion phase must stand last in processAttacks; the phases before it are the ordinary
    // ones.
    if (boss != nullptr && boss->CanProcessSpawn()) return count - 1;
    const int ordinary = count - 1;
    if (ordinary <= 0) return 0;
    // In order, four phases run 0, 1, 2 and back to 0. Coming from the minion phase at index 3
    // also gives 0.
    if (styleAttack == StyleAttack::ORDER) return i + 1 < ordinary ? i + 1 : 0;
    // With a single ordinary phase there is nothing else to draw: that phase it is.
    if (ordinary == 1) return 0;
    // Drawn again until it differs from the current phase, which ends because at least two
    // ordinary phases are left here. After the minion phase the first draw is already different.
    int next = indexProcess;
    while (next == indexProcess) next = BattleRandom::Range(0, ordinary);
    return next;
}

// ---- B14ProcessAttack1 ----

Vec3 B14ProcessAttack1::LungeEnd(Vec3 from, Vec3 ship, float halfY) {
    // The lunge is as long as the height above the bottom edge, whatever its slant. From (0, 3)
    // with halfY 5 that is 8: a ship straight below gives (0, -5), while one at (6, -5) gives
    // (4.8, -3.4), short of the edge. Both points are flattened first, so the boss keeps its z.
    const Vec3 d = (Vec3{ship.x, ship.y, 0.0f} - Vec3{from.x, from.y, 0.0f}).Normalized();
    const float h = std::abs(-halfY - from.y);
    return from + d * h;
}

void B14ProcessAttack1::InitFire() {
    maxCam = IBattleSide::ViewHalf();
    if (auto* boss = GetComponent<Boss14>()) bossbase = *boss;
    // Home is noted before the base set-up, since the way back in Fire ends there.
    orgPosition = transform().position();
    ProcessAttack::InitFire();
}

Task B14ProcessAttack1::Fire() {
    if (!liveAnim.empty()) {
        if (AnimationController* anim = animController.Get()) anim->AddAnimation(kPhaseTrack, liveAnim, false, kLiveDelay);
    }
    engine::Transform& body = transform();
    const Vec3 end = LungeEnd(body.position(), IBattleSide::ShipPosition(), maxCam.y);
    Ref<B14ProcessAttack1> self(*this);
    // The dive takes timeAttack and the return twice that, so a timeAttack of 1 makes a lunge of 3
    // seconds. EndProcess waits for the return, so the next turn starts from home.
    engine::DOMove(body, end, timeAttack).OnComplete([self] {
        B14ProcessAttack1* phase = self.Get();
        if (phase == nullptr) return;
        if (AnimationController* anim = phase->animController.Get())
            anim->AddAnimation(kPhaseTrack, phase->animMoveBack, true, kLiveDelay);
        engine::DOMove(phase->transform(), phase->orgPosition, 2.0f * phase->timeAttack).OnComplete([self] {
            if (B14ProcessAttack1* p = self.Get()) p->EndProcess();
        });
    });
    // The task itself finishes at once; the tweens carry the lunge from here.
    co_return;
}

// ---- B14ProcessAttack2 ----

void B14ProcessAttack2::InitFire() {
    maxCamera = IBattleSide::ViewHalf();
    if (auto* boss = GetComponent<Boss14>()) bossbase = *boss;
    // Must be read before the rise starts, as EndProcess brings the boss back to this point.
    orgPosition = transform().position();
    lstEnemy.clear();
    numberEnemyDie = 0;
    tween.Kill();
    Ref<B14ProcessAttack2> self(*this);
    // One unit above the top edge: a half height of 5 gives y = 6. The base set-up waits for the
    // arrival, so no minion comes out while the boss is still rising.
    engine::DOMove(transform(), Vec3{0.0f, maxCamera.y + 1.0f, 0.0f}, kRiseTime).OnComplete([self] {
        if (B14ProcessAttack2* phase = self.Get()) phase->ProcessAttack::InitFire();
    });
}

Task B14ProcessAttack2::Fire() {
    if (!liveAnim.empty()) PlayPhase(liveAnim, true);
    // The count starts over with each turn. Minions may die while others are still coming out, but
    // the total cannot reach numberEnemy before the last one has been spawned or counted as gone.
    numberEnemyDie = 0;
    for (int i = 0; i < numberEnemy; ++i) {
        SpawnMinion();
        co_await engine::Wait(timePointDelay);
    }
}

void B14ProcessAttack2::SpawnMinion() {
    const PathManager* paths = PathManager::Instance();
    if (arrPathIndex.empty() || paths == nullptr) {
        // Without a path the minion would never show: the turn counts it as gone.
        EnemyDeath(transform().position());
        return;
    }
    // One of the listed path indices at random, each path mirrored in x about half the time.
    const int index = arrPathIndex[static_cast<std::size_t>(BattleRandom::Range(0, static_cast<int>(arrPathIndex.size())))];
    const PathManager::Points* path = paths->Path(index);
    const bool flip = BattleRandom::Range(0.0f, 1.0f) > 0.5f;
    std::vector<Vec3> points;
    if (path != nullptr) points = flip ? path->GetFlipXPositions() : path->GetPositions();
    if (points.empty()) {
        EnemyDeath(transform().position());
        return;
    }
    auto* minion = PoolExtensions::Spawn<B14EnemySp>(prefEnemy, points.front());
    // Like a missing path, a failed spawn is counted as a death; otherwise the turn would wait for
    // a minion that does not exist.
    if (minion == nullptr) {
        EnemyDeath(transform().position());
        return;
    }
    minion->Initialize();
    // The link through which Finish reports this minion's death to the phase.
    minion->Process = *this;
    // The path repeats without end, so a minion leaves by dying and not by reaching the last
    // point.
    engine::DOPathSpeed(minion->transform(), points, minionSpeed)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
    lstEnemy.emplace_back(*minion);
    if (ManagerEnemies* manager = ManagerEnemies::Current()) manager->AddEnemyToEnemies(minion->transform());
}

void B14ProcessAttack2::EnemyDeath(Vec3) {
    ++numberEnemyDie;
    // Tested for equality, so the turn ends on the last death exactly; with 5 minions the fourth
    // does nothing.
    if (numberEnemyDie == numberEnemy) EndProcess();
}

void B14ProcessAttack2::EndProcess() {
    // Further turns run as in every phase; the last one brings the boss back.
    if (curNumberTurn > 1) {
        ProcessAttack::EndProcess();
        return;
    }
    --curNumberTurn;
    tween.Kill();
    if (endAnim.empty()) {
        CallNextProcess();
        return;
    }
    // The claws are set up before the flight home and the call to the next phase, so the choice
    // after this one can fall on an ordinary phase again.
    if (Boss14* boss = bossbase.Get()) boss->SetUpFullClaw();
    PlayPhase(endAnim, true);
    Ref<B14ProcessAttack2> self(*this);
    engine::DOMove(transform(), orgPosition, kReturnTime).OnComplete([self] {
        if (B14ProcessAttack2* phase = self.Get()) phase->CallNextProcess();
    });
}

void B14ProcessAttack2::KillAllEnemy() {
    // Works on a copy, because the last death runs EndProcess from inside this loop. The minions
    // keep their link, so these deaths count and can end the turn.
    const std::vector<Ref<B14EnemySp>> minions = lstEnemy;
    for (const Ref<B14EnemySp>& minion : minions)
        if (B14EnemySp* m = minion.Get(); m != nullptr && m->IsLive) m->EnemyDieII(true);
}

void B14ProcessAttack2::ReleaseMinions() {
    // The list is taken over and left empty before anything dies, so nothing done during the loop
    // can disturb it.
    const std::vector<Ref<B14EnemySp>> minions = std::move(lstEnemy);
    lstEnemy.clear();
    for (const Ref<B14EnemySp>& minion : minions) {
        B14EnemySp* m = minion.Get();
        if (m == nullptr || !m->IsLive) continue;
        // The link is cut before the death: otherwise the last minion would complete the count and
        // send a dying boss on to its next turn or phase.
        m->Process = {};
        m->EnemyDieII(true);
    }
}

// ---- B14EnemySp ----

void B14EnemySp::Finish(bool effect) {
    IsLive = false;
    if (effect) SpawnDieEffect();
    // The endless path tween has to stop here, or it would go on moving the object after it is
    // back in the pool.
    engine::DOKill(transform());
    const Vec3 p = transform().position();
    // Position and phase are copied out before the recycling, as the object may be handed out
    // again afterwards. Clearing Process keeps its next life from reporting to this phase. The
    // report comes last, since it may end the turn.
    Ref<B14ProcessAttack2> process = Process;
    Process = {};
    PoolExtensions::Recycle(gameObject());
    if (B14ProcessAttack2* phase = process.Get()) phase->EnemyDeath(p);
}

void B14EnemySp::EnemyDie(bool effect) {
    // A minion already finished is left alone, so it is counted once however many hits land.
    if (!IsLive) return;
    OnDropItem();
    const Vec3 p = transform().position();
    EventDispatcher::Instance()->Dispatch(StructDefine::EnemyDie{{p.x, p.y, p.z}, enemyData.enemyType, effect});
    if (EnemyMoveBase* mover = eMove()) mover->OnEnemyDie();
    if (EnemyCollider2D* collider = enemyCol2D()) collider->OnEnemyDie();
    Finish(effect);
}

// Shares Finish with EnemyDie, so a quiet end still counts toward the turn while Process is set.
void B14EnemySp::EnemyDieII(bool effect) {
    if (!IsLive) return;
    if (EnemyMoveBase* mover = eMove()) mover->OnEnemyDie();
    Finish(effect);
}

}  // namespace game
