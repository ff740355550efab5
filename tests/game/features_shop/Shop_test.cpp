// The shop page and the shop popup: video entries and their refill, the daily energy limit,
// the daily reset of the counts, hot deals, quest steps and the scroll to a section.
#include "game/features_shop/ShopFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/shop/BuyShopDataInfo.h"
#include "game/data/shop/ShopDataBase.h"
#include "game/features/shop/ShopItem.h"
#include "game/features/shop/ShopPage.h"
#include "game/features/shop/ShopPanel.h"
#include "game/features/shop/ShopPopup.h"
#include "game/match/screens/ConfirmPage.h"

using namespace zxtest;

namespace {

class ShopTest : public ShopFixture {
protected:
    // Half a second of frames passes before the page is returned, so its cells can be looked up
    // straight away.
    game::ShopPage* OpenShop() {
        auto* page = home->Show<game::ShopPage>();
        Seconds(0.5);
        return page;
    }
    // Gives null when the page, the section or the entry is missing, so callers assert on the cell
    // before they press it.
    game::ShopItem* PageCell(game::ShopPage* page, IDItem section, IDItem id) {
        game::ShopPanel* panel = page != nullptr ? page->Panel(section) : nullptr;
        return panel != nullptr ? panel->Cell(id) : nullptr;
    }
    // The popup is one reused object, so a pointer from an earlier opening stays usable while its
    // cells change to the new section.
    game::ShopPopup* OpenPopup(IDItem section, std::function<void()> onClosed = {}) {
        auto* popup = game::ShopPopup::Open(section, std::move(onClosed));
        Seconds(0.5);
        return popup;
    }
    void CheckDailyLimit(bool inPopup);
    static engine::RectTransform* Rect(game::ShopPanel* panel) { return panel->gameObject().GetComponent<engine::RectTransform>(); }
};

// ---------------------------------------------------------------- video entries

TEST_F(ShopTest, AVideoEntryGivesFiveUsesThenCountsDownAndRefillsWithItsDot) {
    BootHome();
    // Read before the shop opens. The target checked below equals this value plus exactly four
    // hours, which holds because the manual clock stands still while Seconds runs frames.
    const engine::Ticks start = clock->Now();
    game::ShopItem* cell = PageCell(OpenShop(), IDItem::Gem, IDItem::ShopHotDeal_00);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Text(cell->txtTimeReset()), "RemainTime: 5");
    EXPECT_TRUE(cell->NotiShown());
    // The entry's grants are measured against this starting amount, so the test does not depend on
    // what a new save holds.
    const int gems = Owned(IDItem::Gem);

    // No video to show: only the ad notice, nothing spent, no failure dialog.
    adsStandIn.mode = ShopAds::Mode::NoFill;
    cell->ButtonSelect();
    EXPECT_EQ(Notice(), "Ads is not ready now.");
    EXPECT_EQ(Dialog(), nullptr);
    // A stopped video: the failure dialog, no use spent.
    adsStandIn.mode = ShopAds::Mode::Stop;
    cell->ButtonSelect();
    Seconds(0.5);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->Title(), "FAILED");
    Dialog()->Hide();
    // Still five after a press without a video and a press with a stopped one: a use is spent only
    // by a finished video.
    EXPECT_EQ(Record(IDItem::ShopHotDeal_00).RemainTime(), 5);

    adsStandIn.mode = ShopAds::Mode::Fill;
    // Each press grants 5 gems and sends one FreeGem step and one event on channel 2, so five
    // presses give 5 * 5 = 25 gems and a count of 5 for both. The fifth spends the last use and
    // starts the four-hour wait.
    for (int i = 0; i < 5; ++i) cell->ButtonSelect();
    EXPECT_EQ(Owned(IDItem::Gem), gems + 25);
    EXPECT_EQ(Count(QuestType::FreeGem), 5);
    EXPECT_EQ(channel2, 5);
    EXPECT_EQ(Text(cell->txtTimeReset()), "RESET IN 04: 00: 00");
    EXPECT_FALSE(cell->NotiShown());
    EXPECT_EQ(Record(IDItem::ShopHotDeal_00).TargetTimeReset(), start + 4 * kHour);

    // One of the four hours is gone, so the refused press names the three that are left.
    clock->Set(start + kHour);
    cell->ButtonSelect();
    EXPECT_EQ(Notice(), "TIME RESET 03: 00: 00");
    EXPECT_EQ(Owned(IDItem::Gem), gems + 25) << "a sixth press buys nothing";

    // The countdown ends while the cell lives: five more uses and the dot.
    clock->Set(start + 4 * kHour + kSecond);
    // Setting the clock runs no frames. The cell's countdown needs these to notice that the
    // target, now one second in the past, has been reached.
    Seconds(1.5);
    EXPECT_EQ(Text(cell->txtTimeReset()), "RemainTime: 5");
    EXPECT_TRUE(cell->NotiShown());
    EXPECT_FALSE(cell->CountdownRunning());
}

