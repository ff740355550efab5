// The timed sale packs and the value packs as the player meets them: the start-up steps of the
// queues on a fake clock, the pack popup (plain and ship views), buying, the sale countdown,
// the reward layouts and the value pack browser.
#include "game/features_shop/ShopFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "game/data/shop/LocalShopDataSave.h"
#include "game/data/shop/ShipLockedCondition.h"
#include "game/data/views/RewardItem.h"
#include "game/features/shop/LocalShopPackPopup.h"
#include "game/features/shop/LocalShopSaleView.h"
#include "game/features/shop/SalePanels.h"
#include "game/features/shop/ShopPage.h"
#include "game/home/dialogs/RewardsReceipt.h"

#include <nlohmann/json.hpp>

using namespace zxtest;

namespace {

// 15:00 on a Saturday.
const engine::Ticks kAfternoon = engine::TicksFromCivil({2026, 3, 14, 15, 0, 0});

// Runs the sale against a stored record. Stored writes the record as JSON, BootWithPack puts it in
// the preferences before the home page starts, and the start-up then loads it like a player's
// save. Sale gives the live record in the hub, so a test can read or change it after the start.
class SaleTest : public ShopFixture {
protected:
    // A stored sale-pack record: queue and pack, and the windows relative to now.
    static std::string Stored(int cq, int cp, engine::Ticks now, engine::Ticks packStart, engine::Ticks packEnd,
                              engine::Ticks queueEnd, bool bought = false) {
        game::LocalShopDataSave record;
        record.cq = cq;
        record.cp = cp;
        record.bc = bought;
        // Only the queue's start is worked out from now, always a day back. The other three times
        // are taken as absolute ticks, so callers add their own offsets.
        record.SetQueueStartTime(now - 24 * kHour);
        record.SetQueueFinishTime(queueEnd);
        record.SetPackStartTime(packStart);
        record.SetPackFinishTime(packEnd);
        return engine::ToJsonText(record);
    }
    void BootWithPack(const std::string& stored) { BootHome(kAfternoon, {{game::LocalShopDataSave::kKey, stored}}); }
    game::LocalShopDataSave& Sale() { return Hub().localShopDataSave; }
    game::LocalShopPackPopup* Popup() { return game::HUDPopup::Instance()->GetFrameActiveOnTop<game::LocalShopPackPopup>(); }
    // Half a second runs between opening and looking the popup up. The result can be null, so
    // callers check it before use.
    game::LocalShopPackPopup* OpenPopup() {
        game::LocalShopPackPopup::Open();
        Seconds(0.5);
        return Popup();
    }
    // False stands for three things: no home page, no object at that path, or an object that is
    // switched off. Only the button's own active flag is read, not that of its parents.
    bool ShownOnHome(const char* button) {
        auto* page = home->GetFrame<game::HomePage>();
        engine::Transform* object = page != nullptr ? page->transform().Find(button) : nullptr;
        return object != nullptr && object->gameObject().activeSelf();
    }
};

// ---------------------------------------------------------------- start-ups on a fake clock

TEST_F(SaleTest, EachStartUpMovesTheQueuesAtMostOneStep) {
    const engine::Ticks now = kAfternoon;
    const engine::Ticks midnight = engine::TicksFromCivil({2026, 3, 15, 0, 0, 0});
    struct Case {
        const char* situation;
        std::string stored;  // empty: a first run
        bool starlingOwned;
        int queue, pack;
        engine::Ticks packStart;
    };
    // The expected start shows what each step counts from. A skipped Starter Pack makes pack 2
    // wait for the next midnight, nine hours on. A finished queue starts another at once: queue 3
    // is followed by queue 2, pack 1, beginning now. A pack that ran out inside a live queue hands
    // over at its own end, so pack 2 has already been running for two hours.
    const Case cases[] = {
        {"a first run", "", false, 1, 1, now},
        {"the Starter Pack with its ship already owned", Stored(1, 1, now, now - kHour, now + 40 * kHour, now + 48 * kHour), true,
         1, 2, midnight},
        {"the last queue over", Stored(3, 3, now, now - 30 * kHour, now - kHour, now - kHour), false, 2, 1, now},
        {"a pack over inside its queue", Stored(2, 1, now, now - 50 * kHour, now - 2 * kHour, now + 48 * kHour), false, 2, 2,
         now - 2 * kHour},
    };
    BootHome(now);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // Level 0 already counts as owned and -1 as locked. It is set in every round because the
        // save is shared by all the cases.
        Save().GetItemData(IDItem::Ship_03)->level = c.starlingOwned ? 0 : -1;
        if (c.stored.empty()) prefs.SetString(game::LocalShopDataSave::kKey, "");
        else prefs.SetString(game::LocalShopDataSave::kKey, c.stored);
        // A fresh record keeps fields of the previous case from surviving into this load. The home
        // page is started only once, and each case then loads by hand.
        Sale() = game::LocalShopDataSave();
        Sale().LoadData(prefs, &Shop(), now);
        EXPECT_EQ(Sale().CurQueue(), c.queue);
        EXPECT_EQ(Sale().CurPack(), c.pack);
        EXPECT_EQ(Sale().PackStartTime(), c.packStart);
        EXPECT_FALSE(Sale().BuyCompleted());
    }
}

