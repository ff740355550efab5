// The battle pass page on the pass's usual shape (five chapters of twelve tiers, 60c + 5 + 5t
// stars, 50 gems free and 250 premium): the chapters the arrows reach, the tier it scrolls
// to, claims, the premium activation and a save written before the last chapter existed.
#include "FeaturesFixture.h"

#include "game/data/items/ItemsDatastageBase.h"
#include "game/features/pass/BattlePassPage.h"
#include "game/framework/events/EventDispatcher.h"

#include "engine/ui/UiDump.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

using namespace zxfeatures;
using game::EnumDefine;

namespace {

// The usual pass shape over the authored chapters (names, sprites, prices kept).
void UsualShape(game::BattlePassDataBase& pass) {
    // Works on the live table through references, so the authored thresholds and rewards are
    // overwritten in place. Running it again writes the same values.
    auto& chapters = pass.chapterpassDatastage.datastage;
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        auto& tiers = chapters[c].passDatastage.datastage;
        for (std::size_t t = 0; t < tiers.size(); ++t) {
            // Both indices count from 0. Chapter 0 runs from 5 to 60, chapter 1 starts at 60 + 5 =
            // 65, and the last tier of chapter 4 needs 240 + 5 + 55 = 300.
            tiers[t].require = static_cast<int>(60 * c + 5 + 5 * t);
            // Replaces the whole list, so a claim pays these gems and none of the authored rewards
            // on top.
            tiers[t].rewardsFree.datastage = {game::RewardData(IDItem::Gem, 50)};
            tiers[t].rewardsBattle.datastage = {game::RewardData(IDItem::Gem, 250)};
        }
    }
}

// The fixture has the same name as game::BattlePass, so the tests must write game:: to reach the
// game's own class.
class BattlePass : public FeaturesFixture {
protected:
    // A reference into the hub's data, so the home scene has to be booted before this is called.
    // Record() below likewise refers to the live save, and claims can be read back through it.
    game::BattlePassDataBase& Pass() { return Hub().dataBase.battlePassDatastage.datastage.front(); }
    game::BattlePassDataSave& Record() { return Save().battlePassDatastage.datastage.front(); }
    // The page as the map opens it, then shown for a star total.
    game::BattlePassPage* Open(int stars) {
        // Reshapes the table before the page is shown, so the page is filled from the thresholds
        // the tests count with.
        UsualShape(Pass());
        auto* page = home->Show<game::BattlePassPage>();
        page->UpdateView(stars, &Pass(), &Record());
        Play(1.0);
        return page;
    }
};

