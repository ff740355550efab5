// The second rating flow, the VIP page and record, and the old treasure-box records: nothing in
// the game starts them, so these tests drive them directly in the home scene.
#include "game/badges/StoreFixture.h"
#include "game/data_vocab/TempAssets.h"

#include "engine/log/Log.h"
#include "engine/platform/StorePage.h"
#include "engine/ui/PointerEventData.h"
#include "game/features/rating/RatingController.h"
#include "game/features/rating/RatingPopup.h"
#include "game/features/rating/StoreLink.h"
#include "game/features/rating/Treasure.h"
#include "game/features/rating/VipController.h"
#include "game/features/rating/VipPopup.h"
#include "game/framework/helpers/GameHelper.h"

#include <fmt/format.h>

#include <functional>
#include <optional>

using namespace zxfeatures;

// Exercises the second rating popup, the VIP record and page, and the treasure-box counters, draws
// and table. Much of what is checked is persistence: an operation runs, then the preferences or a
// freshly loaded object must show its effect. Several of these objects are reached through a
// static Instance(), so stored values are put in place before the first call, and the treasure
// tests drop their instance at the end. The popup and page tests use Play to let time pass between
// an action and its check.
class SecondRating : public StoreFixture {
protected:
    // Null both when the popup was never made and when it exists but is hidden, so callers need a
    // single test.
    game::RatingPopup* Shown() {
        auto* popup = home->GetFrame<game::RatingPopup>();
        return popup != nullptr && popup->Showed() ? popup : nullptr;
    }
    void Tap(game::ButtonBase* button) {
        // A fatal assertion leaves only this helper; the calling test carries on after it.
        ASSERT_NE(button, nullptr);
        button->Press();
        Play(0.5);
    }
};

TEST_F(SecondRating, TheFifthCountOffersThePopupAndStartsTheCountAgain) {
    game::RatingController* flow = game::RatingController::Instance();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->gameObject().name(), "RatingController");
    for (int count = 1; count <= 6; ++count) {
        flow->CheckShowByCount();
        Play(0.5);
        EXPECT_EQ(Shown() != nullptr, count == 5) << "count " << count;
        // The fifth count shows the popup and puts the counter back to 0, so the sixth call leaves
        // it at 1, which is 6 - 5.
        EXPECT_EQ(flow->LvlCount, count < 5 ? count : count - 5) << "count " << count;
        if (Shown() != nullptr) {
            // Closed again so that the sixth round does not find the popup of the fifth still
            // showing.
            home->Hide<game::RatingPopup>();
            Play(0.5);
        }
    }
}

TEST_F(SecondRating, ConfirmGrantsGemsOnlyForFiveStarsAndFiveStarsEndTheFlow) {
    struct Case {
        int star;
        int gems;
        bool storeOpened;
    };
    // The star is an index from 0, so 3 is a four-star vote and 4 a five-star one. The five-star
    // case must come last, because after it the popup is not offered any more.
    const Case cases[] = {{3, 0, false}, {0, 0, false}, {4, game::RatingPopup::kRewardGems, true}};
    const int before = Owned(IDItem::Gem);
    for (const Case& c : cases) {
        // Emptied for each case, so that the size checked at the end counts the pages opened by
        // this case alone.
        opened.clear();
        const int start = Owned(IDItem::Gem);
        game::RatingController::Instance()->ShowRatingPopup();
        Play(0.5);
        game::RatingPopup* popup = Shown();
        ASSERT_NE(popup, nullptr) << c.star;
        ASSERT_EQ(popup->StarCount(), 5u);
        // Confirm waits for a vote.
        EXPECT_FALSE(popup->ConfirmButton()->IsInteractable()) << c.star;
        Tap(popup->Star(static_cast<std::size_t>(c.star)));
        EXPECT_TRUE(popup->IsRated());
        // One vote locks the whole row, including the stars that were not picked.
        for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(popup->Star(i)->IsInteractable()) << c.star << " star " << i;
        EXPECT_EQ(popup->RewardSet()->activeSelf(), c.storeOpened) << c.star;
        // A second star on the same showing changes nothing.
        popup->OnStarClick(4);
        EXPECT_EQ(popup->IsRatedMax(), c.storeOpened) << c.star;
        Tap(popup->ConfirmButton());
        EXPECT_EQ(Shown(), nullptr) << c.star;
        EXPECT_EQ(Owned(IDItem::Gem) - start, c.gems) << c.star;
        EXPECT_EQ(opened.size(), c.storeOpened ? 1u : 0u) << c.star;
    }
    // The table uses the constant kRewardGems; this total pins its value to 100 and shows that the
    // other two cases gave nothing.
    EXPECT_EQ(Owned(IDItem::Gem) - before, 100);
    EXPECT_EQ(prefs.GetInt("RatedMax", 0), 1);
    EXPECT_TRUE(game::RatingController::Instance()->IsRatedMax());
    // Rated at five stars: neither way offers the popup again.
    game::RatingController::Instance()->ShowRatingPopup();
    // One call more than an offer would need. The counter below is still 0, so the calls are not
    // even counted once the top rating is given.
    for (int i = 0; i < 6; ++i) game::RatingController::Instance()->CheckShowByCount();
    Play(0.5);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(game::RatingController::Instance()->LvlCount, 0);
}

