/*
 * Resolves a random reward entry into a concrete item id. DrawsFromCatalogue decides whether a
 * pick happens at all, Candidates filters the matching catalogue, and GenererIDitem draws one id
 * with the caller's random source. The candidate list is rebuilt on each draw, so the result
 * follows the catalogue as it stands.
 */
#include "game/data/economy/RandomItemDataBase.h"

#include "engine/log/Log.h"
#include "game/data/items/ItemDatastageBase.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/ships/ShipDebrisDataBase.h"
#include "game/data/ships/SkillDebrisDataBase.h"

#include <algorithm>

namespace game {

namespace {

using IDItem = EnumDefine::IDItem;
using ItemType = EnumDefine::ItemType;

// An absent id leaves the list unchanged. Only the first match is erased, so a golden id listed
// twice would stay in the draw once.
void RemoveFirst(std::vector<IDItem>& ids, IDItem id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}

}  // namespace

bool RandomItemDataBase::DrawsFromCatalogue() const {
    return randomItemType == ItemType::Booster || randomItemType == ItemType::Ship_Debris ||
           randomItemType == ItemType::Skill_Debris;
}

std::vector<IDItem> RandomItemDataBase::Candidates(const ItemsDatastageBase& root) const {
    std::vector<IDItem> ids;
    if (!DrawsFromCatalogue()) return ids;
    const ItemDatastageBase* catalogue = root.GetItemDatastage(randomItemType);
    if (catalogue == nullptr) return ids;
    for (std::size_t i = 0; i < catalogue->Count(); ++i) {
        const ItemBaseData& record = catalogue->At(i);
        if (randomItemType == ItemType::Booster) {
            ids.push_back(record.ID());
        } else if (randomItemType == ItemType::Ship_Debris) {
            // The pointer form of the cast gives null for a record of another class, which is then
            // skipped.
            const auto* debris = dynamic_cast<const ShipDebrisDataBase*>(&record);
            if (debris != nullptr && debris->shipType == randomShipType) ids.push_back(record.ID());
        } else {
            const auto* debris = dynamic_cast<const SkillDebrisDataBase*>(&record);
            if (debris != nullptr && debris->skillType == randomSkillType) ids.push_back(record.ID());
        }
    }
    if (randomItemType == ItemType::Ship_Debris) {
        if (randomShipType == EnumDefine::ShipType::Ship) RemoveFirst(ids, IDItem::Golden_Ship_Debris);
        else if (randomShipType == EnumDefine::ShipType::Drone) RemoveFirst(ids, IDItem::Golden_Drone_Debris);
    } else if (randomItemType == ItemType::Skill_Debris) {
        if (randomSkillType == EnumDefine::SkillType::Talent) RemoveFirst(ids, IDItem::Golden_Skill_Talent_Debris);
        else if (randomSkillType == EnumDefine::SkillType::Active) RemoveFirst(ids, IDItem::Golden_Skill_Active_Debris);
    }
    return ids;
}

IDItem RandomItemDataBase::GenererIDitem(const ItemsDatastageBase& root, const RandomRange& random) const {
    // Tested apart from the empty list below, so that a type without a pick answers Coin without
    // logging an error.
    if (!DrawsFromCatalogue()) return IDItem::Coin;
    const std::vector<IDItem> ids = Candidates(root);
    if (ids.empty()) {
        engine::Log::Error("[RandomItem] {} has nothing to pick from ({} catalogue); granting Coin instead",
                           EnumNames::Text(id), EnumNames::Text(randomItemType));
        return IDItem::Coin;
    }
    const int n = static_cast<int>(ids.size());
    const int r = random(0, n * 1000);
    // Each candidate owns 1000 consecutive values, which keeps the draw even. With n = 3, r runs
    // from 0 to 2999 and 1999 gives index 1. The clamp covers a source that includes its upper
    // bound: 3000 would give index 3 and is brought back to 2.
    const int index = std::clamp(r / 1000, 0, n - 1);
    return ids[static_cast<std::size_t>(index)];
}

}  // namespace game
