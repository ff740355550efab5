#pragma once
// One difficulty mode: its name (shown on the battle screens and sent with the match
// analytics), its icon and the energy a campaign battle in it costs.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

#include <string>

namespace game {

struct ModePlayData {
    ModePlayData() = default;
    explicit ModePlayData(EnumDefine::IDGameMode idMode) : idMode(idMode) {}

    EnumDefine::IDGameMode ID() const { return idMode; }
    const std::string& Name() const { return name; }
    const std::string& Icon() const { return icon; }
    int EnegyRequire() const { return enegyRequire; }

    EnumDefine::IDGameMode idMode = EnumDefine::IDGameMode::Easy;
    std::string name;
    std::string icon;  // sprite path
    int enegyRequire = 0;
};
ZX_RECORD_FIELDS(ModePlayData, idMode, name, icon, enegyRequire)

}  // namespace game
