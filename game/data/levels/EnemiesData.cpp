/*
 * Loads the enemy table from JSON and answers row lookups in its three lists. Instance fills a
 * function-local static through Load on first use, and SetInstance overwrites that same static.
 * The lookups share one bounds-checked helper, so callers must handle nullptr.
 */
#include "game/data/levels/EnemiesData.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "game/framework/helpers/GameServices.h"

#include <string>

namespace game {

namespace {

// The pointer refers into the list itself, so it lasts only as long as the list is not resized or
// replaced. With 5 rows, index 4 is the last valid one; 5 and -1 are logged.
const EnemyData* RowAt(const std::vector<EnemyData>& list, int index, std::string_view listName) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return &list[static_cast<std::size_t>(index)];
    engine::Log::Error("[EnemiesData] {} has no row {} (it holds {})", listName, index, list.size());
    return nullptr;
}

}  // namespace

namespace {

std::optional<EnemiesData>& Held() {
    static std::optional<EnemiesData> table;  // the one enemy table of the run
    return table;
}

}  // namespace

const EnemiesData* EnemiesData::Instance() {
    std::optional<EnemiesData>& held = Held();
    if (!held) {
        if (engine::AssetDatabase* assets = GameServices::Assets()) held = Load(*assets);
    }
    return held ? &*held : nullptr;
}

// Replacing the table destroys the old rows, so pointers taken from Instance or a lookup before
// this call must not be used after it.
void EnemiesData::SetInstance(std::optional<EnemiesData> table) { Held() = std::move(table); }

std::optional<EnemiesData> EnemiesData::Load(engine::AssetDatabase& assets, std::string_view assetPath) {
    const nlohmann::json* json = assets.LoadJson(assetPath);
    if (json == nullptr) {
        engine::Log::Error("[EnemiesData] {}.json: the enemy table is missing or does not parse; no enemy has stats",
                           assetPath);
        return std::nullopt;
    }
    EnemiesData table;
    // When filling fails, the partly filled local table is dropped and Instance stays empty.
    if (!engine::FillFromJson(table, *json, std::string(assetPath) + ".json")) return std::nullopt;
    return table;
}

const EnemyData* EnemiesData::GetEnemy(int index) const { return RowAt(Datas, index, "Datas"); }
const EnemyData* EnemiesData::GetRock(int index) const { return RowAt(Rocks, index, "Rocks"); }
const EnemyData* EnemiesData::GetGift(int index) const { return RowAt(Gifts, index, "Gifts"); }

void EnemiesData::UpdateIndex() {
    for (std::size_t i = 0; i < Datas.size(); ++i) Datas[i].Index = static_cast<int>(i);
}

}  // namespace game