TEST_F(ShopTest, ARefillDueWhileTheGameWasClosedComesAtTheNextSetUpOfTheCell) {
    BootHome();
    game::ShopDataSave& record = Record(IDItem::ShopHotDeal_00);
    // Puts the record in the state of a game closed with all uses spent and a refill that fell due
    // an hour ago.
    record.remainTime = 0;
    record.SetTargetTimeReset(clock->Now() - kHour);
    EXPECT_EQ(record.RemainTime(), 0) << "nothing refills before a cell shows the entry";
    game::ShopPopup* popup = OpenPopup(IDItem::Gem);
    ASSERT_NE(popup, nullptr);
    game::ShopItem* cell = popup->Cell(IDItem::ShopHotDeal_00);
    ASSERT_NE(cell, nullptr);
    // Opening the popup set up the cell, and that step gave the record its five uses back. The
    // record is read before the label to show that the save changed and not just the text.
    EXPECT_EQ(record.RemainTime(), 5);
    EXPECT_EQ(Text(cell->txtTimeReset()), "RemainTime: 5");
    EXPECT_TRUE(cell->NotiShown());
}

// ---------------------------------------------------------------- daily energy limit

// The 11th energy buy of the day is refused; booster buys are counted but never refused.
void ShopTest::CheckDailyLimit(bool inPopup) {
    // Shared by the popup and the page test, so both ways into the shop are held to the same
    // limit.
    BootHome();
    // Enough of both currencies that a refusal below comes from the daily count and not from the
    // price.
    SetOwned(IDItem::Gem, 10000);
    SetOwned(IDItem::Coin, 100000);
    game::ShopPage* page = inPopup ? nullptr : OpenShop();
    // The page is opened once and then searched, while the popup is opened anew for each section.
    // In the popup the cells are reused, so a cell from an earlier call must not be pressed after
    // the next one.
    auto cell = [&](IDItem section, IDItem id) {
        return inPopup ? OpenPopup(section)->Cell(id) : PageCell(page, section, id);
    };
    game::ShopItem* deal = cell(IDItem::Energy, IDItem::ShopHotDeal_01);
    ASSERT_NE(deal, nullptr);
    const int energy = Owned(IDItem::Energy);
    // Ten buys of 20 energy each make the 200 checked below.
    for (int i = 0; i < 10; ++i) deal->ButtonSelect();
    EXPECT_EQ(Owned(IDItem::Energy), energy + 200);
    // Empties the notice so that the text read next can only come from the 11th press.
    ClearNotice();
    deal->ButtonSelect();
    EXPECT_EQ(Notice(), "Cannot buy more than 10.");
    EXPECT_EQ(Owned(IDItem::Energy), energy + 200) << "the 11th press buys nothing";
    EXPECT_EQ(Count(QuestType::BuyEnergy), 10);

    game::ShopItem* booster = cell(IDItem::Booster_01, IDItem::ShopHotDeal_04);
    ASSERT_NE(booster, nullptr);
    const int owned = Owned(IDItem::Booster_01);
    // Two presses more than the energy limit of ten. Each grants 3, so 12 * 3 = 36 shows that none
    // was refused.
    for (int i = 0; i < 12; ++i) booster->ButtonSelect();
    EXPECT_EQ(Owned(IDItem::Booster_01), owned + 36);
    // With 12 buys counted, a limit of 12 leaves no room and the check says no. Had the buys gone
    // uncounted it would say yes.
    EXPECT_FALSE(Hub().buyShopDataInfo.CheckCanBuyMore(IDItem::ShopHotDeal_04, 12)) << "booster buys are counted";
}

