// Rewards: rolls and random picks on a seeded source, merging, claims into the owned items, and
// authored lists that multiplying and merging never change.
#include "DataHubFixture.h"

#include "game/data/features/DailyLoginData.h"
#include "game/data/economy/RandomItemDataBase.h"
#include "game/data/economy/RewardsData.h"

#include <random>
#include <set>

using namespace game;
using IDItem = EnumDefine::IDItem;
using RewardType = EnumDefine::RewardType;

namespace {

// Turns the half-open range that rolls use into the closed one of uniform_int_distribution: (5, 8)
// draws 5, 6 or 7. It needs lo < hi, and the returned function refers to rng, which must outlive
// it.
RewardData::RandomRange Seeded(std::mt19937& rng) {
    return [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(rng); };
}

}  // namespace

class Rewards : public zx_saves::DataHubFixture {};

TEST_F(Rewards, RollsStayInsideTheirBoundsAndPicksGiveTheirCandidates) {
    ManagerData& hub = Start();
    std::mt19937 rng(1234);
    const auto random = Seeded(rng);
    std::set<int> amounts;
    std::set<IDItem> picks;
    const auto* pick = hub.dataBase.GetItemData<RandomItemDataBase>(IDItem::Random_Ship_Debris);
    ASSERT_NE(pick, nullptr);
    const std::vector<IDItem> candidates = pick->Candidates(hub.dataBase);
    // With 300 rounds from a fixed seed, the sets can be compared for equality: a missing value
    // fails as well as a foreign one.
    for (int i = 0; i < 300; ++i) {
        const RewardData rolled = RewardData(IDItem::Coin, 5, RewardType::Magic, 8).GenererRewardClaim(random);
        // A generated reward is plain: its type is None and its maximum 0, so the rolled amount is
        // final.
        EXPECT_EQ(rolled.RewardType(), RewardType::None);
        EXPECT_EQ(rolled.AmountMax(), 0);
        amounts.insert(rolled.AmountMin());
        picks.insert(RewardData(IDItem::Random_Ship_Debris, 2).GenererRewardClaim(random).IDItem());
    }
    EXPECT_EQ(amounts, (std::set<int>{5, 6, 7}));  // the upper bound is never rolled
    EXPECT_EQ(RewardData(IDItem::Coin, 5, RewardType::Magic, 5).GenererRewardClaim(random).AmountMin(), 5);
    EXPECT_EQ(picks, std::set<IDItem>(candidates.begin(), candidates.end()));

    // Seeded twice the same way, a claim version comes out the same.
    const RewardsData list({RewardData(IDItem::Coin, 100), RewardData(IDItem::Coin, 50, RewardType::Magic, 60),
                            RewardData(IDItem::Random_Ship_Debris, 3)});
    // Two generators with the same seed; sharing one would let the first list use up numbers the
    // second needs.
    std::mt19937 a(7), b(7);
    const RewardsData first = list.GenererRewardsClaim(Seeded(a));
    const RewardsData second = list.GenererRewardsClaim(Seeded(b));
    ASSERT_EQ(first.Datastage().size(), 2u);  // both coin entries merge at the first one's place
    EXPECT_EQ(first.Datastage()[0].IDItem(), IDItem::Coin);
    // The fixed 100 plus a roll of 50 to 59 gives 150 to 159.
    EXPECT_GE(first.Datastage()[0].AmountMin(), 150);
    EXPECT_LE(first.Datastage()[0].AmountMin(), 159);
    EXPECT_EQ(first.Datastage()[0].AmountMin(), second.Datastage()[0].AmountMin());
    EXPECT_EQ(first.Datastage()[1].IDItem(), second.Datastage()[1].IDItem());
}

TEST_F(Rewards, MergingAndMultiplyingWorkOnCopies) {
    RewardsData list({RewardData(IDItem::Gem, 5, RewardType::Magic, 9)});
    // Merging adds to the minimum, 5 + 10 = 15, and keeps the first entry's type and its maximum
    // of 9, even though that is now the smaller number.
    list.Add(RewardData(IDItem::Gem, 10));
    ASSERT_EQ(list.Datastage().size(), 1u);
    EXPECT_EQ(list.Datastage()[0].AmountMin(), 15);
    EXPECT_EQ(list.Datastage()[0].RewardType(), RewardType::Magic);
    EXPECT_EQ(list.Datastage()[0].AmountMax(), 9);

    RewardData caller(IDItem::Coin, 100);
    list.Add(caller);
    // Multiplying doubles both ends: the gem maximum goes from 9 to 18 and the coins from 100 to
    // 200.
    list.MutiRewards(2);
    EXPECT_EQ(caller.AmountMin(), 100);  // the list holds its own copy
    EXPECT_EQ(list.Datastage()[1].AmountMin(), 200);
    EXPECT_EQ(list.Datastage()[0].AmountMax(), 18);

    EXPECT_EQ(RewardData(IDItem::Coin, 10, RewardType::Magic, 20).Copy().AmountMin(), 10);
    // Copying a single reward drops its roll: the amount stays 10 and the type becomes None.
    EXPECT_EQ(RewardData(IDItem::Coin, 10, RewardType::Magic, 20).Copy().RewardType(), RewardType::None);
    // An empty list answers with amount 0 and a Coin reward, so callers need not check for
    // emptiness first.
    EXPECT_EQ(RewardsData().AmountFirstItem(), 0);
    EXPECT_EQ(RewardsData().RewardFirstItem().IDItem(), IDItem::Coin);
    EXPECT_TRUE(RewardsData().GenererRewardsClaim().Datastage().empty());

    // The authored calendar keeps its amounts when a doubled copy is claimed.
    ManagerData& hub = Start();
    const auto* day = hub.dataBase.GetItemData<DailyLoginData>(IDItem::DailyLogin_1);
    ASSERT_NE(day, nullptr);
    // Read from the table, so the check still holds when the calendar's amounts change.
    const int authored = day->rewards.AmountFirstItem();
    RewardsData doubled = day->rewards.Copy();
    doubled.MutiRewards(2);
    EXPECT_EQ(doubled.AmountFirstItem(), 2 * authored);
    EXPECT_EQ(day->rewards.AmountFirstItem(), authored);
}

TEST_F(Rewards, ClaimingGrantsEachEntryAsItIs) {
    Start();
    RecordEvents();
    const int coins = Owned(IDItem::Coin).Amount();
    const int gems = Owned(IDItem::Gem).Amount();
    // The gem entry still has a range of 3 to 9, but claiming grants its minimum. Rolling has to
    // happen earlier, in GenererRewardsClaim.
    RewardsData claim({RewardData(IDItem::Coin, 250), RewardData(IDItem::Gem, 3, RewardType::Magic, 9),
                       RewardData(IDItem::Ship_Debris_02, 4)});
    claim.ClaimRewards("CongratulatePage", false);
    EXPECT_EQ(Owned(IDItem::Coin).Amount(), coins + 250);
    EXPECT_EQ(Owned(IDItem::Gem).Amount(), gems + 3);  // no roll at claim time
    EXPECT_EQ(Owned(IDItem::Ship_Debris_02).Amount(), 4);
    // One change is reported per entry, in the order of the list, so the debris comes third.
    ASSERT_EQ(itemChanges.size(), 3u);
    EXPECT_EQ(itemChanges[2].id, IDItem::Ship_Debris_02);
}