// ---------------------------------------------------------------- the popup and buying

TEST_F(SaleTest, TheStarterPackShowsItsShipAndABuyAtThreeEndsItAtMidnight) {
    // One hour into the Starter Pack, with 47 hours left. The test does not open the popup itself;
    // the start-up has to do it.
    BootWithPack(Stored(1, 1, kAfternoon, kAfternoon - kHour, kAfternoon + 47 * kHour, kAfternoon + 48 * kHour));
    // The start-up queue shows the pack on sale, and the home button is there.
    game::LocalShopPackPopup* popup = Popup();
    ASSERT_NE(popup, nullptr) << "the start-up queue shows the pack";
    EXPECT_TRUE(ShownOnHome("RectRight/BtnPackSale"));
    game::LocalShopShipPopup* ship = popup->viewShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->gameObject().activeSelf());
    EXPECT_FALSE(popup->view()->gameObject().activeSelf()) << "the plain view is for packs without a ship";
    EXPECT_EQ(Text(ship->packDescription()), "UNLOCK <color=yellow>Starling</color> + EXTRABONUS");
    EXPECT_EQ(ship->IdShip(), IDItem::Ship_03);
    ASSERT_NE(ship->anim(), nullptr) << "ship 54's preview";
    // The preview has to hang under the special reward layout, not merely exist.
    EXPECT_EQ(ship->anim()->transform().parent(), &ship->specialRewardLayout()->transform());

    SetOwned(IDItem::Gem, 500);
    // Taken before the press, since the coins are checked as a gain on whatever the player starts
    // with.
    const int coins = Owned(IDItem::Coin);
    ship->buyButton()->Press();
    Seconds(0.5);
    // The price is 200 * 0.4 = 80, so 500 gems become 420 and the pack's own 100 bring them to
    // 520.
    EXPECT_EQ(Owned(IDItem::Gem), 500 - 80 + 100) << "200 gems at 60 % off, and the pack's 100 gems";
    EXPECT_EQ(Owned(IDItem::Coin), coins + 15000);
    EXPECT_TRUE(Save().GetItemData(IDItem::Ship_03)->IsUnlock());
    EXPECT_EQ(channel11, 1);
    EXPECT_NE(game::HUDPopup::Instance()->GetActiveFrame<game::RewardsReceipt>(), nullptr) << "the receipt of what was granted";
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(ShownOnHome("RectRight/BtnPackSale"));
    // The record moves on to pack 2 as soon as pack 1 is bought, but that pack starts only at
    // midnight. Until then there is a current pack and still nothing to show, which is why the
    // home button is gone.
    EXPECT_EQ(Sale().CurPack(), 2);
    EXPECT_EQ(Sale().PackStartTime(), engine::TicksFromCivil({2026, 3, 15, 0, 0, 0}));
    EXPECT_FALSE(Sale().HasPackToShow(clock->Now()));

    // Saved right after the payment: the rewards are in the save.
    Hub().Save();
    const auto root = nlohmann::json::parse(prefs.GetString(game::ItemsDatastageSave::kKey));
    // The search works on text because dump() without arguments writes no spaces, so the key and
    // the number stand directly together.
    EXPECT_NE(root.dump().find("\"amount\":" + std::to_string(coins + 15000)), std::string::npos);

    // The next pack comes at midnight, for its sale time.
    clock->Set(engine::TicksFromCivil({2026, 3, 15, 0, 0, 1}));
    EXPECT_TRUE(Sale().HasPackToShow(clock->Now()));
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->view()->gameObject().activeSelf());
    EXPECT_EQ(Text(popup->view()->packName()), "SUPPLY PACK");
    // The 520 gems left from the first purchase cover this pack, so no gems are added.
    popup->view()->buyButton()->Press();
    Seconds(0.5);
    EXPECT_EQ(channel11, 2) << "one event per pack bought";
}