TEST_F(ShopTest, AHotDealThatCannotBePaidNamesThePriceItCharges) {
    BootHome();
    game::ShopItem* deal = PageCell(OpenShop(), IDItem::Energy, IDItem::ShopHotDeal_01);
    ASSERT_NE(deal, nullptr);
    const auto* entry = Hub().dataBase.GetItemData<game::ShopDataBase>(IDItem::ShopHotDeal_01);
    ASSERT_NE(entry, nullptr);
    // Passing true asks for the discounted amount. The next check makes sure it is below the full
    // price, as otherwise the dialog text could not tell which of the two was used.
    const int charged = entry->Price().AmountToPay(true);
    ASSERT_LT(charged, entry->Price().Amount()) << "a discounted deal";
    // Three gems short of the discounted price: if the charge were 80, the player would own 77 and
    // the dialog would end in (77/80).
    SetOwned(IDItem::Gem, charged - 3);
    deal->ButtonSelect();
    Seconds(0.5);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->Content(),
              "You not enough Void Gems (" + std::to_string(charged - 3) + "/" + std::to_string(charged) + ")");
    // The refused deal takes no gems.
    EXPECT_EQ(Owned(IDItem::Gem), charged - 3);
}

TEST_F(ShopTest, TenEnergyBuysPerEntryAndDayInThePopup) { CheckDailyLimit(true); }
TEST_F(ShopTest, TenEnergyBuysPerEntryAndDayOnThePage) { CheckDailyLimit(false); }

