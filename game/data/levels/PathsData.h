#pragma once
// The battle's waypoint path set ("Data/PathsData"): the paths that formation waves name by
// PathInfor.Index, in index order. The battle scene's path manager takes its paths from here.
#include "engine/json/JsonRecord.h"
#include "game/data/levels/PathPoints.h"

#include <string_view>
#include <vector>

namespace game {

struct PathsData {
    static constexpr std::string_view kAssetPath = "Data/PathsData";

    std::vector<PathPoints> Paths;
};
ZX_RECORD_FIELDS(PathsData, Paths)

}  // namespace game
