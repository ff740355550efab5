/*
 * Turns badge database entries into red-dot digits. Load reads enum fields into a node, and
 * OnBuild later appends to a string shared with the rest of the tree. The item node looks up its
 * row and record at each build and leaves the verdict to HangarRules; the slot node only decides
 * whether the base class may append at all.
 */
#include "game/home/hangar/HangarNodes.h"

#include "engine/log/Log.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/ships/UpgradeEvovleDataBase.h"
#include "game/framework/badges/UNodeKinds.h"
#include "game/home/hangar/HangarRules.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// Null until ManagerData is initialised, so callers here must have an answer without data.
ManagerData* Data() { return ManagerData::Initialized() ? ManagerData::Instance() : nullptr; }

// An enum field given by name or by number; false (logged) for anything else.
template <class E>
bool ReadEnum(const nlohmann::json& fields, const char* key, E& out, const std::string& node) {
    auto it = fields.find(key);
    // A missing key is not logged and leaves the default: a slot node without "itemType" stays
    // ItemType::Ship.
    if (it == fields.end()) return false;
    if (it->is_number_integer()) {
        out = static_cast<E>(it->get<int>());
        return true;
    }
    if (it->is_string()) {
        if (auto parsed = EnumNames::Parse<E>(it->get<std::string>())) {
            out = *parsed;
            return true;
        }
    }
    engine::Log::Error("[UNodeData] node '{}': field '{}' names nothing", node, key);
    return false;
}

}  // namespace

void UpgradeEvovleTypeNode::Load(const nlohmann::json& fields) {
    if (!ReadEnum(fields, "data", data, name())) engine::Log::Error("[UNodeData] node '{}' names no item in 'data'", name());
}

void UpgradeEvovleTypeNode::OnBuild(std::string& builder) {
    UNode::OnBuild(builder);
    // Adds a single digit and needs no data, in step with BadgeDigits.
    if (data == EnumDefine::IDItem::Ship_08) {
        builder += '0';
        return;
    }
    ManagerData* hub = Data();
    const auto* row = hub != nullptr ? dynamic_cast<const UpgradeEvovleDataBase*>(hub->dataBase.GetItemData(data)) : nullptr;
    const ItemSaveData* record = hub != nullptr && hub->dataSave ? hub->dataSave->GetItemData(data) : nullptr;
    // Also reached when the row exists but cannot be upgraded, since the cast then gives null.
    if (row == nullptr || record == nullptr) {
        builder += "000";
        return;
    }
    builder += HangarRules::BadgeDigits(*row, *record, HangarRules::HoldingsOf(*hub->dataSave));
}

void UpradeEvolveNode::Load(const nlohmann::json& fields) {
    ReadEnum(fields, "itemType", itemType, name());
    ReadEnum(fields, "idDirect", idDirect, name());
}

bool UpradeEvolveNode::IsUnlocked() const {
    const ManagerData* hub = Data();
    // Without data a slot counts as closed.
    if (hub == nullptr) return false;
    return hub->dataBase.EquipmentDatastage().GetDataItem(itemType, idDirect).Unlock(hub->playerInfo.LevelUnlock());
}

void UpradeEvolveNode::OnBuild(std::string& builder) {
    // A closed slot appends nothing, not even zeros.
    if (IsUnlocked()) UNode::OnBuild(builder);
}

namespace HangarNodes {

std::string NodeNameOf(EnumDefine::IDItem item) { return "Upgrade_" + EnumNames::Text(item); }

void Register(UNodeKinds& kinds) {
    // These strings are the "type" values of the badge database, so renaming one orphans its
    // entries.
    kinds.Register<UpgradeEvovleTypeNode>("UpgradeEvovleTypeNode");
    kinds.Register<UpradeEvolveNode>("UpradeEvolveNode");
}

}  // namespace HangarNodes
}  // namespace game
