// The red-dot nodes of the features, as one table: each case sets a feature's state, builds its
// node and checks the built digits and whether they raise the dot over an acknowledged version.
#include "game/data_views/ViewsFixture.h"

#include "game/data/features/BattlePassDataBase.h"
#include "game/data/features/BattlePassDataSave.h"
#include "game/data/shop/ChestDataSave.h"
#include "game/data/features/DailyLoginInfo.h"
#include "game/data/shop/LocalShopDataSave.h"
#include "game/data/features/MissionsDataBase.h"
#include "game/data/features/MissionsDataSave.h"
#include "game/data/features/OnlineRewardsDatastageBase.h"
#include "game/data/features/OnlineRewardsDatastageSave.h"
#include "game/data/shop/SpinDataSave.h"
#include "game/features/badges/FeatureNodes.h"
#include "engine/log/Log.h"
#include "game/GameComponents.h"
#include "game/framework/badges/UNodeData.h"
#include "game/framework/badges/UNodeKinds.h"

#include <functional>

using namespace game;
using IDItem = EnumDefine::IDItem;
using MissionType = EnumDefine::MissionType;

namespace {

// Checks the digit strings that the badge nodes build from the player's data, and whether
// UNode::CompareDigits raises the dot against the version last acknowledged. Some nodes read the
// shared game data through Built, while others get their tables, records and time as arguments of
// a static function. The large table changes state as it runs, so its cases depend on their order.
// Two further tests cover the campaign pass and the loading of nodes from the badge asset.
constexpr engine::Ticks kHour = engine::kTicksPerSecond * 3600;

// Three daily missions of one quest each (targets 10), and an achievement.
MissionsDataBase ThreeMissions() {
    MissionsDataBase table;
    for (int id : {1, 2, 3, 4}) {
        // Ids 1 to 4 take the positions 0 to 3, which is how the test below reaches the records by
        // index.
        MissionDataBase mission;
        mission.id = id;
        mission.missionType = id == 4 ? MissionType::Achievement : MissionType::DailyMission;
        mission.quests.push_back(QuestDataBase{"", 10, {}});
        table.datastage.push_back(mission);
    }
    return table;
}

}  // namespace

class FeatureNodesTest : public zx_views::ViewsFixture {
protected:
    // A reference into the shared save, so a change made through it is seen by the nodes that
    // Built makes afterwards.
    ItemsDatastageSave& Save() { return *ManagerData::Instance()->dataSave; }
    engine::Ticks Now() const { return clock->Now(); }
    // For nodes that find their data themselves. The version is returned as a string of its own
    // because the node is destroyed when the call ends.
    template <class Node>
    std::string Built() {
        Node node("Test");
        node.Build();
        return std::string(node.BuildVersion());
    }
    // A sale pack on show: queue `cq`, pack `cp`, both windows around now.
    LocalShopDataSave Sale(int cq, int cp) const {
        // Each argument fills two digits of the version, the first argument leading: Sale(1, 2)
        // gives 0102. The padding lets Sale(1, 10), as 0110, rank above the 0109 of the pack
        // before it.
        LocalShopDataSave sale;
        sale.cq = cq;
        sale.cp = cp;
        // Both windows opened an hour ago and close in a day, so Now() is well inside them and the
        // pack counts as on show.
        sale.SetQueueStartTime(Now() - kHour);
        sale.SetPackStartTime(Now() - kHour);
        sale.SetQueueFinishTime(Now() + 24 * kHour);
        sale.SetPackFinishTime(Now() + 24 * kHour);
        return sale;
    }
};