TEST_F(SaleTest, APackThatCannotBePaidOffersMoreAndStaysOnSale) {
    BootWithPack(Stored(1, 2, kAfternoon, kAfternoon - kHour, kAfternoon + 20 * kHour, kAfternoon + 48 * kHour));
    game::LocalShopPackPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Ten gems are below the pack's price, so the press must lead to the dialog, with no purchase
    // event and the sale still running.
    SetOwned(IDItem::Gem, 10);
    popup->view()->buyButton()->Press();
    Seconds(0.5);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->Title(), "GET MORE");
    EXPECT_EQ(channel11, 0);
    EXPECT_TRUE(Sale().HasPackToShow(clock->Now()));
}

TEST_F(SaleTest, ThirtyHoursLeftRead06AndTheEndOfTheSaleDisablesTheButton) {
    // Thirty hours are one day and six hours, and the view shows only the six.
    BootWithPack(Stored(1, 2, kAfternoon, kAfternoon - kHour, kAfternoon + 30 * kHour, kAfternoon + 48 * kHour));
    game::LocalShopSaleView* view = Popup()->view();
    view->Show();
    EXPECT_EQ(Text(view->saleTime()), "06:00:00") << "30 hours left: whole days are not shown";
    EXPECT_TRUE(view->buyButton()->interactable());

    // The end is pulled to two seconds away and three seconds then run, so the countdown passes
    // its end while the view is open. The text must stop at zero and not go negative.
    Sale().SetPackFinishTime(clock->Now() + 2 * kSecond);
    view->Show();
    Seconds(3.0);
    EXPECT_EQ(Text(view->saleTime()), "00:00:00");
    EXPECT_FALSE(view->buyButton()->interactable());
}

TEST_F(SaleTest, RewardsSplitIntoNormalAndSpecialAndOnlySpecialFillsTheView) {
    struct Case {
        const char* pack;
        int queue, pack_;
        std::size_t normal, special;
        engine::Vec2 specialMax;
    };
    // Supply Pack: coins, then energy and boosters; Gem Pack: gems only, all special.
    const Case cases[] = {{"Supply Pack", 1, 2, 1, 2, {1.0f, 0.5f}}, {"Gem Pack", 2, 2, 0, 1, {1.0f, 1.0f}}};
    BootHome(kAfternoon);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        prefs.SetString(game::LocalShopDataSave::kKey,
                        Stored(c.queue, c.pack_, kAfternoon, kAfternoon - kHour, kAfternoon + 20 * kHour, kAfternoon + 48 * kHour));
        // Loading into the running hub replaces the current pack without another start-up.
        Sale().LoadData(prefs, &Shop(), kAfternoon);
        game::LocalShopPackPopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        game::LocalShopSaleView* view = popup->view();
        EXPECT_EQ(view->NormalCells().size(), c.normal);
        EXPECT_EQ(view->SpecialCells().size(), c.special);
        EXPECT_EQ(view->specialRewardLayout()->anchorMax(), c.specialMax);
        if (c.normal == 0) {
            EXPECT_EQ(view->normalRewardLayout()->anchorMax(), engine::Vec2(0.0f, 0.0f));
        }
        // The popup has to be gone before the next round, so that Popup() finds the one opened for
        // the next pack.
        popup->ButtonClose();
        Seconds(0.5);
    }
}