TEST_F(BattlePass, TheArrowsReachUpToTheFirstChapterNotFullyReachedAndTheListScrollsToTheHighestTier) {
    BootHome();
    game::BattlePassPage* page = Open(30);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->curBattle(), 0);
    EXPECT_EQ(page->maxBattle(), 0);
    EXPECT_FALSE(page->PrevShown());
    EXPECT_FALSE(page->NextShown());
    ASSERT_NE(page->focus(), nullptr);
    // Tier 6 needs 5 + 5 * 5 = 30 stars: a total equal to the threshold counts as reached.
    EXPECT_EQ(page->focus()->DataBase()->require, 30);
    int reached = 0;
    for (auto* cell : page->listItem()) reached += cell->CanClaim() ? 1 : 0;
    EXPECT_EQ(reached, 6) << "tiers 5 to 30";

    // 130 stars are past the ends of the first two chapters (60 and 120) and reach the 125 of the
    // third, whose index is 2. Indices count from 0 here, while the failure messages count
    // chapters from 1.
    page->UpdateView(130, &Pass(), &Record());
    EXPECT_EQ(page->maxBattle(), 2);
    EXPECT_TRUE(page->NextShown());
    page->ButtonNext();
    EXPECT_EQ(page->curBattle(), 1);
    EXPECT_TRUE(page->PrevDot()) << "chapter 1 has unclaimed free rewards";
    page->ButtonNext();
    EXPECT_EQ(page->curBattle(), 2);
    EXPECT_FALSE(page->NextShown());
    // A press at the last reachable chapter must leave the page where it is.
    page->ButtonNext();
    EXPECT_EQ(page->curBattle(), 2) << "chapter 4 stays out of reach";

    // 300 stars reach the very last tier. The call with a single number then picks the chapter to
    // show, here index 4.
    page->UpdateView(300, &Pass(), &Record());
    page->UpdateView(4);
    EXPECT_FALSE(page->NextDot()) << "the last chapter has no next dot";

    // A chapter's last tier (60, 120, ...) reached exactly keeps the arrows on that chapter.
    const struct {
        int stars, maxBattle;
    } reach[] = {{0, 0}, {60, 0}, {61, 1}, {120, 1}, {121, 2}, {1000, 4}};
    // Asks the rule directly, without the page. 61 already gives chapter 1 although its first tier
    // needs 65, and 1000 stays at 4, the last index.
    for (const auto& r : reach) EXPECT_EQ(game::BattlePass::MaxBattlePass(Pass(), r.stars), r.maxBattle) << r.stars;
    page->UpdateView(60, &Pass(), &Record());
    EXPECT_EQ(page->maxBattle(), 0);
    EXPECT_FALSE(page->NextShown());
}

TEST_F(BattlePass, AFreeRewardIsClaimedOnceAndAPremiumOneAsksForTheActivation) {
    BootHome();
    game::BattlePassPage* page = Open(30);
    // Counting starts before the first claim, so the totals below cover the whole test.
    auto channel = CountChannel(game::BattlePass::kBadgeChannel);
    game::BattlePassItem* first = page->listItem()[0];
    const int gems = Owned(IDItem::Gem);
    first->ButtonClaimRewardsFree();
    EXPECT_EQ(Owned(IDItem::Gem), gems + 50);
    EXPECT_TRUE(first->DataSave()->cf);
    EXPECT_TRUE(first->rewardFree()->ClaimedShown());
    EXPECT_EQ(*channel, 1);
    // The second press must neither pay nor notify, hence the unchanged gems and channel count.
    first->ButtonClaimRewardsFree();
    EXPECT_EQ(Owned(IDItem::Gem), gems + 50);
    EXPECT_EQ(*channel, 1);

    // The tier is reached but its chapter is not activated, so the press opens the activation
    // popup, and the premium flag cb stays false.
    first->ButtonClaimRewardsBattle();
    Play(0.5);
    auto* popup = game::HUDPopup::Instance()->GetFrame<game::BattlePassActivePage>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Showed());
    EXPECT_FALSE(first->DataSave()->cb);
    EXPECT_EQ(*channel, 1);
}

// The texts on screen that hold a word.
std::vector<std::string> TextsWith(const engine::World& world, std::string_view word) {
    // Holds copies of the texts, since the dump they come from ends with this function.
    std::vector<std::string> found;
    const nlohmann::json dump = engine::UiDump::Collect(world);
    // A widget may have no "text", and reading an absent key of a const json is undefined, so
    // contains() has to be asked first.
    for (const auto& canvas : dump["canvases"])
        for (const auto& widget : canvas["widgets"])
            if (widget.contains("text") && widget["text"].get<std::string>().find(word) != std::string::npos)
                found.push_back(widget["text"].get<std::string>());
    return found;
}

