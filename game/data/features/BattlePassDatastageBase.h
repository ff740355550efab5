#pragma once
// The battle passes of the configuration root ("battlePassDatastage").
#include "game/data/saves/GSDatastageBaseEnum.h"
#include "game/data/features/BattlePassDataBase.h"

namespace game {

class BattlePassDatastageBase : public GSDatastageBaseEnum<BattlePassDataBase, EnumDefine::IDBattlePass> {
public:
};

}  // namespace game
