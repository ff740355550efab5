#pragma once
// A shop or sale-pack condition: true while the named ship's owned record is still locked (a
// pack that sells the ship goes off sale once it is owned). Authored as {"ship": <IDItem>}.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"
#include "game/framework/helpers/GameCondition.h"

#include <any>

namespace game {

class ShipLockedCondition : public GameCondition {
public:
    bool CheckCondition(const std::any& /*target*/) const override { return IsLocked(); }
    template <class T>
    bool CheckTarget(const T& /*target*/) const {
        return IsLocked();
    }
    // Whether the ship's owned record is locked (also when it has none).
    bool IsLocked() const;

    EnumDefine::IDItem ship = EnumDefine::IDItem::Ship_01;
};
ZX_RECORD_FIELDS(ShipLockedCondition, ship)

}  // namespace game