TEST_F(BattlePass, TheActivationCostsItsPriceOnceAndGrantsItsBonusOnce) {
    BootHome();
    game::BattlePassPage* page = Open(30);
    // The banner's button shows the price it takes, before it is taken.
    const std::string price = Pass().chapterpassDatastage.datastage[0].priceData.PriceLocalize();
    EXPECT_NE(price.find("300"), std::string::npos) << price;
    const std::vector<std::string> banner = TextsWith(world, "ACTIVATE\n");
    // The loop below would pass without checking anything on an empty list.
    ASSERT_FALSE(banner.empty());
    for (const std::string& text : banner) EXPECT_EQ(text, "ACTIVATE\n" + price);
    SetOwned(IDItem::Gem, 1000);
    page->listItem()[0]->ButtonClaimRewardsBattle();
    Play(0.5);
    auto* popup = game::HUDPopup::Instance()->GetFrame<game::BattlePassActivePage>();
    ASSERT_TRUE(popup->Showed());
    popup->ButtonBuy();
    Play(0.5);
    // The price of 300 is taken and the activation bonus of 100 paid, which leaves 800.
    EXPECT_EQ(Owned(IDItem::Gem), 1000 - 300 + 100);
    EXPECT_TRUE(Record().cpds.datastage[0].bought);
    EXPECT_FALSE(popup->Showed());
    EXPECT_FALSE(page->listItem()[0]->rewardBattle()->LockShown());
    EXPECT_TRUE(page->listItem()[0]->rewardBattle()->Claimable());

    // Tries both ways in again, the banner's button and the completion step itself, because each
    // could pay or charge a second time.
    page->BuyOnBanner();
    page->BuyComplete();
    EXPECT_EQ(Owned(IDItem::Gem), 800) << "an active chapter is neither paid nor rewarded again";
    page->listItem()[0]->ButtonClaimRewardsBattle();
    EXPECT_EQ(Owned(IDItem::Gem), 800 + 250);
    page->listItem()[0]->ButtonClaimRewardsBattle();
    EXPECT_EQ(Owned(IDItem::Gem), 800 + 250) << "a premium reward is claimed once";

    // Short of the price: the "get more" dialog, nothing bought.
    page->ButtonNext();
    SetOwned(IDItem::Gem, 10);
    // 30 stars reach only the first chapter. 130 bring the second within reach, and the next call
    // shows it, so the purchase concerns index 1.
    page->UpdateView(130, &Pass(), &Record());
    page->UpdateView(1);
    page->BuyOnBanner();
    Play(0.5);
    EXPECT_FALSE(Record().cpds.datastage[1].bought);
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_EQ(OpenDialog()->Title(), "GET MORE");
}

TEST_F(BattlePass, ASaveWithoutTheLastChapterGetsItsRecordsAndKeepsItsClaims) {
    // A pass save of chapters 1 to 4 with the first tier claimed.
    nlohmann::json chapters = nlohmann::json::array();
    // Ids in the save count from 1, unlike the indices used on the records below.
    for (int c = 1; c <= 4; ++c) {
        nlohmann::json tiers = nlohmann::json::array();
        for (int t = 1; t <= 12; ++t) tiers.push_back({{"id", t}, {"cf", c == 1 && t == 1}, {"cb", false}});
        chapters.push_back({{"id", c}, {"bought", false}, {"pds", {{"datastage", tiers}}}});
    }
    // The extra braces around the "id" group make "datastage" an array holding one pass.
    BootHome({{"battlePassDatastage", {{"datastage", {{{"id", 0}, {"cc", 0}, {"cpds", {{"datastage", chapters}}}}}}}}});
    const auto& records = Record().cpds.datastage;
    // Stops the test here if the fifth record was not added, since records[4] would then be out of
    // range.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[4].id, 5);
    EXPECT_EQ(records[4].pds.datastage.size(), 12u);
    EXPECT_TRUE(records[0].pds.datastage[0].cf);
    // 300 stars reach every tier, so the first one of the added chapter (245) can be claimed.
    game::BattlePassPage* page = Open(300);
    page->UpdateView(4);
    page->listItem()[0]->ButtonClaimRewardsFree();
    // Read from the save again and not from the cell, to show that the claim went into the added
    // record.
    EXPECT_TRUE(Record().cpds.datastage[4].pds.datastage[0].cf) << "the claim is kept";
}

}  // namespace