TEST(ShopBuyCounts, TheCountsResetOnlyWhenTheDateChanges) {
    using IDItem = game::EnumDefine::IDItem;
    const engine::Ticks fifth = engine::TicksFromCivil({2026, 5, 5, 9, 0, 0});
    // kept says whether counts made on the morning of 5 May are still there when the data is
    // loaded at now.
    struct Case {
        const char* when;
        engine::Ticks now;
        bool kept;
    };
    // The last row has the same day number in another month, so a comparison of the day alone
    // would wrongly keep the counts. The second is only about 15 hours later, so the rule is a
    // change of date and not a full day passing.
    const Case cases[] = {
        {"later on the 5th", engine::TicksFromCivil({2026, 5, 5, 23, 30, 0}), true},
        {"the 6th", engine::TicksFromCivil({2026, 5, 6, 0, 10, 0}), false},
        {"the 5th of the next month", engine::TicksFromCivil({2026, 6, 5, 12, 0, 0}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        game::BuyShopDataInfo counts;
        // The origin is the date the counts belong to. It has to be in place before
        // FinishLoadData, which compares it with the time passed in.
        counts.timeOrigin = fifth;
        for (int i = 0; i < 10; ++i) counts.AddTurnBuy(IDItem::ShopHotDeal_01, 1);
        counts.AddTurnBuy(IDItem::ShopHotDeal_04, 1);
        counts.FinishLoadData(c.now);
        // Kept counts have used up all ten buys, so another is refused. After a reset the same
        // question is answered with yes.
        EXPECT_EQ(counts.CheckCanBuyMore(IDItem::ShopHotDeal_01, 10), !c.kept);
        // Index 1 is the entry added second. It is still there after a reset with its count at 0,
        // so the reset clears the counts and leaves the records in the list.
        EXPECT_EQ(counts.Data()[1].turnBuy, c.kept ? 1 : 0);
        // A reset moves the origin to the new time, so the next comparison starts from that day.
        // Without one the origin stays as it was.
        EXPECT_EQ(counts.timeOrigin, c.kept ? fifth : c.now);
    }
}

// ---------------------------------------------------------------- hot deals and quest steps

TEST_F(ShopTest, AHotDealChargesTheDiscountedPriceItShowsAndEveryEnergyEntrySendsItsStep) {
    BootHome();
    // Set before the page opens, so the cell is built with this price: 300 at half off is 150,
    // shown as "-50".
    Entry(IDItem::ShopHotDeal_02).priceData = game::PriceData(IDItem::Gem, 300, 0.5f);
    SetOwned(IDItem::Gem, 1000);
    SetOwned(IDItem::Coin, 100000);
    game::ShopPage* page = OpenShop();
    auto* deal = dynamic_cast<game::HotDealShopItem*>(PageCell(page, IDItem::Energy, IDItem::ShopHotDeal_02));
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(Text(deal->txtHot()), "-50");
    // The label keeps the full price while the button carries the one to pay. Only the number is
    // searched for, so the rest of each text is free to change.
    EXPECT_NE(Text(deal->txtPrice()).find("300"), std::string::npos) << Text(deal->txtPrice());
    EXPECT_NE(deal->ButtonText().find("150"), std::string::npos) << deal->ButtonText();
    deal->ButtonSelect();
    // 1000 - 150 = 850. Charging the full price would leave 700.
    EXPECT_EQ(Owned(IDItem::Gem), 850);

    // Gems, a video and coins: each energy entry sends BuyEnergy, only the video gem entry FreeGem.
    PageCell(page, IDItem::Energy, IDItem::ShopHotDeal_01)->ButtonSelect();
    PageCell(page, IDItem::Energy, IDItem::ShopHotDeal_03)->ButtonSelect();
    PageCell(page, IDItem::Gem, IDItem::ShopGem_01)->ButtonSelect();
    // The three are the discounted deal bought above and the two energy entries pressed here. The
    // gem entry bought with coins adds nothing.
    EXPECT_EQ(Count(QuestType::BuyEnergy), 3);
    EXPECT_EQ(Count(QuestType::FreeGem), 0) << "gems paid with coins are no free gems";
    PageCell(page, IDItem::Gem, IDItem::ShopHotDeal_00)->ButtonSelect();
    EXPECT_EQ(Count(QuestType::FreeGem), 1);
}

TEST_F(ShopTest, APriceThatCannotBePaidShowsTheFailureAndGrantsNothing) {
    BootHome();
    // The coin entry is paid in gems, so with none left the price check has to refuse it.
    SetOwned(IDItem::Gem, 0);
    game::ShopItem* cell = PageCell(OpenShop(), IDItem::Coin, IDItem::ShopCoin_01);
    ASSERT_NE(cell, nullptr);
    const int coins = Owned(IDItem::Coin);
    cell->ButtonSelect();
    Seconds(0.5);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->Title(), "FAILED");
    EXPECT_EQ(Owned(IDItem::Coin), coins);
    // A completed buy sends an event on channel 2, as the video entry test counts. Silence here
    // shows that the refused one stopped before that point.
    EXPECT_EQ(channel2, 0);
}

// ---------------------------------------------------------------- the popup

TEST_F(ShopTest, ThePopupReusesItsCellsHidesTheExtraOnesAndRunsItsCloseActionOnce) {
    BootHome();
    int closed = 0;
    // The counter is captured by reference and lives in the test, so it can show how often the
    // action ran across several openings of the same popup.
    game::ShopPopup* popup = OpenPopup(IDItem::Energy, [&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Cells().size(), 3u);
    auto* deal = popup->Cell(IDItem::ShopHotDeal_01);
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(Text(dynamic_cast<game::ShopItemPopup*>(deal)->txtHot()), "-20") << "the popup shows the page's discount";

    // Opened over the energy section without closing it first and without a close action. The cell
    // counts are read with no frame in between, so the cells have to be refilled within the call.
    game::ShopPopup::Open(IDItem::Booster_01);
    // Cells() holds the cells in use for the section, here one, while CellCount() also includes
    // the two hidden ones: 1 + 2 = 3.
    EXPECT_EQ(popup->Cells().size(), 1u);
    EXPECT_EQ(popup->CellCount(), 3u) << "cells are kept, the extra ones hidden";
    popup->ButtonClose();
    Seconds(0.5);
    EXPECT_EQ(closed, 0) << "a later opening without an action drops the earlier one";

    OpenPopup(IDItem::Energy, [&closed] { ++closed; });
    popup->ButtonClose();
    Seconds(0.5);
    EXPECT_EQ(closed, 1);
    // Opened once more without an action after the last one has run. The count stays at 1, so
    // closing does not run a used action again.
    OpenPopup(IDItem::Energy);
    popup->ButtonClose();
    Seconds(0.5);
    EXPECT_EQ(closed, 1);

    // Its hot deal charges the discounted price, as the page's does.
    Entry(IDItem::ShopHotDeal_01).priceData = game::PriceData(IDItem::Gem, 300, 0.5f);
    SetOwned(IDItem::Gem, 1000);
    OpenPopup(IDItem::Energy);
    popup->Cell(IDItem::ShopHotDeal_01)->ButtonSelect();
    EXPECT_EQ(Owned(IDItem::Gem), 850);
}

TEST_F(ShopTest, TheEnergyCounterAndAStartWithTooLittleEnergyOpenTheEnergyPopup) {
    BootHome();
    // For energy this opens the popup, while the scrolling test below uses the same call with gems
    // and coins and lands on the shop page.
    home->OnDirection(IDItem::Energy);
    Seconds(0.5);
    auto* popup = game::HUDPopup::Instance()->GetFrameActiveOnTop<game::ShopPopup>();
    ASSERT_NE(popup, nullptr);
    // Finding one of the energy entries shows that the popup was filled with the energy section
    // and not merely opened.
    EXPECT_NE(popup->Cell(IDItem::ShopHotDeal_03), nullptr);
}

// A booster the shop has no popup section for is offered through the get-more dialog; its
// "YES, GET IT" opens the shop, whose page sells boosters.
TEST_F(ShopTest, GettingMoreOfABoosterOpensTheShop) {
    BootHome();
    // The test depends on this: the dialog has to lead to the page because the popup has nothing
    // to offer for this booster.
    ASSERT_FALSE(game::ShopPopup::HasEntries(IDItem::Booster_04));
    game::ConfirmPage::ShowGetMore("You not enough Second Wind (0/1)", IDItem::Booster_04);
    Seconds(0.5);
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->ButtonYes();
    Seconds(0.5);
    EXPECT_NE(home->GetFrameActiveOnTopIgnored<game::ShopPage>(), nullptr);
}

// ---------------------------------------------------------------- scrolling to a section

TEST_F(ShopTest, TheFirstOpeningScrollsAfterHalfASecondLaterOnesAtOnceNeverPastTheEnd) {
    BootHome();
    home->OnDirection(IDItem::Gem);
    auto* page = home->GetFrameActiveOnTopIgnored<game::ShopPage>();
    ASSERT_NE(page, nullptr);
    engine::RectTransform* content = page->content();
    // 0.4 seconds is still inside the half-second wait, so the content must not have moved. The
    // next second covers the rest of the wait and the scroll itself.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f) << "the first scroll waits for the layout";
    Seconds(1.0);
    const float gems = page->TargetY(IDItem::Gem);
    // Makes sure the target is well away from the start, so that being near it proves a scroll.
    // The tall view further down also needs the room.
    EXPECT_GT(gems, 400.0f);
    EXPECT_NEAR(content->anchoredPosition().y, gems, 0.5f);
    game::ShopPanel* gemPanel = page->Panel(IDItem::Gem);
    // The panel's position is its centre, counted downwards as a negative y, so its top is the
    // negated y less half the height. With a centre at -900 and a height of 400 that is 900 - 200
    // = 700.
    EXPECT_NEAR(gems, -Rect(gemPanel)->anchoredPosition().y - 0.5f * Rect(gemPanel)->rect().height, 0.5f)
        << "the gem section's top reaches the top of the view";

    home->OnDirection(IDItem::Coin);
    // Long enough for a scroll that starts at once. One that waited the half second again would
    // have only a tenth of a second to arrive.
    Seconds(0.6);
    EXPECT_TRUE(page->isInit());
    EXPECT_NEAR(content->anchoredPosition().y, page->TargetY(IDItem::Coin), 0.5f) << "later openings scroll at once";
    game::ShopPanel* coinPanel = page->Panel(IDItem::Coin);
    EXPECT_NEAR(page->TargetY(IDItem::Coin),
                -Rect(coinPanel)->anchoredPosition().y - 0.5f * Rect(coinPanel)->rect().height, 0.5f);
    // The coin section lies above the gem section, so the second scroll had to move the content
    // back.
    EXPECT_LT(page->TargetY(IDItem::Coin), gems);

    // A view so tall that the gem section's top cannot reach it: the scroll stops at the end.
    engine::RectTransform* view = page->rectView();
    const float height = content->rect().height;
    // The change adds up to a view height of content height - gems + 200. The furthest scroll,
    // content less view, then becomes gems - 200: with gems at 700 it is 500, so the target has to
    // stop 200 short of the section's top.
    view->SetSizeDelta({view->sizeDelta().x, view->sizeDelta().y + (height - view->rect().height) - gems + 200.0f});
    const float limit = height - view->rect().height;
    EXPECT_NEAR(page->TargetY(IDItem::Gem), limit, 0.5f);
    // Confirms that the end really lies before the section's top. Otherwise the check above could
    // pass without any limit being applied.
    EXPECT_LT(limit, gems);
}

}  // namespace
