#pragma once
// The enemy stat table ("Database/EnemiesData"), read once and kept for the run:
//   Datas  formation enemies and bosses; the body whose template is "Prefabs/Enemies/Enemy{n}"
//          reads row n - 1 (the wave cell's EnemyId), bosses read the row their boss battle
//          names (BossBattleBase.indexData);
//   Rocks  one row per rock size (RockType: Small 0, Normal 1, Big 2);
//   Gifts  the gift boxes (row 0).
// A lookup outside its list logs one line naming the list and the number and answers nullptr.
//
//     std::optional<EnemiesData> enemies = EnemiesData::Load(assets);   // error line when missing
//     if (const EnemyData* row = enemies->GetEnemy(cell.EnemyId)) ...
//
// The game holds one table for the run: Instance() loads it from the game's assets on first use
// and keeps it; while the asset is missing it answers nullptr (and tries again on the next call).
#include "engine/json/JsonRecord.h"
#include "game/data/levels/EnemyData.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace game {

class EnemiesData {
public:
    static constexpr std::string_view kAssetPath = "Database/EnemiesData";

    // The table from the assets; nullopt after one error line naming the asset when it is
    // missing or does not parse. Broken fields are logged and keep their defaults.
    static std::optional<EnemiesData> Load(engine::AssetDatabase& assets, std::string_view assetPath = kAssetPath);

    // The table the game holds, or nullptr while it cannot be loaded.
    static const EnemiesData* Instance();
    // Replaces the held table (nullopt: forget it; the next Instance loads it again).
    static void SetInstance(std::optional<EnemiesData> table);

    const EnemyData* GetEnemy(int index) const;
    const EnemyData* GetRock(int index) const;
    const EnemyData* GetGift(int index) const;

    // Sets every enemy row's Index to its position in Datas (authoring).
    void UpdateIndex();

    std::vector<EnemyData> Datas;
    std::vector<EnemyData> Rocks;
    std::vector<EnemyData> Gifts;
};
ZX_RECORD_FIELDS(EnemiesData, Datas, Rocks, Gifts)

}  // namespace game
