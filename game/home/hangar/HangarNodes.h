#pragma once
// The hangar's red-dot nodes. UpgradeEvovleTypeNode is the node of one ship, drone or skill:
// it builds three digits, whether the item can be bought, upgraded and evolved now ("010": an
// upgrade is affordable). UpradeEvolveNode is the node of one slot of the squads: it passes on
// its children's digits only once the slot is open for the player's level, so nothing of a
// slot shows a dot before the player can use it.
//
// In the badge database ("Database/UNodeData") an item's node is named after the item
// (NodeNameOf: "Upgrade_Ship_01") and names it in "data"; a slot node names its slot:
//     {"name": "Upgrade_Ship_01", "type": "UpgradeEvovleTypeNode", "data": "Ship_01"}
//     {"name": "SlotShip", "type": "UpradeEvolveNode", "itemType": 1, "idDirect": 4, "childs": [...]}
#include "game/data/core/EnumDefine.h"
#include "game/framework/badges/UNode.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace game {

class UNodeKinds;

class UpgradeEvovleTypeNode : public UNode {
public:
    using UNode::UNode;
    void OnBuild(std::string& builder) override;
    void Load(const nlohmann::json& fields) override;
    EnumDefine::IDItem data = EnumDefine::IDItem::None;
};

class UpradeEvolveNode : public UNode {
public:
    using UNode::UNode;
    void OnBuild(std::string& builder) override;
    void Load(const nlohmann::json& fields) override;
    bool IsUnlocked() const;
    EnumDefine::ItemType itemType = EnumDefine::ItemType::Ship;
    EnumDefine::IDDirect idDirect = EnumDefine::IDDirect::Center;
};

namespace HangarNodes {
// The name of an item's node in the badge database.
std::string NodeNameOf(EnumDefine::IDItem item);
void Register(UNodeKinds& kinds);
}  // namespace HangarNodes

}  // namespace game