TEST_F(SecondRating, AStoredFiveStarRatingKeepsTheFlowShutInTheNextRun) {
    // Must be stored before Instance() is called, or the controller would wake without it.
    prefs.SetInt("RatedMax", 1);
    // A new run: the controller of this world reads the preference when it wakes.
    game::RatingController* flow = game::RatingController::Instance();
    EXPECT_TRUE(flow->IsRatedMax());
    // Five counts are what brings up the popup for a player who has not rated.
    for (int i = 0; i < 5; ++i) flow->CheckShowByCount();
    Play(0.5);
    EXPECT_EQ(Shown(), nullptr);
}

// ---------------------------------------------------------------- VIP

TEST(VipController, EachOperationLeavesTheRecordAndItsSaveAsTold) {
    engine::MemoryPreferenceStore prefs;
    engine::ManualClock clock(engine::TicksFromCivil({2026, 3, 4, 9, 0, 0}));
    game::VipController vip;
    // Left-over values on purpose: the purchase in the first step has to clear the list, set the
    // day count to 1 and drop the removed-ads flag.
    vip.ClaimDays = {"01/01/2026"};
    vip.DayCount = 7;
    vip.IsBoughtRemoveAds = true;

    // Holds the whole record expected after a step, not just the fields it touches, so an unwanted
    // side effect shows up as well.
    struct Step {
        const char* what;
        std::function<void()> run;
        int dayCount;
        std::string lastDay;
        std::vector<std::string> claimDays;
        bool claimDaily, removeAds;
    };
    // The steps run in order on the same record. Claiming appends the clock's date as
    // month/day/year, and it does so even when the flag passed is false; the last-day field keeps
    // the date of purchase throughout.
    const Step steps[] = {
        {"bought", [&] { vip.SetBoughtDay(prefs, clock); }, 1, "03/04/2026", {}, false, false},
        {"claimed", [&] { vip.SetClaimDaily(true, prefs, clock); }, 1, "03/04/2026", {"03/04/2026"}, true, false},
        {"next day", [&] { clock.AdvanceDays(1); vip.SetClaimDaily(false, prefs, clock); }, 1, "03/04/2026",
         {"03/04/2026", "03/05/2026"}, false, false},
        {"ads removed", [&] { vip.BoughtRemoveAds(prefs); }, 1, "03/04/2026", {"03/04/2026", "03/05/2026"}, false, true},
    };
    for (const Step& s : steps) {
        s.run();
        // A second controller that knows only what was stored. Comparing it with the live one
        // catches a change that was made in memory but not saved.
        game::VipController loaded;
        loaded.LoadData(prefs);  // every operation saved
        for (const game::VipController* v : {&vip, &loaded}) {
            EXPECT_EQ(v->DayCount, s.dayCount) << s.what;
            EXPECT_EQ(v->LastDayClaim, s.lastDay) << s.what;
            EXPECT_EQ(v->ClaimDays, s.claimDays) << s.what;
            EXPECT_EQ(v->IsClaimDaily, s.claimDaily) << s.what;
            EXPECT_EQ(v->IsBoughtRemoveAds, s.removeAds) << s.what;
        }
    }
    // Saved records are found under this text, so changing it would lose them.
    EXPECT_EQ(game::VipController::Key, "VipController");
}