TEST_F(FeatureNodesTest, EachNodeBuildsItsDigitsAndRaisesTheDotOnlyAboveTheAcknowledged) {
    const MissionsDataBase missions = ThreeMissions();
    // The lambdas below hold these locals by reference and change some of them, so they are the
    // state that the cases share.
    MissionsDataSave missionSave(missions, Now());
    missionSave.datastage[1].quests[0].process = 10;  // the second daily mission can be claimed
    missionSave.datastage[3].quests[0].process = 10;  // so can the achievement
    OnlineRewardsDatastageBase emptyChain;
    OnlineRewardsDatastageSave online;
    const OnlineRewardsDatastageBase& chain = ManagerData::Instance()->dataBase.onlineRewardsDatastage;
    DailyLoginInfo daily;

    struct Case {
        const char* what;
        std::function<std::string()> build;
        std::string digits;        // built
        std::string acknowledged;  // the version the player last saw
        bool dot;
    };
    // The builders run in the loop below, not while this table is made, and what one case sets
    // remains for the following ones. A new case belongs where the state left by those before it
    // fits.
    const Case cases[] = {
        {"coins always build 1", [&] { return Built<ShopCoinNode>(); }, "1", "0", true},
        {"gems always build 1", [&] { return Built<ShopGemNode>(); }, "1", "0", true},
        {"and once acknowledged never show again", [&] { return Built<ShopGemNode>(); }, "1", "1", false},
        {"today's shop has one energy entry paid by video", [&] { return Built<CurrencyNode>(); }, "1", "0", true},
        {"three paid spin packs and the wheel, all free to watch", [&] { return Built<SpinNode>(); }, "1111", "0", true},
        {"the first paid pack at its videos of the day",
         [&] {
             // Takes away the first digit alone: 1111 becomes 0111.
             Save().GetItemData<SpinDataSave>(IDItem::Spin_02)->amountWatchAd = 5;
             return Built<SpinNode>();
         },
         "0111", "0", true},
        {"the wheel's video spin counting down",
         [&] {
             // The count set by the case before still holds, so the first digit stays 0 and the
             // last one drops too: 0110. That is below the acknowledged 0111, hence no dot.
             Save().luckyWheelData.targetTimeResetLuckyWheelAds = Now() + kHour;
             return Built<SpinNode>();
         },
         "0110", "0111", false},
        {"three daily missions, the second claimable",
         [&] { return MissionTypeNode::Digits(missions, missionSave, MissionType::DailyMission); }, "010", "0", true},
        {"achievements are counted apart",
         [&] { return MissionTypeNode::Digits(missions, missionSave, MissionType::Achievement); }, "1", "0", true},
        {"a complete mission has nothing to claim",
         [&] {
             // The mission has a single quest at index 0, so an index of 1 is past its end. The
             // digit falls to 0 although the progress of that quest still stands at 10.
             missionSave.datastage[1].curQuest = 1;
             return MissionTypeNode::Digits(missions, missionSave, MissionType::DailyMission);
         },
         "000", "010", false},
        {"a mission without record has nothing to claim",
         [&] {
             // An empty save still gives three digits, since the width follows the missions in the
             // table and not the records.
             MissionsDataSave none;
             return MissionTypeNode::Digits(missions, none, MissionType::DailyMission);
         },
         "000", "0", false},
        {"a sale pack shows its queue and pack", [&] { return PackSaleNode::Digits(Sale(1, 2), Now()); }, "0102", "0101", true},
        {"the next pack raises the dot again", [&] { return PackSaleNode::Digits(Sale(1, 3), Now()); }, "0103", "0102", true},
        {"the tenth pack follows the ninth", [&] { return PackSaleNode::Digits(Sale(1, 10), Now()); }, "0110", "0109", true},
        {"no pack on show", [&] { return PackSaleNode::Digits(LocalShopDataSave(), Now()); }, "0", "0103", false},
        {"the daily reward 23 hours after a claim",
         [&] {
             // An hour short of the full day. The next case sits exactly on 24 hours and shows
             // that the limit itself counts as ready.
             daily.curTime = Now() - 23 * kHour;
             return DailyRewardNode::Digits(daily, Now());
         },
         "0", "0", false},
        {"and after 24 hours",
         [&] {
             daily.curTime = Now() - 24 * kHour;
             return DailyRewardNode::Digits(daily, Now());
         },
         "1", "0", true},
        {"an online gift still counting down",
         [&] {
             online.curID = chain.IDFirst();
             online.targetTime = Now() + 60 * engine::kTicksPerSecond;
             // The check answers with a bool, turned into a digit here so that it fits the table.
             return std::string(1, OnlineGiftNode::CheckOnlineGiftReward(chain, online, Now()) ? '1' : '0');
         },
         "0", "0", false},
        {"the gift ready",
         [&] {
             // A target equal to the current time is already due. The gift id is the one set by
             // the case before.
             online.targetTime = Now();
             return std::string(1, OnlineGiftNode::CheckOnlineGiftReward(chain, online, Now()) ? '1' : '0');
         },
         "1", "0", true},
        {"the finished chain",
         [&] {
             // The target time has passed by now, so it is the end marker that keeps the digit at
             // 0.
             online.curID = OnlineRewardsDatastageBase::kFinished;
             return std::string(1, OnlineGiftNode::CheckOnlineGiftReward(chain, online, Now()) ? '1' : '0');
         },
         "0", "0", false},
        {"an empty chain",
         [&] {
             // The id is moved off the end marker, so that the empty chain itself is what gives 0.
             online.curID = 0;
             return std::string(1, OnlineGiftNode::CheckOnlineGiftReward(emptyChain, online, Now()) ? '1' : '0');
         },
         "0", "0", false},
        {"the video chest counting down",
         [&] {
             Save().GetItemData<ChestDataSave>(IDItem::Chest_1)->targetTimeReset = Now() + kHour;
             return Built<ChestTypeNode>();
         },
         "0", "0", false},
        {"and ready again",
         [&] {
             // As with the gift, a reset time equal to now counts as over.
             Save().GetItemData<ChestDataSave>(IDItem::Chest_1)->targetTimeReset = Now();
             return Built<ChestTypeNode>();
         },
         "1", "0", true},
    };
    for (const Case& c : cases) {
        // Built once per case and kept, because the builders change state and both checks must see
        // the same string.
        const std::string built = c.build();
        EXPECT_EQ(built, c.digits) << c.what;
        // The dot needs a version above the acknowledged one: an equal one (1 against 1) or a
        // lower one (0 against 0103) leaves it off.
        EXPECT_EQ(UNode::CompareDigits(c.acknowledged, built), c.dot) << c.what;
    }
}