// ---------------------------------------------------------------- the shop page's sale sections

TEST_F(SaleTest, TheFlashSaleSectionShowsThePackAndGoesOnceItIsBought) {
    BootWithPack(Stored(1, 2, kAfternoon, kAfternoon - kHour, kAfternoon + 20 * kHour, kAfternoon + 48 * kHour));
    // The start-up has already opened the popup for this pack. It is closed so that the purchase
    // goes through the shop page's own section.
    Popup()->ButtonClose();
    auto* page = home->Show<game::ShopPage>();
    Seconds(0.5);
    // The cast gives null for a missing panel and for one of another type, so the check below
    // covers both.
    auto* panel = dynamic_cast<game::LocalSaleShopPanel*>(page->Panel(IDItem::LocalSalePack));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(Text(panel->view()->packName()), "SUPPLY PACK");
    SetOwned(IDItem::Gem, 1000);
    panel->view()->buyButton()->Press();
    Seconds(0.5);
    // The Supply Pack costs 150 gems and returns none: 1000 - 150 = 850.
    EXPECT_EQ(Owned(IDItem::Gem), 850);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(channel11, 1);
}

TEST_F(SaleTest, ValuePacksBrowseWithButtonsOnlyWhereThereIsAPackAndAnInactivePackGoes) {
    BootHome(kAfternoon);
    auto* page = home->Show<game::ShopPage>();
    Seconds(0.5);
    auto* panel = dynamic_cast<game::ValueShopPanel*>(page->Panel(IDItem::ValueSalePack));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->datas().size(), 3u);
    // Gives previous first, then next, and reads the buttons anew on each call. A button shows
    // only if there is a pack on its side, so of three packs the first has next, the middle both
    // and the last previous.
    auto buttons = [panel] {
        return std::pair<bool, bool>(panel->previousButton()->gameObject().activeSelf(), panel->nextButton()->gameObject().activeSelf());
    };
    EXPECT_EQ(buttons(), std::make_pair(false, true));
    EXPECT_EQ(Text(panel->view()->packName()), "VALUE PACK I");
    panel->Next();
    EXPECT_EQ(buttons(), std::make_pair(true, true));
    panel->Next();
    EXPECT_EQ(buttons(), std::make_pair(true, false));
    EXPECT_EQ(Text(panel->view()->packName()), "VALUE PACK III");
    EXPECT_EQ(Text(panel->view()->saleTime()), "") << "value packs have no countdown";

    // The pack turns inactive once bought: it drops out and its neighbour shows.
    game::LocalShopDataBase* pack = nullptr;
    // The condition has to change on the shop's own entry, which is found by the id of the third
    // pack the panel lists.
    for (game::LocalShopDataBase& sale : Shop().salePacks)
        if (sale.id == panel->datas()[2]->id) pack = &sale;
    ASSERT_NE(pack, nullptr);
    game::ShipLockedCondition owned;
    owned.ship = IDItem::Ship_01;  // the ship every player owns
    // The condition asks for a locked ship, so with an owned one it fails from here on. The panel
    // still shows the pack and lets it be bought; the list is checked after the purchase.
    pack->condition = owned;
    SetOwned(IDItem::Gem, 1000);
    panel->view()->buyButton()->Press();
    Seconds(0.5);
    EXPECT_EQ(Owned(IDItem::Gem), 200);
    ASSERT_EQ(panel->datas().size(), 2u);
    // The third place no longer exists, so the panel falls back to the second pack. That is now
    // the last one, which leaves only the previous button.
    EXPECT_EQ(Text(panel->view()->packName()), "VALUE PACK II");
    EXPECT_EQ(buttons(), std::make_pair(true, false));
}

}  // namespace