TEST(VipController, LoadingKeepsTheRecordWhenNothingOrNoRecordIsStored) {
    struct Case {
        const char* stored;  // nullptr: nothing under the key
        int dayCount;
        std::vector<std::string> claimDays;
    };
    // The record starts with a day count of 3 and the list {x}. Fields that are present replace
    // their own value and the others stay: a stored day count of 2 gives 2 and still {x}. Text
    // that is not JSON, or JSON that is not an object, leaves both as they were.
    const Case cases[] = {
        {nullptr, 3, {"x"}},
        {R"({"DayCount": 5, "ClaimDays": null})", 5, {"x"}},  // a null list keeps the list
        {R"({"DayCount": 2})", 2, {"x"}},
        {"not json", 3, {"x"}},
        {"[1, 2]", 3, {"x"}},
    };
    for (const Case& c : cases) {
        engine::MemoryPreferenceStore prefs;
        // The null case leaves the key absent, which is different from storing an empty text.
        if (c.stored != nullptr) prefs.SetString(game::VipController::Key, c.stored);
        game::VipController vip;
        vip.DayCount = 3;
        vip.ClaimDays = {"x"};
        engine::LogCapture log;
        vip.LoadData(prefs);
        EXPECT_EQ(vip.DayCount, c.dayCount) << (c.stored ? c.stored : "nothing");
        EXPECT_EQ(vip.ClaimDays, c.claimDays) << (c.stored ? c.stored : "nothing");
        // What is stored is never overwritten by loading.
        if (c.stored != nullptr) {
            EXPECT_EQ(prefs.GetString(game::VipController::Key), c.stored);
        }
    }
}

class VipPage : public FeaturesFixture {
protected:
    game::VipPopup* page = nullptr;
    void SetUp() override {
        // The base set-up and BootHome come first, because the page is instantiated under the home
        // object. A fatal failure in SetUp keeps the test body from running, so the tests can use
        // the page without checking it again.
        FeaturesFixture::SetUp();
        BootHome();
        engine::SceneObject* made = world.templates().Instantiate("Prefabs/Features/VipPopup", &home->gameObject());
        ASSERT_NE(made, nullptr);
        page = made->GetComponent<game::VipPopup>();
        ASSERT_NE(page, nullptr);
    }
};

TEST_F(VipPage, CloseAndClaimHideThePageAndACellHeldShowsItsDescription) {
    // Init comes before the popups and the bubble are asked for.
    page->Init();
    ASSERT_NE(page->buyPopup(), nullptr);
    ASSERT_NE(page->dailyPopup(), nullptr);
    ASSERT_NE(page->inforParent(), nullptr);
    page->ShowBuyPopup();
    Play(0.2);
    EXPECT_TRUE(page->gameObject().activeSelf());
    EXPECT_TRUE(page->buyPopup()->activeSelf());

    // A reward cell under the page: held, the bubble shows its text one unit above it.
    engine::SceneObject* cell = world.templates().Instantiate(page->itemPrefab(), &page->transform().Find("BuyPopup/Items")->gameObject());
    ASSERT_NE(cell, nullptr);
    auto* item = cell->GetComponent<game::RewardItemVipUI>();
    ASSERT_NE(item, nullptr);
    item->SetItem("Sprites/Icons/Gem", "", "100 gems every day", page, true);
    EXPECT_FALSE(cell->transform().Find("Value")->gameObject().activeSelf()) << "no value: the amount is hidden";
    // The flag decides between showing and hiding: true fills in the text and places the bubble at
    // the cell's height plus 100, false hides it.
    page->SetItemInfor(&cell->transform(), "100 gems every day", true);
    EXPECT_TRUE(page->inforParent()->gameObject().activeSelf());
    EXPECT_EQ(page->InforText(), "100 gems every day");
    EXPECT_NEAR(page->inforParent()->position().y, cell->transform().position().y + 100.0f, 1e-2f);
    engine::PointerEventData up;
    item->OnPointerUp(up);  // the cell belongs to no page through its template: nothing to hide
    page->SetItemInfor(&cell->transform(), "", false);
    EXPECT_FALSE(page->inforParent()->gameObject().activeSelf());

    struct Case {
        const char* button;
        bool dailyAfter;
    };
    // Both buttons hide the page, but only the claim button also switches off the daily popup;
    // closing leaves it as it was.
    for (const Case c : {Case{"BuyPopup/BtnClose", true}, Case{"DailyPopup/BtnClaim", false}}) {
        // The round before hid the page, so it is shown again. The daily popup is switched on by
        // hand so that its state after the press means something.
        page->ShowBuyPopup();
        page->dailyPopup()->SetActive(true);
        Play(0.2);
        auto* button = page->transform().Find(c.button)->gameObject().GetComponent<game::ButtonBase>();
        ASSERT_NE(button, nullptr) << c.button;
        button->Press();
        Play(0.2);
        EXPECT_FALSE(page->gameObject().activeSelf()) << c.button;
        EXPECT_EQ(page->dailyPopup()->activeSelf(), c.dailyAfter) << c.button;
    }
}

