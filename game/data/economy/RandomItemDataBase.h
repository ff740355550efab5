#pragma once
// The record of a random pick (Random_Ship_Debris, Random_Booster, ...): a reward entry that
// becomes a concrete item when it is granted.
//
// Candidates by `randomItemType`:
//   Booster       every booster, in catalogue order;
//   Ship_Debris   the debris whose shipType is `randomShipType`, less the golden ship debris (for
//                 Ship) or the golden drone debris (for Drone);
//   Skill_Debris  the debris whose skillType is `randomSkillType`, less the golden talent debris
//                 (for Talent) or the golden active debris (for Active);
//   any other     no pick: the answer is Coin.
// Golden debris therefore never comes out of a random pick. One candidate is drawn uniformly.
//
//     IDItem got = record.GenererIDitem(root, [&](int lo, int hi) { return rng.Range(lo, hi); });
#include "game/data/items/ItemBaseData.h"

#include <functional>
#include <vector>

namespace game {

class ItemsDatastageBase;

class RandomItemDataBase : public ItemBaseData {
public:
    // A uniform integer in [minInclusive, maxExclusive): the injectable random source.
    using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

    using ItemBaseData::ItemBaseData;

    EnumDefine::ItemType RandomItemType() const { return randomItemType; }
    EnumDefine::ShipType RandomShipType() const { return randomShipType; }
    EnumDefine::SkillType RandomSkillType() const { return randomSkillType; }

    // True when `randomItemType` is one the pick draws from (Booster, Ship_Debris, Skill_Debris).
    bool DrawsFromCatalogue() const;
    // The ids the pick chooses among, in catalogue order (empty when it does not draw).
    std::vector<EnumDefine::IDItem> Candidates(const ItemsDatastageBase& root) const;
    // The concrete item. Draws r in [0, n * 1000) and takes candidate r / 1000. A pick that draws
    // from a catalogue but finds no candidate logs an error and answers Coin.
    EnumDefine::IDItem GenererIDitem(const ItemsDatastageBase& root, const RandomRange& random) const;

    EnumDefine::ItemType randomItemType = EnumDefine::ItemType::Currency;
    EnumDefine::ShipType randomShipType = EnumDefine::ShipType::None;
    EnumDefine::SkillType randomSkillType = EnumDefine::SkillType::None;
};
ZX_RECORD_FIELDS(RandomItemDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData,
                 randomItemType, randomShipType, randomSkillType)

}  // namespace game
