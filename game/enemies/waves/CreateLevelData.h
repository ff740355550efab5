#pragma once
// The list of waves one battle plays, by game type: a campaign level plays its own waves, a
// boss battle the waves of every boss-battle level up to the unlock index in a row, and an
// endless battle a list drawn at random from the campaign levels with a boss wave closing
// every block of fifteen (one block per endless rank). The lists refer to the authored waves of
// the configuration root, which lives for the run; nothing is copied.
//
//     LevelWaves list = CreateLevelData::GetEndlessData(ManagerData::Instance()->dataBase, 6);
#include <vector>

namespace game {

class ItemsDatastageBase;
struct WaveData;

struct LevelWaves {
    std::vector<const WaveData*> Waves;
    int CombatPower = 1000;
    bool empty() const { return Waves.empty(); }
};

class CreateLevelData {
public:
    CreateLevelData() = delete;

    static constexpr int kWavesPerBlock = 15;
    static constexpr int kPicksPerPass = 5;

    // The level with id levelSelected + 1 (-1: the tutorial level); empty when there is none.
    static LevelWaves GetNormalData(const ItemsDatastageBase& data, int levelSelected);
    // The waves of every boss-battle row with id <= levelSelected, in table order.
    static LevelWaves GetBossData(const ItemsDatastageBase& data, int levelSelected);
    // The endless list; the argument is not used.
    static LevelWaves GetEndlessData(const ItemsDatastageBase& data, int numberWavePerBoss);
};

}  // namespace game