// ---------------------------------------------------------------- treasure boxes

class TreasureBoxes : public ::testing::Test {
protected:
    // Declared before the services that point to it. Members are destroyed in reverse order, so
    // the services go first.
    engine::MemoryPreferenceStore prefs;
    game::GameServices::Scope services{&prefs, nullptr};
    // The instance is static and would otherwise carry its counts into the next test, whose
    // preferences are a different object.
    void TearDown() override { game::Treasure::Dispose(); }
};

TEST_F(TreasureBoxes, AddBoxCountsTheRightKindUnderItsOwnKeys) {
    // Stored before the instance is first asked for, as if left by an earlier run.
    prefs.SetInt("NgonNumKey", 4);  // the good count's key as it was saved
    prefs.SetInt("BadTimeKey", 30);
    game::Treasure& boxes = *game::Treasure::Instance();
    struct Case {
        const game::PlayerTreasure* kind;
        int num;
        std::string_view numKey;
        int stored;
    };
    // The counts add up from case to case: the good boxes go from the stored 4 to 4 + 3 = 7, and
    // the bad ones from 2 to 2 + 1 = 3. The pointers lead to the members of the instance itself,
    // not to copies.
    const Case cases[] = {
        {&boxes.bad, 2, "BadNumKey", 2},
        {&boxes.normal, 1, "NormalNumKey", 1},
        {&boxes.good, 3, "NgonNumKey", 7},
        {&boxes.bad, 1, "BadNumKey", 3},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        boxes.AddBox(*c.kind, c.num);
        EXPECT_EQ(prefs.GetInt(c.numKey), c.stored) << c.numKey;
        EXPECT_TRUE(log.Contains(fmt::format("Add Kind Treasure {} , num {}", boxes.KindName(*c.kind), c.num)));
    }
    EXPECT_EQ(prefs.GetInt("BadTimeKey"), 30) << "the waiting time is read and written back";
    // A record that is none of the three kinds changes nothing.
    const game::PlayerTreasure stranger{0, 0};
    boxes.AddBox(stranger, 9);
    EXPECT_EQ(prefs.GetInt("BadNumKey"), 3);
    boxes.ResetTime();
    EXPECT_EQ(boxes.bad.time, 0);
    EXPECT_EQ(prefs.GetInt("BadTimeKey"), 30) << "ResetTime is in memory only";
}

TEST_F(TreasureBoxes, TheFirstRunFlagIsSetOnceAndStored) {
    game::Treasure& boxes = *game::Treasure::Instance();
    boxes.IsFirstTime();
    EXPECT_EQ(boxes.isFirstTime, 1);
    EXPECT_EQ(prefs.GetInt("FirstTimeKey"), 1);
    // A value that IsFirstTime does not write itself, so finding 2 afterwards shows that it was
    // read and not set again.
    prefs.SetInt("FirstTimeKey", 2);
    boxes.IsFirstTime();
    EXPECT_EQ(boxes.isFirstTime, 2) << "a stored flag is only read";
}

