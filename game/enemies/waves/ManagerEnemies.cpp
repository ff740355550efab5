/*
 * Runs a battle wave by wave as a chain of tasks. OnStartAttack takes the list, LoadNormal
 * announces a wave, and LoadWave starts the spawners for its type. Bodies report back through
 * EnemyDeath; when the count reaches totalEnemiesOfWave, NextWave clears up and AfterWave either
 * finishes the battle or returns to LoadNormal. A death can end the wave in the middle of a
 * spawner, so tasks keep the waveSerial_ they started with and stop when it has moved on. Anything
 * that can't be spawned is counted as dead, so the wave can still end.
 */
#include "game/enemies/waves/ManagerEnemies.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/core/IBattleSide.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/core/StructDefine.h"
#include "game/data/levels/WaveData.h"
#include "game/data/levels/FormationGrid.h"
#include "game/enemies/BattleRandom.h"
#include "game/enemies/bodies/EnemyNormal.h"
#include "game/enemies/drops/DropRules.h"
#include "game/enemies/fire/EnemyAttackBase.h"
#include "game/enemies/movement/EnemyMoveBase.h"
#include "game/enemies/movement/EnemyMoveHandler.h"
#include "game/enemies/paths/PathManager.h"
#include "game/enemies/showers/GiftBase.h"
#include "game/enemies/showers/RockBase.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/Extention.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/framework/Varnoc/Logs.h"
#include "game/match/BattleLayers.h"

#include <cmath>
#include <memory>
#include <utility>

