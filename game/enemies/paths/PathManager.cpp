/*
 * Loads the entry paths and hands them out by index. OnAwake fills a PathsData record from JSON
 * and passes it to InitPathNormal, which rebuilds Paths; Path then looks one up. Its pointers lead
 * into that vector, so a later InitPathNormal invalidates them.
 */
#include "game/enemies/paths/PathManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/json/JsonRecord.h"
#include "game/data/levels/PathsData.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/Varnoc/Logs.h"

#include <string>

namespace game {

void PathManager::OnAwake() {
    if (pathsAsset.empty()) return;
    engine::AssetDatabase* assets = GameServices::Assets();
    const nlohmann::json* json = assets ? assets->LoadJson(pathsAsset) : nullptr;
    PathsData data;
    if (json == nullptr || !engine::FillFromJson(data, *json, pathsAsset)) {
        Varnoc::Logs::LogError("[PathManager] no path set at " + pathsAsset, true);
        return;
    }
    InitPathNormal(data);
}

void PathManager::InitPathNormal(const PathsData& data) {
    Paths.clear();
    for (const PathPoints& path : data.Paths) {
        Points points;
        points.Positions = path.Positions;
        // A path without points still gets its entry; leaving it out would shift the index of the
        // paths after it.
        if (!points.Positions.empty()) points.FlipXPositions = path.GetFlipXPositions();
        Paths.push_back(std::move(points));
    }
}

const PathManager::Points* PathManager::Path(int index) const {
    if (index >= 0 && index < static_cast<int>(Paths.size())) return &Paths[static_cast<std::size_t>(index)];
    Varnoc::Logs::LogError("[PathManager] no path " + std::to_string(index), true);
    return nullptr;
}

}  // namespace game
