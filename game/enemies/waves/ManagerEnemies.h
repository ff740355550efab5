#pragma once
// The hostile side of one battle. Started once by the match flow, it takes the wave list of the
// game type and plays it wave after wave: announces the wave on the battle overlay, spawns it
// by kind (formation enemies along paths, a rock shower, a boss, a gift-box shower), schedules
// the formation's fire and dives, counts the wave's deaths (a body that leaves the screen counts
// as dead; a wave ends only by its deaths), drops pickups on kills and, after the last wave,
// hands the battle to the victory flow. Every body it spawns comes from the pools and sits
// under its object. It reaches the player's side only through IBattleSide.
//
//     ManagerEnemies::Instance()->OnStartAttack(curLevelWave);
//     engine::Transform* target = ManagerEnemies::Instance()->GetEnemyClose();   // homing
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "game/data/levels/WaveDefine.h"
#include "game/enemies/waves/CreateLevelData.h"
#include "game/framework/helpers/SingletonBind.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

class IBattleSide;
struct GiftBoxWaveData;
struct PathInfor;
struct RockData;
struct WaveData;

class ManagerEnemies : public SingletonBind<ManagerEnemies> {
public:
    static constexpr float MinTimeEnemyAttack = 0.15f;
    static constexpr float kAnnounceDelay = 0.8f;
    static constexpr float kBannerTime = 1.5f;
    static constexpr float kBossWarningTime = 2.0f;
    static constexpr float kBossEntryTime = 5.0f;

    // The registered manager of the battle scene, or nullptr (without a log line).
    static ManagerEnemies* Current();

    static std::string EnemyTemplate(int idEnemy);  // "Prefabs/Enemies/Enemy{id+1}"
    static std::string BossTemplate(int idBoss);    // "Prefabs/Bosses/Boss{id}"
    static std::string RockTemplate(int idRock);    // "Prefabs/Rocks/Rock{id}"
    static std::string GiftTemplate(int idGift);    // "Prefabs/Gifts/Gift{id}"

    // Starts the battle's waves at a wave index, once.
    void OnStartAttack(int curLevelWave);
    // The same with a wave list given by the caller (the list's waves must outlive the battle).
    void OnStartAttack(int curLevelWave, LevelWaves waves);
    // The wave list of the battle's game type.
    LevelWaves LoadDataLevel() const;

    // One death of the current wave (a kill or a body leaving the screen).
    void EnemyDeath(engine::Vec3 pos);
    // Ends the current wave.
    void NextWave();

    // The drop decision for a dying body (boss: the boss's drop task).
    virtual void OnDropItem(engine::Vec3 position, bool boss);
    void RandomCreateItemDrop(engine::Vec3 position, bool boss);
    // Spawns drop-list entry indexItem at a position; nothing for an index outside the list.
    void CreateItemDrop(engine::Vec3 position, int indexItem, bool isTutorial);

    // The target of homing weapons: the collider of the live body lowest on screen.
    engine::Transform* GetEnemyClose() const;
    // Waves ended / waves of the battle.
    float GetPercentProcess() const;
    void AddEnemyToEnemies(engine::Transform& obj);
    int CurLevelWave() const { return curLevelWave; }
    float GetCombatDiff(float) const { return 0.0f; }

    int NumberEnemiesDie() const { return numberEnemiesDie; }
    int TotalEnemiesOfWave() const { return totalEnemiesOfWave; }
    int WaveCount() const { return static_cast<int>(curLevelData.Waves.size()); }
    bool IsLoaded() const { return isLoaded; }
    // A wave is spawning or being fought (between its announcement and its end).
    bool WaveRunning() const { return waveRunning_; }
    const std::vector<engine::Ref<engine::Transform>>& Enemies() const { return enemies; }
    const std::vector<int>& CountDropItem() const { return countDropItem; }
    engine::Vec2 MaxCam() const { return maxCam; }

protected:
    void OnAwake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task LoadNormal();
    engine::Task LoadWave(float hpScale, const WaveData* wave);
    engine::Task LoadPath(float hpScale, const PathInfor* path, const WaveData* wave, std::function<void()> pathDone);
    engine::Task EnemiesFireBullet(const WaveData* wave);
    engine::Task EnemiesMoveAttack(const WaveData* wave);
    engine::Task EnemyTurnAttack(const WaveData* wave);
    engine::Task SpawnRocks(float hpScale, WaveDefine::RockType rockType, int number, const RockData* rockData);
    engine::Task SpawnGiftBox(const GiftBoxWaveData* giftBoxData, const WaveData* wave);
    engine::Task AfterWave(float delay, bool won);

    // A pooled copy of a template under the manager, or nullptr (logged once per template).
    engine::SceneObject* SpawnBody(const std::string& path, engine::Vec3 position);
    // A body that could not be spawned counts as dead at once, so its wave can still end.
    void CountMissing(const std::string& what, engine::Vec3 position);
    void StopWaveTasks();
    // The list entry, when it is present and active.
    static engine::Transform* Active(const engine::Ref<engine::Transform>& entry);

    IBattleSide* Side() const;

    int curLevelWave = 0;
    int countPathDone = 0;
    int numberEnemiesDie = 0;
    int totalEnemiesOfWave = 0;
    std::vector<int> countDropItem;
    bool isLoaded = false;
    LevelWaves curLevelData;
    const WaveData* curWaveData = nullptr;
    engine::TaskHandle loadWave;
    std::vector<engine::TaskHandle> spawnTasks_;
    engine::TaskHandle fireTask_;
    engine::TaskHandle moveAttackTask_;
    std::vector<engine::TaskHandle> turnAttackTasks_;
    std::vector<engine::Ref<engine::Transform>> enemies;
    std::map<std::string, bool> missingTemplates_;
    engine::Vec2 maxCam{};
    bool waveRunning_ = false;
    int waveSerial_ = 0;  // grows at every wave end; tasks of an ended wave stop at their next check
};

}  // namespace game