namespace game {

using engine::Ref;
using engine::Task;
using engine::Transform;
using engine::Vec3;
using IDGameType = EnumDefine::IDGameType;
using WaveType = WaveDefine::WaveType;

ManagerEnemies* ManagerEnemies::Current() { return Registered(); }

// Enemy ids start at 0 but their templates at 1, so id 0 is Enemy1. The boss, rock and gift ids
// below are used as they stand.
std::string ManagerEnemies::EnemyTemplate(int idEnemy) { return "Prefabs/Enemies/Enemy" + std::to_string(idEnemy + 1); }
std::string ManagerEnemies::BossTemplate(int idBoss) { return "Prefabs/Bosses/Boss" + std::to_string(idBoss); }
std::string ManagerEnemies::RockTemplate(int idRock) { return "Prefabs/Rocks/Rock" + std::to_string(idRock); }
std::string ManagerEnemies::GiftTemplate(int idGift) { return "Prefabs/Gifts/Gift" + std::to_string(idGift); }

IBattleSide* ManagerEnemies::Side() const { return IBattleSide::Find(); }

void ManagerEnemies::OnAwake() {
    // The battle's layer matrix, also where a battle is built without the program's start-up.
    if (auto* physics = engine::Physics2DSystem::Of(world())) BattleLayers::Apply(*physics);
    const IBattleSide* side = Side();
    // One counter per kind of drop item. With no battle side yet the list stays empty and
    // OnStartAttack fills it.
    countDropItem.assign(side ? static_cast<std::size_t>(std::max(side->DropItemCount(), 0)) : 0u, 0);
}

void ManagerEnemies::OnDisable() { StopWaveTasks(); }

void ManagerEnemies::OnDestroy() {
    StopAllTasks();
    SingletonBind<ManagerEnemies>::OnDestroy();
}

// ---- start and announcement ----

LevelWaves ManagerEnemies::LoadDataLevel() const {
    const IBattleSide* side = Side();
    ManagerData* data = ManagerData::Instance();
    // An empty list is the failure result; OnStartAttack turns it into an aborted battle.
    if (side == nullptr || data == nullptr) return {};
    switch (side->GameType()) {
        case IDGameType::Endless: return CreateLevelData::GetEndlessData(data->dataBase, 6);
        case IDGameType::Boss: return CreateLevelData::GetBossData(data->dataBase, side->LevelSelected());
        default: return CreateLevelData::GetNormalData(data->dataBase, side->LevelSelected());
    }
}

void ManagerEnemies::OnStartAttack(int curLevelWaveValue) {
    // Tested before LoadDataLevel as well, so a repeated call doesn't build, and for an endless
    // battle draw, a second list.
    if (isLoaded) return;
    OnStartAttack(curLevelWaveValue, LoadDataLevel());
}

void ManagerEnemies::OnStartAttack(int curLevelWaveValue, LevelWaves waves) {
    if (isLoaded) return;
    // Stays set even when the battle is aborted below, so a later call does nothing.
    isLoaded = true;
    IBattleSide* side = Side();
    maxCam = IBattleSide::ViewHalf();
    // Catches up when OnAwake ran before there was a battle side to give the number of items.
    if (countDropItem.empty() && side != nullptr)
        countDropItem.assign(static_cast<std::size_t>(std::max(side->DropItemCount(), 0)), 0);
    curLevelWave = curLevelWaveValue;
    curLevelData = std::move(waves);
    // The start index must name a wave of the list: with 10 waves, 0 to 9 pass and 10 aborts.
    // LoadNormal relies on this when it indexes Waves.
    if (curLevelData.empty() || curLevelWave >= WaveCount() || curLevelWave < 0) {
        const std::string reason = "[ManagerEnemies] the battle has no waves to play (wave " +
                                   std::to_string(curLevelWave) + " of " + std::to_string(WaveCount()) + ")";
        Varnoc::Logs::LogError(reason, true);
        if (side != nullptr) side->AbortBattle(reason);
        return;
    }
    StartTask(LoadNormal());
}

Task ManagerEnemies::LoadNormal() {
    co_await engine::Wait(kAnnounceDelay);
    const bool endless = Side() != nullptr && Side()->GameType() == IDGameType::Endless;
    // Wave numbers are shown from 1: index 2 of 10 reads "WAVE 3/10", or "ROUND 3" in an endless
    // battle, which shows no total.
    const std::string text = endless ? "ROUND " + std::to_string(curLevelWave + 1)
                                     : "WAVE " + std::to_string(curLevelWave + 1) + "/" + std::to_string(WaveCount());
    // Each banner goes to the log too, so a headless run shows which wave of which list it reached.
    engine::Log::Info("[ManagerEnemies] {}", text);
    if (IBattleSide* side = Side()) side->ShowNotifyWave(text);
    co_await engine::Wait(kBannerTime);
    const WaveData* wave = curLevelData.Waves[static_cast<std::size_t>(curLevelWave)];
    const int mode = Side() ? Extention::ScaleHp(Side()->GameMode()) : 1;
    // Must be set before LoadWave starts, because EnemyDeath ignores deaths while it is false and
    // a missing template can count as a death during the spawn.
    waveRunning_ = true;
    loadWave = StartTask(LoadWave(wave->Hp * static_cast<float>(mode), wave));
}

// ---- the waves ----

Task ManagerEnemies::LoadWave(float hpScale, const WaveData* wave) {
    // hpScale takes effect only for a boss. Path enemies use their slot's HP times the mode scale,
    // rocks the HP of their size, and gift boxes the wave's Hp.
    curWaveData = wave;
    enemies.clear();
    // NextWave raises waveSerial_, so a difference after starting a spawner means the wave ended
    // meanwhile and this task must not go on with it.
    const int serial = waveSerial_;
    switch (wave->WaveType) {
        case WaveType::Enemy: {
            // The total is set before the first spawn. If it were still 0, the first counted death
            // would give 1 >= 0 and end the wave.
            totalEnemiesOfWave = wave->TotalEnemies();
            countPathDone = 0;
            for (const PathInfor& path : wave->Paths)
                spawnTasks_.push_back(StartTask(LoadPath(hpScale, &path, wave, [this] { ++countPathDone; })));
            if (serial != waveSerial_) co_return;
            const int paths = static_cast<int>(wave->Paths.size());
            // Firing, idling and diving wait until each path has reported. SetMoveIdle in
            // particular takes the bodies' current positions as their places, so a body still
            // flying in would idle around the wrong point.
            co_await engine::WaitUntil([this, paths] { return countPathDone >= paths; });
            if (wave->FireRate > 0.0f) fireTask_ = StartTask(EnemiesFireBullet(wave));
            // Only team waves hold a formation; the others are still flying their paths, and an
            // idle tween would compete with the flight for the body.
            if (wave->IsTeam) {
                if (EnemyMoveHandler* idle = EnemyMoveHandler::Instance()) idle->SetMoveIdle(enemies, *wave);
                if (wave->NumEnemyAttack > 0) moveAttackTask_ = StartTask(EnemiesMoveAttack(wave));
            }
            break;
        }
        case WaveType::Rock: {
            const RockData& rock = wave->Rock;
            totalEnemiesOfWave = rock.GetTotalRock();
            using RockType = WaveDefine::RockType;
            // The three sizes fall side by side, each spreading its own number of rocks over the
            // same Duration.
            spawnTasks_.push_back(StartTask(SpawnRocks(rock.SmallHp, RockType::Small, rock.NumSmall, &rock)));
            if (serial != waveSerial_) co_return;
            spawnTasks_.push_back(StartTask(SpawnRocks(rock.NormalHp, RockType::Normal, rock.NumNormal, &rock)));
            if (serial != waveSerial_) co_return;
            spawnTasks_.push_back(StartTask(SpawnRocks(rock.BigHp, RockType::Big, rock.NumBig, &rock)));
            if (serial != waveSerial_) co_return;
            // Nothing follows this wait: the wave ends when its deaths are counted, not when the
            // time is up.
            co_await engine::Wait(rock.Duration);
            break;
        }
        case WaveType::Boss: {
            totalEnemiesOfWave = 1;
            if (IBattleSide* side = Side()) side->ShowNotifyWarning();
            co_await engine::Wait(kBossWarningTime);
            const Vec3 start{0.0f, maxCam.y + 2.0f, 0.0f};
            const std::string path = BossTemplate(wave->Boss.BossIndex);
            engine::SceneObject* object = SpawnBody(path, start);
            EnemyBase* boss = object ? object->GetComponent<EnemyBase>() : nullptr;
            // The wave's total is 1, so counting the missing boss ends the wave at once and the
            // battle moves on; this task then has nothing left to do.
            if (boss == nullptr) {
                if (object != nullptr) PoolExtensions::Recycle(*object);
                CountMissing("boss " + std::to_string(wave->Boss.BossIndex) + " not built yet", start);
                co_return;
            }
            boss->InitializeScaleHp(hpScale);
            // While it flies in, the boss is not live and deals no body damage, so GetEnemyClose
            // passes over it. StartAttack is called on arrival.
            boss->IsLive = false;
            boss->SetBodyDamage(false);
            Ref<EnemyBase> bossRef(*boss);
            // The boss stops UnDerMaxScene below the top edge: with a half height of 5 and a value
            // of 1.5 it rests at y = 3.5.
            engine::DOMove(boss->transform(), {0.0f, maxCam.y - boss->UnDerMaxScene(), 0.0f}, kBossEntryTime)
                .OnComplete([bossRef] {
                    if (EnemyBase* b = bossRef.Get()) b->StartAttack();
                });
            enemies.emplace_back(boss->transform());
            break;
        }
        case WaveType::GiftBox:
            spawnTasks_.push_back(StartTask(SpawnGiftBox(&wave->GiftBox, wave)));
            if (serial != waveSerial_) co_return;
            co_await engine::Wait(wave->GiftBox.Duration);
            break;
    }
}

Task ManagerEnemies::LoadPath(float, const PathInfor* path, const WaveData* wave, std::function<void()> pathDone) {
    const int serial = waveSerial_;
    const int scale = Side() ? Extention::ScaleHp(Side()->GameMode()) : 1;
    // Shared with the movers' arrival callbacks, which may outlive this task.
    auto arrived = std::make_shared<int>(0);
    // Counts the cells that will spawn, with the same test as the spawn loop below. The two must
    // agree: a higher count here would never be reached, and the path would never report.
    int waiting = 0;
    for (const Cell& cell : path->Cells) {
        const EnemyWaveData* slot = wave->EnemyAt(cell);
        if (slot != nullptr && slot->HasEnemy()) ++waiting;
    }
    co_await engine::Wait(path->DelayTime);
    const Vec3 offset{path->Offset.x, path->Offset.y, 0.0f};
    const PathManager* paths = PathManager::Instance();
    const PathManager::Points* points = paths ? paths->Path(path->Index) : nullptr;
    int count = 0;
    for (const Cell& cell : path->Cells) {
        const EnemyWaveData* slot = wave->EnemyAt(cell);
        if (slot == nullptr || !slot->HasEnemy()) continue;
        std::vector<Vec3> flight;
        // Without a path the flight is empty and the body starts in its slot; a team enemy then
        // gets the slot as its only point and simply appears there.
        if (points != nullptr) flight = path->FlipX ? points->GetFlipXPositions() : points->GetPositions();
        for (Vec3& p : flight) p += offset;
        const Vec3 slotPosition = FormationGrid::GetRowCollPosition(cell, maxCam.x);
        const Vec3 start = flight.empty() ? slotPosition : flight.front();
        engine::SceneObject* object = SpawnBody(EnemyTemplate(slot->EnemyId), start);
        EnemyMoveBase* mover = object ? object->GetComponent<EnemyMoveBase>() : nullptr;
        if (object == nullptr || mover == nullptr) {
            if (object != nullptr) PoolExtensions::Recycle(*object);
            // A body that couldn't be built still counts as arrived, or the wait at the end would
            // never finish. It doesn't raise count, so it leaves no gap in the delays of those
            // behind it.
            ++*arrived;
            CountMissing("enemy " + std::to_string(slot->EnemyId) + " has no template with a mover", start);
            if (serial != waveSerial_) co_return;
            continue;
        }
        if (auto* enemy = object->GetComponent<EnemyNormal>()) enemy->InitializeScaleHp(slot->HP * scale);
        // The delay grows with each body built, so they follow each other along the path: with
        // Distance 0.3 the third one sets off after 0.6 s.
        const float delay = path->Distance * static_cast<float>(count);
        Ref<EnemyMoveBase> moverRef(*mover);
        // Holds the shared counter and a Ref rather than this or the raw mover, so it can run late
        // without reaching into a finished task. In a team wave it also allows push-backs, which
        // OnSetupBegin had switched off for the flight.
        auto onArrive = [arrived, moverRef, team = wave->IsTeam] {
            if (team) {
                if (EnemyMoveBase* m = moverRef.Get()) m->canPush = true;
            }
            ++*arrived;
        };
        if (wave->IsTeam) {
            // The slot is added as the last point, so the path leads into the formation whatever
            // its own end is.
            flight.push_back(slotPosition);
            mover->MoveAppear(std::move(flight), path->MoveSpeed, cell, delay, onArrive);
        } else if (wave->DestroyOnFinish) {
            mover->MoveAndDestroyOnFinish(std::move(flight), path->MoveSpeed, cell, delay, onArrive);
        } else {
            // MoveLoop reports arrival during this call, so the path of a looping wave is done
            // once its last body is out.
            mover->MoveLoop(std::move(flight), path->MoveSpeed, cell, delay, onArrive);
        }
        if (serial != waveSerial_) co_return;
        ++count;
        enemies.emplace_back(object->transform());
        // Spreads the spawns over frames, one body in each.
        co_await engine::EndOfFrame();
    }
    // The predicate captures only plain values: the frame keeps the counter alive while it waits.
    const int* arrivedCount = arrived.get();
    co_await engine::WaitUntil([arrivedCount, waiting] { return *arrivedCount >= waiting; });
    // A task left over from an ended wave must not raise the path count of the next one.
    if (serial == waveSerial_ && pathDone) pathDone();
}

Task ManagerEnemies::EnemiesFireBullet(const WaveData* wave) {
    co_await engine::Wait(BattleRandom::Range(1.0f, 3.0f));
    // Drawn once, so the whole wave fires at one steady rhythm of 1 to 3 s.
    const float interval = BattleRandom::Range(1.0f, 3.0f);
    while (true) {
        // Rebuilt on each round, since enemies keeps the entries of bodies that have died. When no
        // live attacker is left the task ends for this wave.
        std::vector<Ref<Transform>> candidates;
        for (const Ref<Transform>& entry : enemies) {
            const Transform* t = entry.Get();
            const EnemyBase* body = t ? t->GetComponent<EnemyBase>() : nullptr;
            if (body != nullptr && body->enemyData.CanAttack && body->IsLive) candidates.push_back(entry);
        }
        if (candidates.empty()) co_return;
        co_await engine::Wait(interval);
        const int pick = BattleRandom::Range(0, static_cast<int>(candidates.size()));
        // The candidate was chosen from a list made before the wait and may be gone by now. In
        // that case the loop starts over with a fresh list and waits for another interval.
        Transform* chosen = Active(candidates[static_cast<std::size_t>(pick)]);
        if (chosen == nullptr) continue;
        if (auto* attack = chosen->GetComponent<EnemyAttackBase>()) {
            attack->firerate = wave->FireRate;
            attack->InitFire();
        }
        if (auto* body = chosen->GetComponent<EnemyBase>()) body->StartAttack();
    }
}

Task ManagerEnemies::EnemiesMoveAttack(const WaveData* wave) {
    // The step by which the pause between attack turns shrinks, read once for the wave.
    const float decrease = GetCombatDiff(0.0f);
    float period = wave->LoopTimeAttack;
    float timer = 0.0f;
    while (true) {
        co_await engine::Wait(period);
        timer += period;
        // A turn runs as a task of its own, so the next can start before it is over. The handles
        // are kept for StopWaveTasks.
        turnAttackTasks_.push_back(StartTask(EnemyTurnAttack(wave)));
        // Shortens the pause each time the sum of the pauses reaches TimeEnemyAttack, but not
        // below MinTimeEnemyAttack. With a pause of 4 and a limit of 10, the sum goes 4, 8, 12, so
        // the third turn triggers it and the sum starts again at 0.
        if (timer >= wave->CombatDiff.TimeEnemyAttack) {
            period = std::max(period - decrease, MinTimeEnemyAttack);
            timer = 0.0f;
        }
    }
}

Task ManagerEnemies::EnemyTurnAttack(const WaveData* wave) {
    int count = 0;
    while (count < wave->NumEnemyAttack) {
        co_await engine::Wait(wave->DistanceTimeAttack);
        // Doesn't use up an attack: the turn goes on waiting until there are enemies to pick from
        // or StopWaveTasks ends it.
        if (enemies.empty()) continue;
        const int pick = BattleRandom::Range(0, static_cast<int>(enemies.size()));
        // The list still holds dead entries, so the pick may miss. It counts all the same, as does
        // an enemy already diving, which makes NumEnemyAttack the most dives a turn can start.
        if (Transform* chosen = Active(enemies[static_cast<std::size_t>(pick)])) {
            if (auto* attack = chosen->GetComponent<EnemyAttackBase>()) attack->StopFire();
            auto* mover = chosen->GetComponent<EnemyMoveBase>();
            if (mover != nullptr && !mover->IsAttacking) mover->MoveAttackPlayer(engine::Ease::OutQuad);
        }
        ++count;
    }
}

Task ManagerEnemies::SpawnRocks(float hpScale, WaveDefine::RockType rockType, int number, const RockData* rockData) {
    // Also keeps the division for the interval below away from zero.
    if (number <= 0) co_return;
    const int serial = waveSerial_;
    // The absolute value keeps the lower bound of the draw below the upper one when Range is
    // negative.
    const float range = std::abs(rockData->Range);
    // Only the direction from start to end is used, the same for each rock, so they fall on
    // parallel lines wherever they start.
    const Vec3 direction = rockData->EndPosition - rockData->StartPosition;
    // Five rocks over 10 s give an interval of 2 s, with spawns at 0, 2, 4, 6 and 8 s.
    const float interval = rockData->Duration / static_cast<float>(number);
    const std::string path = RockTemplate(static_cast<int>(rockType));
    for (int i = 0; i < number; ++i) {
        const Vec3 at{rockData->StartPosition.x + BattleRandom::Range(-range, range), maxCam.y + 1.0f, 0.0f};
        engine::SceneObject* object = SpawnBody(path, at);
        RockBase* rock = object ? object->GetComponent<RockBase>() : nullptr;
        if (rock == nullptr) {
            if (object != nullptr) PoolExtensions::Recycle(*object);
            CountMissing("rock " + std::to_string(static_cast<int>(rockType)) + " has no template", at);
        } else {
            // Comes before the speed is set, because InitializeScaleHp resets moveSpeed to 0.
            rock->InitializeScaleHp(hpScale);
            rock->direct = direction.Normalized();
            rock->moveSpeed = rockData->Speed;
            enemies.emplace_back(rock->transform());
        }
        if (serial != waveSerial_) co_return;
        co_await engine::Wait(interval);
    }
}

Task ManagerEnemies::SpawnGiftBox(const GiftBoxWaveData* giftBoxData, const WaveData* wave) {
    const int serial = waveSerial_;
    const float x0 = BattleRandom::Range(-4.0f, 4.0f);
    const engine::Vec2 root{x0, maxCam.y + 1.0f};
    // Aims across the middle to a point below the view on the other side. With x0 = 2 and a half
    // height of 5, the line runs from (2, 6) to (-4, -6), a direction of about (-0.45, -0.89).
    const engine::Vec2 direction = (engine::Vec2{-2.0f * x0, -1.0f - maxCam.y} - root).Normalized();
    totalEnemiesOfWave = giftBoxData->NumGiftBox;
    const float interval =
        giftBoxData->NumGiftBox > 0 ? giftBoxData->Duration / static_cast<float>(giftBoxData->NumGiftBox) : 0.0f;
    const std::string path = GiftTemplate(0);
    for (int i = 0; i < giftBoxData->NumGiftBox; ++i) {
        // Boxes share one direction and differ by up to 1 unit to either side, so the shower falls
        // as a loose column.
        const Vec3 at{x0 + BattleRandom::Range(-1.0f, 1.0f), root.y, 0.0f};
        engine::SceneObject* object = SpawnBody(path, at);
        GiftBase* gift = object ? object->GetComponent<GiftBase>() : nullptr;
        if (gift == nullptr) {
            if (object != nullptr) PoolExtensions::Recycle(*object);
            CountMissing("gift box has no template", at);
        } else {
            enemies.emplace_back(gift->transform());
            gift->SetDirect(direction);
            gift->InitializeScaleHp(wave->Hp);
        }
        if (serial != waveSerial_) co_return;
        co_await engine::Wait(interval);
    }
}

// ---- deaths and the end of a wave ----

void ManagerEnemies::EnemyDeath(Vec3 pos) {
    // Deaths between waves don't count, such as those that come while NextWave is clearing up.
    if (!waveRunning_) return;
    // NextWave sets the count back to 0, so this event goes out once per wave.
    if (numberEnemiesDie <= 0)
        EventDispatcher::Instance()->Dispatch(StructDefine::FirstEnemyDeath{{pos.x, pos.y, pos.z}});
    ++numberEnemiesDie;
    // Ends the wave inside this call. A caller that goes on afterwards must expect the enemies
    // list to be empty and waveSerial_ to have changed.
    if (numberEnemiesDie >= totalEnemiesOfWave) NextWave();
}

void ManagerEnemies::StopWaveTasks() {
    // May be reached from inside one of these tasks, through CountMissing, EnemyDeath and
    // NextWave. That is why the spawners compare waveSerial_ after such a call.
    for (engine::TaskHandle& task : spawnTasks_) task.Stop();
    spawnTasks_.clear();
    fireTask_.Stop();
    moveAttackTask_.Stop();
    for (engine::TaskHandle& task : turnAttackTasks_) task.Stop();
    turnAttackTasks_.clear();
    loadWave.Stop();
}

void ManagerEnemies::NextWave() {
    if (!waveRunning_) return;
    // Lowered first, so a death reported by any step below can neither count nor enter NextWave
    // again.
    waveRunning_ = false;
    ++waveSerial_;
    StopWaveTasks();
    if (EnemyMoveHandler* idle = EnemyMoveHandler::Instance()) idle->Stop();
    IBattleSide* side = Side();
    // Gets the index of the wave just ended, so it has to come before curLevelWave is raised.
    if (side != nullptr) side->UpdataCurWave(curLevelWave);
    EventDispatcher::Instance()->Dispatch<GameEvent::OnEndWave>();
    // The list is emptied before the bodies are recycled, so the loop runs over its own copy and
    // is not disturbed by changes to enemies.
    std::vector<Ref<Transform>> ended = std::move(enemies);
    enemies.clear();
    for (const Ref<Transform>& entry : ended) {
        // Returns what is still in play when the count is reached; entries already inactive are
        // left alone.
        if (Transform* t = Active(entry)) PoolExtensions::Recycle(t->gameObject());
    }
    numberEnemiesDie = 0;
    totalEnemiesOfWave = 0;
    ++curLevelWave;
    const float delay = side != nullptr ? side->ShowNotifyEndWave() : 0.0f;
    // Tested after the index was raised: with 10 waves, ending the one at index 9 gives 10 >= 10.
    const bool won = curLevelWave >= WaveCount();
    if (won && side != nullptr) side->SetShipFinish();
    // Its handle is not kept with those of the wave, so StopWaveTasks leaves it running.
    StartTask(AfterWave(delay, won));
}

Task ManagerEnemies::AfterWave(float delay, bool won) {
    // Waits in real time, so the pause between waves doesn't depend on the speed of game time.
    co_await engine::WaitRealtime(delay);
    if (won) {
        if (IBattleSide* side = Side()) side->OnFinish();
        co_return;
    }
    StartTask(LoadNormal());
}

// ---- pickups ----

void ManagerEnemies::OnDropItem(Vec3 position, bool boss) {
    const IBattleSide* side = Side();
    DropRules::Context context;
    // Without a battle side the tutorial counts as finished, the level is 0 and there is no ship.
    context.tutorial = side ? side->TutorialDue() : EnumDefine::IDTutorial::TutorialFinish;
    context.killsBefore = numberEnemiesDie;
    context.totalOfWave = totalEnemiesOfWave;
    context.wave = curLevelWave;
    context.levelSelected = side ? side->LevelSelected() : 0;
    context.boss = boss;
    context.ship = side ? side->LiveShip() : std::nullopt;
    context.countDropItem = countDropItem;
    // The rule gets its random source as a function that returns 0 to n - 1, so drops draw from
    // BattleRandom like the rest of the battle.
    const DropRules::Choice choice = DropRules::Decide(context, [](int n) { return BattleRandom::Range(0, n); });
    CreateItemDrop(position, choice.index, choice.isTutorial);
}

void ManagerEnemies::RandomCreateItemDrop(Vec3 position, bool boss) {
    const IBattleSide* side = Side();
    // Unlike OnDropItem, this passes no tutorial, wave or earlier drops, so those fields keep
    // their defaults.
    DropRules::Context context;
    context.levelSelected = side ? side->LevelSelected() : 0;
    context.boss = boss;
    context.ship = side ? side->LiveShip() : std::nullopt;
    const DropRules::Choice choice = DropRules::RandomTable(context, [](int n) { return BattleRandom::Range(0, n); });
    CreateItemDrop(position, choice.index, false);
}

void ManagerEnemies::CreateItemDrop(Vec3 position, int indexItem, bool isTutorial) {
    // An index outside the item list, such as a negative one, means that nothing drops.
    if (indexItem < 0 || indexItem >= static_cast<int>(countDropItem.size())) return;
    // Raised before the spawn, so the first drop of an item is passed on as 1. NextWave doesn't
    // reset these counts.
    const int count = ++countDropItem[static_cast<std::size_t>(indexItem)];
    if (IBattleSide* side = Side()) side->SpawnDropItem(indexItem, position, count, isTutorial);
}

// ---- queries ----

Transform* ManagerEnemies::Active(const Ref<Transform>& entry) {
    // Gives null both for a body that is gone and for one that is inactive, so callers can use
    // list entries without further tests.
    Transform* t = entry.Get();
    return t != nullptr && t->gameObject().activeInHierarchy() ? t : nullptr;
}

Transform* ManagerEnemies::GetEnemyClose() const {
    EnemyBase* best = nullptr;
    float bestY = 0.0f;
    for (const Ref<Transform>& entry : enemies) {
        Transform* t = Active(entry);
        auto* body = t ? t->GetComponent<EnemyBase>() : nullptr;
        if (body == nullptr || !body->IsLive) continue;
        const float y = t->position().y;
        // The closest enemy is the one lowest on the screen, whatever its x. On equal heights the
        // earlier entry stays.
        if (best == nullptr || y < bestY) {
            best = body;
            bestY = y;
        }
    }
    return best ? best->GetTransformColider() : nullptr;
}

float ManagerEnemies::GetPercentProcess() const {
    const int waves = WaveCount();
    // Counts finished waves only: during the wave at index 3 of 10 it is 0.3, and after the last
    // one 1.0.
    return waves > 0 ? static_cast<float>(curLevelWave) / static_cast<float>(waves) : 0.0f;
}

// Puts the body in the list that firing, dives and clearing up work on, but leaves
// totalEnemiesOfWave as it is.
void ManagerEnemies::AddEnemyToEnemies(Transform& obj) { enemies.emplace_back(obj); }

// ---- spawning ----

engine::SceneObject* ManagerEnemies::SpawnBody(const std::string& path, Vec3 position) {
    // Remembers a template that failed, so it is not asked for again on each spawn. A template
    // that worked is stored as false and spawns normally.
    auto known = missingTemplates_.find(path);
    if (known != missingTemplates_.end() && known->second) return nullptr;
    engine::SceneObject* object = PoolExtensions::Spawn(path, &transform(), position);
    missingTemplates_[path] = object == nullptr;
    return object;
}

void ManagerEnemies::CountMissing(const std::string& what, Vec3 position) {
    Varnoc::Logs::LogError("[ManagerEnemies] " + what + ": counted as dead", true);
    // Without this the wave would wait for a death that can't come. It may end the wave on the
    // spot, so callers test waveSerial_ or return right after.
    EnemyDeath(position);
}

}  // namespace game
