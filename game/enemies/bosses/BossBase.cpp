/*
 * Runs a boss from entrance to death. StartAttack plays the greeting, then makes the body live,
 * starts the drop task and hands control to BossAttackBase, which starts one phase at a time from
 * processAttacks; NextProcess puts the boss back to idle and starts the following phase after a
 * pause. Each phase decides through SetMove whether BossMoveBase patrols meanwhile. The delayed
 * steps sit in helloTween and tween, which are killed before they are set again and on death, so
 * no old timer starts a second programme.
 */
#include "game/enemies/bosses/BossBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/time/Time.h"
#include "game/data/core/IBattleSide.h"
#include "game/data/core/StructDefine.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bosses/AnimationController.h"
#include "game/enemies/bosses/BossTimer.h"
#include "game/enemies/bosses/IBossHpBar.h"
#include "game/enemies/bosses/ProcessAttack.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/events/EventDispatcher.h"

#include <array>
#include <utility>

namespace game {

using QuestType = EnumDefine::QuestType;

IBossHpBar* IBossHpBar::Find() {
    // With no current world there is no bar, so callers must check the result for null.
    engine::World* world = engine::World::TryCurrent();
    return world == nullptr ? nullptr : world->services().Get<IBossHpBar>();
}

// ---- BossBase ----

void BossBase::OnCreate() {
    EnemyBase::OnCreate();
    animCtrl = GetComponent<AnimationController>();
    bAttack = GetComponent<BossAttackBase>();
    bMove = GetComponent<BossMoveBase>();
}

IBossHpBar* BossBase::HpBar() const { return IBossHpBar::Find(); }

void BossBase::InitializeScaleHp(float hpscale) {
    if (IBossHpBar* bar = HpBar()) bar->Init(1.0f);
    perHealth = 1.0f;
    // A greeting still pending from an earlier life would otherwise bring the boss alive in the
    // middle of its new entrance.
    helloTween.Kill();
    if (AnimationController* anim = animCtrl.Get()) anim->Init();
    // A boss spawned again starts still: no patrol until its first phase.
    if (BossMoveBase* move = bMove.Get()) {
        // Patrolling flips the sign of curSpeed, so it is reset to set off in the same direction
        // each time.
        move->curSpeed = move->speed;
        move->curCanMove = false;
    }
    EnemyBase::InitializeScaleHp(hpscale);
}

void BossBase::RecordHit() {
    // A totalHP of zero counts as an empty bar instead of dividing by zero.
    perHealth = totalHP > 0.0f ? curHP / totalHP : 0.0f;
    if (IBossHpBar* bar = HpBar()) bar->UpDateInfo(perHealth);
}

void BossBase::TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) {
    if (AnimationController* anim = animCtrl.Get()) anim->FlashSkeleTon();
    RecordHit();
    EnemyBase::TakeDamage(damage, typeGetDamage);
}

void BossBase::SetBodyDamage(bool v) { EnemyBase::SetBodyDamage(v); }

float BossBase::UnDerMaxScene() const {
    const BossMoveBase* move = bMove.Get();
    return move != nullptr ? move->UnDerMaxScene() : EnemyBase::UnDerMaxScene();
}

void BossBase::StartAttack() {
    AnimationController* anim = animCtrl.Get();
    const float greeting = anim != nullptr ? anim->Hello() : 0.0f;
    // Takes the boss as a parameter instead of capturing it, so the same steps can run at once or
    // from the timer, which passes the boss only if it still exists.
    auto comeAlive = [](BossBase& boss) {
        boss.IsLive = true;
        boss.SetBodyDamage(true);
        boss.StartDropItem();
        if (AnimationController* a = boss.animCtrl.Get()) a->SetIdel();
        if (BossAttackBase* attack = boss.bAttack.Get()) attack->Init(&boss);
    };
    helloTween.Kill();
    // The boss stays not live while it greets; with no greeting, a length of 0, it comes alive
    // within this call.
    if (greeting > 0.0f) helloTween = BossTimer::After<BossBase>(*this, greeting, comeAlive);
    else comeAlive(*this);
}

void BossBase::StartDropItem() { StartTask(IDropItemForBoss()); }

engine::Task BossBase::IDropItemForBoss() {
    // Taken before the first wait, so the event carries the place where the boss came alive; the
    // later rolls read the position afresh.
    const engine::Vec3 here = transform().position();
    EventDispatcher::Instance()->Dispatch(StructDefine::FirstEnemyDeath{{here.x, here.y, here.z}});
    co_await engine::Wait(kFirstDropWait);
    // The loop has no exit of its own. Rolls come 1 s after the start, then at 6 s, 11 s and so
    // on.
    while (true) {
        if (ManagerEnemies* manager = ManagerEnemies::Current()) manager->OnDropItem(transform().position(), true);
        co_await engine::Wait(kDropWait);
    }
}

