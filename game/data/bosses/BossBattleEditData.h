#pragma once
// The boss-battle tuning asset "Data/BossBattleEditData": one edit record per boss (none for
// boss 12). Authored; the running game does not read it, the validator only loads it.
#include "engine/json/JsonRecord.h"
#include "game/data/bosses/Boss1EditData.h"
#include "game/data/bosses/Boss2EditData.h"
#include "game/data/bosses/Boss3EditData.h"
#include "game/data/bosses/Boss4EditData.h"
#include "game/data/bosses/Boss5EditData.h"
#include "game/data/bosses/Boss6EditData.h"
#include "game/data/bosses/Boss7EditData.h"
#include "game/data/bosses/Boss8EditData.h"
#include "game/data/bosses/Boss9EditData.h"
#include "game/data/bosses/Boss10EditData.h"
#include "game/data/bosses/Boss11EditData.h"
#include "game/data/bosses/Boss13EditData.h"

#include <string_view>

namespace game {

struct BossBattleEditData {
    static constexpr std::string_view kAssetPath = "Data/BossBattleEditData";

    Boss1EditData Boss1EData;
    Boss2EditData Boss2EData;
    Boss3EditData Boss3EData;
    Boss4EditData Boss4EData;
    Boss5EditData Boss5EData;
    Boss6EditData Boss6EData;
    Boss7EditData Boss7EData;
    Boss8EditData Boss8EData;
    Boss9EditData Boss9EData;
    Boss10EditData Boss10EData;
    Boss11EditData Boss11EData;
    Boss13EditData Boss13EData;
};
ZX_RECORD_FIELDS(BossBattleEditData, Boss1EData, Boss2EData, Boss3EData, Boss4EData, Boss5EData, Boss6EData, Boss7EData, Boss8EData, Boss9EData, Boss10EData, Boss11EData, Boss13EData)

}  // namespace game
