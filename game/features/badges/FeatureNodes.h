#pragma once
// The red-dot nodes of the reward, shop and live features. Each builds its digits from its
// feature's saved state at the moment of the build (after its children's digits, as every node
// does); the badge shows while some digit is above the acknowledged one at its place.
//
//   ShopCoinNode, ShopGemNode  "1" (shown until acknowledged once)
//   CurrencyNode        "1" for every energy entry of the shop paid by video
//   DailyRewardNode     1 when a daily-login day is due (24 hours after the last claim)
//   BattleCampaignNode  for every chapter and tier of the campaign pass: free, premium claimable
//   ChestTypeNode       for every chest paid by video: 1 when its countdown is over
//   MissionTypeNode     for every mission of its type ("missionType"): 1 when its quest can be
//                       claimed (0 for a complete mission, one without quests or without record)
//   OnlineGiftNode      1 when the day's gift chain is not finished and the current gift is ready
//   PackSaleNode        the sale pack's queue and pack as two digits each ("0102"), or "0"
//   SpinNode            for every paid spin pack: 1 below its videos of the day; then 1 when
//                       the lucky wheel's video spin is free
//
// The Digits functions are the rules over explicit state; the nodes feed them the data hub's
// tables and saves. In the badge database ("Database/UNodeData"):
//     {"name": "DailyMission", "type": "MissionTypeNode", "missionType": 1}
#include "engine/time/Clock.h"
#include "game/data/core/EnumDefine.h"
#include "game/framework/badges/UNode.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace game {

struct BattlePassDataBase;
struct BattlePassDataSave;
class ChestDataBase;
class ChestDataSave;
class DailyLoginInfo;
class ItemDatastageBase;
class ItemsDatastageSave;
class LocalShopDataSave;
struct MissionDataBase;
class MissionsDataBase;
class MissionsDataSave;
class OnlineRewardsDatastageBase;
struct OnlineRewardsDatastageSave;
class ShopDataBase;
class SpinDataBase;
class UNodeKinds;

class ShopCoinNode : public UNode {
public:
    using UNode::UNode;
    void OnBuild(std::string& builder) override;
};

class ShopGemNode : public UNode {
public:
    using UNode::UNode;
    void OnBuild(std::string& builder) override;
};

class CurrencyNode : public UNode {
public:
    using UNode::UNode;
    void OnBuild(std::string& builder) override;
    // The entries of a shop section in table order; nothing when the table is not the shop's.
    static std::vector<const ShopDataBase*> GetShopDataByType(const ItemDatastageBase* shop, EnumDefine::IDItem typeShop);
    static std::string Digits(const ItemDatastageBase* shop);
};

class DailyRewardNode : public UNode {
public:
    using UNode::UNode;
    void OnBuild(std::string& builder) override;
    static std::string Digits(const DailyLoginInfo& daily, engine::Ticks now);
};

class BattleCampaignNode : public UNode {
public:
    using UNode::UNode;
    void OnBuild(std::string& builder) override;
    // A chapter or tier without a saved record gives "00".
    static std::string Digits(const BattlePassDataBase& pass, const BattlePassDataSave* record, int stars);
};

class ChestTypeNode : public UNode {
public:
    using UNode::UNode;
    void OnBuild(std::string& builder) override;
    // The chests paid by a video, in table order.
    static std::vector<const ChestDataBase*> GetChestAds(const ItemDatastageBase* chests);
    // No countdown runs on the chest's saved reset time (false without a record).
    static bool CheckCanOpen(const ChestDataSave* chest, engine::Ticks now);
    static std::string Digits(const ItemDatastageBase* chests, const ItemsDatastageSave& save, engine::Ticks now);
};

class MissionTypeNode : public UNode {
public:
    using UNode::UNode;
    void OnBuild(std::string& builder) override;
    void Load(const nlohmann::json& fields) override;
    static std::vector<const MissionDataBase*> GetMissions(const MissionsDataBase& table, EnumDefine::MissionType type);
    // The current quest's counter has reached its target; false for a complete mission, a
    // mission without quests and a mission without record.
    static bool CheckCanClaim(const MissionDataBase& mission, const MissionsDataSave& save);
    static std::string Digits(const MissionsDataBase& table, const MissionsDataSave& save, EnumDefine::MissionType type);

    EnumDefine::MissionType missionType = EnumDefine::MissionType::Achievement;
};

class OnlineGiftNode : public UNode {
public:
    using UNode::UNode;
    void OnBuild(std::string& builder) override;
    // The chain is not finished and the current gift's wait is over; false for an empty chain.
    static bool CheckOnlineGiftReward(const OnlineRewardsDatastageBase& chain, const OnlineRewardsDatastageSave& save,
                                      engine::Ticks now);
};

class PackSaleNode : public UNode {
public:
    using UNode::UNode;
    void OnBuild(std::string& builder) override;
    // "0102" for queue 1, pack 2 while a pack is on show (numbers above 99 keep all their
    // digits), else "0".
    static std::string Digits(const LocalShopDataSave& sale, engine::Ticks now);
};

class SpinNode : public UNode {
public:
    using UNode::UNode;
    void OnBuild(std::string& builder) override;
    // The spin packs whose price asks for at least one video, in table order.
    static std::vector<const SpinDataBase*> GetSpinAds(const ItemDatastageBase* spins);
    static bool CheckCanWatchAds(const SpinDataBase& pack, const ItemsDatastageSave& save);
    // wheelVideoSpin: the lucky wheel's video spin is free now (the wheel page's own rule).
    static std::string Digits(const ItemDatastageBase* spins, const ItemsDatastageSave& save, bool wheelVideoSpin);
};

namespace FeatureNodes {
void Register(UNodeKinds& kinds);
}  // namespace FeatureNodes

}  // namespace game