void BossBase::SetMove(bool canMove) {
    if (BossMoveBase* move = bMove.Get()) move->curCanMove = canMove;
}

void BossBase::SetDefaulMove() {
    if (BossMoveBase* move = bMove.Get()) move->curCanMove = move->canMove;
}

std::vector<QuestType> BossBase::QuestCredit(int id, EnumDefine::IDGameMode mode) {
    // Pairs an enemy row with its quest type number. Row 13 in Hard gives type 3 and then
    // ClearBossBattleHard; in Medium it gives type 3 alone.
    static constexpr std::array<std::pair<int, int>, 11> kRows{
        {{7, 1}, {10, 2}, {13, 3}, {17, 4}, {20, 5}, {24, 6}, {28, 7}, {32, 8}, {36, 9}, {40, 10}, {46, 11}}};
    int quest = 0;
    for (const auto& [row, type] : kRows)
        if (row == id) quest = type;
    std::vector<QuestType> credit{static_cast<QuestType>(quest)};
    if (mode == EnumDefine::IDGameMode::Easy) credit.push_back(QuestType::ClearBossbattleEasy);
    if (mode == EnumDefine::IDGameMode::Hard) credit.push_back(QuestType::ClearBossBattleHard);
    return credit;
}

void BossBase::EventAchievement() {
    const IBattleSide* side = IBattleSide::Find();
    // Without a battle side the mode counts as Medium, which adds no extra credit.
    const auto mode = side != nullptr ? side->GameMode() : EnumDefine::IDGameMode::Medium;
    for (QuestType type : QuestCredit(ID, mode))
        EventDispatcher::Instance()->Dispatch(StructDefine::QuestUpdateValue{type, 1});
}

void BossBase::EnemyDie(bool haveEffect) {
    // Keeps a body that is not live from crediting the quest or hiding the bar.
    if (!IsLive) return;
    EventAchievement();
    if (IBossHpBar* bar = HpBar()) bar->SetActive(false);
    helloTween.Kill();
    // Stops the current phase and the pending one before the base death runs, so neither goes on
    // firing for a dead boss.
    if (BossAttackBase* attack = bAttack.Get()) attack->KillTween();
    EnemyBase::EnemyDie(haveEffect);
}

// ---- BossAttackBase ----

void BossAttackBase::Awake() {
    if (!anim) anim = GetComponent<AnimationController>();
}

void BossAttackBase::Init(BossBase* boss) {
    bossBase = boss != nullptr ? boss : GetComponent<BossBase>();
    indexProcess = 0;
    runProcess(0);
}

void BossAttackBase::runProcess(int i) {
    // An index outside the list, as with an empty one, starts nothing and leaves the current phase
    // in place.
    if (i < 0 || i >= static_cast<int>(processAttacks.size())) return;
    process = processAttacks[static_cast<std::size_t>(i)];
    ProcessAttack* phase = process.Get();
    if (phase == nullptr) return;
    // Set before the phase starts, so its first shots already have the movement it asks for.
    if (BossBase* boss = bossBase.Get()) boss->SetMove(phase->canMove);
    phase->InitFire();
}

void BossAttackBase::NextProcess() {
    if (AnimationController* a = anim.Get()) a->SetIdel();
    if (BossBase* boss = bossBase.Get()) boss->SetDefaulMove();
    // A pending start would run a second phase beside this one.
    tween.Kill();
    tween = BossTimer::After<BossAttackBase>(*this, timeNextProcess, [](BossAttackBase& self) {
        // The handle is cleared first because runProcess may lead to NextProcess, which stores a
        // new timer in it.
        self.tween = {};
        self.indexProcess = self.GetNextIndex(self.indexProcess);
        self.runProcess(self.indexProcess);
    });
}

int BossAttackBase::GetNextIndex(int i) {
    const int count = static_cast<int>(processAttacks.size());
    // With three phases the order is 0, 1, 2, 0.
    if (styleAttack == StyleAttack::ORDER) return i + 1 >= count ? 0 : i + 1;
    // With a single phase the draw below could never find a different index and would loop
    // forever.
    if (count <= 1) return indexProcess;
    int next = indexProcess;
    while (next == indexProcess) next = BattleRandom::Range(0, count);
    return next;
}

void BossAttackBase::KillTween() {
    if (ProcessAttack* phase = process.Get()) phase->KillTween();
    tween.Kill();
    tween = {};
}

// ---- BossMoveBase ----

void BossMoveBase::Update() {
    if (!curCanMove) return;
    const engine::Vec3 p = transform().position();
    const float x = p.x + curSpeed * time().deltaTime();
    transform().SetPosition({x, p.y, 0.0f});
    // The sign is set from the side, not flipped. At x 2.1 with a range of 2 the speed stays
    // negative each frame until the boss is back inside; a flip would reverse it every frame and
    // hold it at the edge.
    if (x > rangeMove) curSpeed = -speed;
    else if (x < -rangeMove) curSpeed = speed;
}

}  // namespace game