// The campaign pass: two digits per tier, free then premium, by the stars won.
TEST_F(FeatureNodesTest, ThePassGivesAFreeAndAPremiumDigitPerTier) {
    BattlePassDataBase pass;
    ChapterPassDataBase chapter;
    chapter.id = 1;
    // The tiers ask for 3, 6 and 9 stars, so 6 stars reach the second tier and 9 reach them all.
    for (int tier = 1; tier <= 3; ++tier) chapter.passDatastage.datastage.push_back(PassDataBase{tier, tier * 3, {}, {}});
    pass.chapterpassDatastage.datastage.push_back(chapter);
    // In each tier entry the id comes first, then whether the free and the premium reward were
    // claimed. The premium track starts as not bought, which keeps the second digit of every tier
    // at 0 in the first check.
    BattlePassDataSave record(EnumDefine::IDBattlePass::Campaign, 0,
                              ChapterPassDatastageSave({ChapterPassDataSave(1, false, PassDatastageSave({{1, true, false}, {2, false, false}, {3, false, false}}))}));
    EXPECT_EQ(BattleCampaignNode::Digits(pass, &record, 6), "001000");  // tier 1 claimed, tier 2 free due, tier 3 short of stars
    // With the premium track bought and 9 stars, everything is due except the free reward of tier
    // 1, already claimed: 01, 11, 11.
    record.cpds.datastage[0].bought = true;
    EXPECT_EQ(BattleCampaignNode::Digits(pass, &record, 9), "011111");
    // Without a record nothing is due, yet the string keeps its two digits per tier.
    EXPECT_EQ(BattleCampaignNode::Digits(pass, nullptr, 9), "000000");
}

// The game registers every kind the badge asset names, with the mission types it authors.
TEST_F(FeatureNodesTest, TheBadgeAssetMakesTheFeatureNodes) {
    UNodeKinds kinds;
    // The kinds have to be registered before the load, which is given them to make the nodes.
    RegisterGameNodeKinds(kinds);
    engine::LogCapture log;
    auto data = UNodeData::Load(assets, kinds);
    ASSERT_TRUE(data);
    // The message is evaluated only when the check fails, and then there is at least one line, so
    // front() is valid.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    auto* daily = dynamic_cast<MissionTypeNode*>(data->FindNode("DailyMission").get());
    auto* achievement = dynamic_cast<MissionTypeNode*>(data->FindNode("Achievement").get());
    // A node of another kind casts to null, and the assertion ends the test before either pointer
    // is used.
    ASSERT_TRUE(daily && achievement);
    EXPECT_EQ(daily->missionType, MissionType::DailyMission);
    EXPECT_EQ(achievement->missionType, MissionType::Achievement);
    EXPECT_TRUE(dynamic_cast<PackSaleNode*>(data->FindNode("PackSale").get()));
    // A node naming a mission type that does not exist is an error naming it.
    MissionTypeNode bad("Odd");
    bad.Load(nlohmann::json{{"missionType", 7}});
    EXPECT_TRUE(log.Contains("node 'Odd': field 'missionType' should be 0 (Achievement) or 1 (DailyMission)"));
}
