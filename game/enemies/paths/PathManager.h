#pragma once
// The flight paths along which enemies enter the battle, each with its mirror image about the
// vertical axis. Waves name a path by index (PathInfor.Index) and pick the mirror with FlipX.
// The battle scene places it; it reads the path set "Data/PathsData" when it is created.
//
//     const PathManager::Points* path = PathManager::Instance()->Path(info.Index);
//     std::vector<Vec3> points = info.FlipX ? path->GetFlipXPositions() : path->GetPositions();
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "game/framework/helpers/SingletonBind.h"

#include <string>
#include <vector>

namespace game {

struct PathsData;

class PathManager : public SingletonBind<PathManager> {
public:
    struct Points {
        std::vector<engine::Vec3> Positions;
        std::vector<engine::Vec3> FlipXPositions;
        const std::vector<engine::Vec3>& GetPositions() const { return Positions; }
        const std::vector<engine::Vec3>& GetFlipXPositions() const { return FlipXPositions; }
    };

    // Template fields: {"pathsAsset": "Data/PathsData"}.
    ZX_COMPONENT_FIELDS(SingletonBind<PathManager>, pathsAsset)

    // Takes the paths of a path set (each with its mirror when it has points).
    void InitPathNormal(const PathsData& data);
    // Path number index, or nullptr (logged) when there is none.
    const Points* Path(int index) const;

    std::vector<Points> Paths;
    int currentPath = 0;
    std::string pathsAsset = "Data/PathsData";

protected:
    void OnAwake() override;
};

}  // namespace game