TEST(TreasureInfor, EarnedAmountsStayInTheirRangesAndFollowTheSeed) {
    game::TreasureInfor box;
    box.name = "Good";
    box.coinEarned = {100, 104};
    box.gemEarned = {5, 5};
    box.fuelEarned = {9, 2};  // written the wrong way round: still the range 2..9
    // Draws 200 rounds in a fixed order, coin, gem, fuel. The order matters for the comparison
    // below, since the same seed repeats the results only if the calls are the same.
    auto draw = [&] {
        std::vector<int> out;
        for (int i = 0; i < 200; ++i) {
            const int coin = box.CoinEarned(), gem = box.GemEarned(), fuel = box.FuelEarned();
            EXPECT_GE(coin, 100);
            EXPECT_LE(coin, 104);
            EXPECT_EQ(gem, 5);
            EXPECT_GE(fuel, 2);
            EXPECT_LE(fuel, 9);
            out.insert(out.end(), {coin, fuel});
        }
        return out;
    };
    // Seeding again with the same number before the second run must give the same 400 values.
    game::GameHelper::SeedRandom(7);
    const std::vector<int> first = draw();
    game::GameHelper::SeedRandom(7);
    EXPECT_EQ(draw(), first);
    // Coins lie in 100..104 and fuel in 2..9, so in the mixed list a 100 can only be a coin and a
    // 9 only fuel. Both ends of a range are therefore included.
    EXPECT_NE(std::find(first.begin(), first.end(), 100), first.end()) << "the minimum is reachable";
    EXPECT_NE(std::find(first.begin(), first.end(), 9), first.end()) << "the maximum is reachable";
    // One number is not a range: the draw gives 0 and logs the box's name with the count of values
    // it found.
    box.coinEarned = {100};
    engine::LogCapture log;
    EXPECT_EQ(box.CoinEarned(), 0);
    EXPECT_TRUE(log.Contains("box 'Good': coinEarned holds 1 values"));
}

TEST(TreasureInfor, TheFirstRateNamesTheCardStarsOfItsFirstFiveWeights) {
    using Star = game::EnumDefine::StarType;
    struct Case {
        std::vector<game::Rate> rates;
        std::vector<Star> stars;
    };
    // The five weights stand for Common, Rare, Epic, Heroic and Legend in that order, and a weight
    // above zero names its star. So 1, 0, 2, 0, 0.5 gives Common, Epic and Legend, while the 9s
    // behind them add nothing. An empty list of rates gives no stars.
    const Case cases[] = {
        {{}, {}},
        {{game::Rate{1, 0, 2, 0, 0.5f, 9, 9, 9}}, {Star::Common, Star::Epic, Star::Legend}},
        {{game::Rate{0, 0, 0, 0, 0, 5, 5, 5}, game::Rate{1, 1, 1, 1, 1}}, {}},  // only the first rate counts
        {{game::Rate{0, 3, 0, 3, 0}}, {Star::Rare, Star::Heroic}},
    };
    for (const Case& c : cases) {
        game::TreasureInfor box;
        box.lsRate = c.rates;
        EXPECT_EQ(box.lsTreasureReward(), c.stars);
    }
    // The extra parentheses are needed because the preprocessor would split the macro arguments at
    // the commas inside the braces.
    EXPECT_EQ((game::Rate{1, 2, 3, 4, 5, 6, 7, 8}.ToArray()), (std::array<float, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(TreasureData, TheTableComesFromItsAssetOnFirstUse) {
    zx_test::TempAssets dir;
    // The asset has to be on disk before the first Instance() call, which reads it.
    dir.Write("Database/TreasureData.json",
              R"({"lsTreasureInfor": [{"name": "Bad", "target": 5, "price": 10, "coinEarned": [1, 2]}],
                  "lsCardRate": [{"CP": 3}], "lsCardActive": [{"name": "Bad", "arrActive": [true, false, true, false, false]}]})");
    engine::AssetDatabase assets(dir.Root());
    game::GameServices::Scope services(nullptr, &assets);
    // Drops a table that an earlier test may have left, so that the next call loads from this
    // directory.
    game::TreasureData::SetInstance(std::nullopt);
    const game::TreasureData* table = game::TreasureData::Instance();
    ASSERT_EQ(table->lsTreasureInfor.size(), 1u);
    // The number 5 in the asset is read as the enum value Coin.
    EXPECT_EQ(table->lsTreasureInfor[0].target, game::TreasureReward::Coin);
    EXPECT_EQ(table->lsTreasureInfor[0].price, 10);
    EXPECT_EQ(table->lsCardRate.at(0).at("CP"), 3);
    EXPECT_EQ(table->lsCardActive.at(0).arrActive, (std::array<bool, 5>{true, false, true, false, false}));
    // The same address as before, so the second call hands back the table already loaded.
    EXPECT_EQ(game::TreasureData::Instance(), table) << "kept";
    // Cleared again so that later tests do not get the table of this temporary directory.
    game::TreasureData::SetInstance(std::nullopt);
    EXPECT_EQ(game::BlackMarketSlotData::Key, "CurBlackMarketSlot");
}
