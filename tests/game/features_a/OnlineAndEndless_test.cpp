// The online-time gifts (their countdown, claims and daily restart) and the endless reward
// panel (its tabs and claimed marks).
#include "FeaturesFixture.h"

#include "game/data/features/OnlineRewardsDatastageSave.h"
#include "game/features/endless/EndlessRewardsPanel.h"
#include "game/features/online/OnlineRewardsPage.h"
#include "game/home/endless/EndlessPage.h"
#include "game/home/routing/TopPage.h"

using namespace zxfeatures;

namespace {

class OnlineRewards : public FeaturesFixture {
protected:
    game::OnlineRewardsPage* Open() {
        auto* page = home->Show<game::OnlineRewardsPage>();
        Play(0.5);
        return page;
    }
    // The home booted and the page open: its gift cells (none when the page did not open).
    std::vector<game::OnlineRewardsItem*> OpenCells() {
        // A helper that returns a value cannot use ASSERT, so failure comes back as an empty list,
        // and the callers assert six cells before they index any.
        BootHome();
        page = Open();
        return page != nullptr ? page->listItem() : std::vector<game::OnlineRewardsItem*>{};
    }
    game::OnlineRewardsPage* page = nullptr;
};

TEST_F(OnlineRewards, TheCurrentGiftCountsDownAndIsClaimedOnceItsWaitIsOver) {
    const auto cells = OpenCells();
    ASSERT_EQ(cells.size(), 6u);
    auto& chain = Save().onlineRewardsDatastage;
    EXPECT_EQ(chain.curID, 1);
    // Half a second over 90 tells rounding down from rounding up: 90.5 seconds must read 00:01:30,
    // not 00:01:31.
    chain.targetTime = clock->Now() + engine::kTicksPerSecond * 90 + engine::kTicksPerSecond / 2;
    // The target was written straight into the save, so the page has to be refreshed by hand.
    page->UpgdateView();
    EXPECT_EQ(cells[0]->TimeText(), "00:01:30");
    cells[0]->ButtonClaim();
    EXPECT_EQ(Notice(), "YOU NEED ONLINE 00:01:30") << "fractions of a second are dropped";
    // Gift ids count from 1 and cells from 0, so with curID 1 this second cell is still behind the
    // current gift.
    cells[1]->ButtonClaim();
    EXPECT_EQ(Notice(), "IN THE WAIT");

    auto channel = CountChannel(game::OnlineRewards::kBadgeChannel);
    // 91 seconds pass the 90.5 set above, and the play time after it lets the page notice.
    clock->AdvanceSeconds(91.0);
    Play(1.5);
    EXPECT_TRUE(cells[0]->RedDot());
    EXPECT_GE(*channel, 1);
    const int coins = Owned(IDItem::Coin);
    cells[0]->ButtonClaim();
    EXPECT_EQ(Owned(IDItem::Coin), coins + 300);
    EXPECT_EQ(chain.curID, 2);
    EXPECT_TRUE(cells[0]->ClaimedShown());
    // The second gift's wait of 300 seconds starts at the claim of the first.
    EXPECT_EQ(cells[1]->TimeText(), "00:05:00");
    cells[0]->ButtonClaim();
    EXPECT_EQ(Notice(), "REWARD CLAIMED");
}

// A gift claimed with the clock set back 7 minutes: once the clock is right, the next gift still
// waits its whole time.
TEST_F(OnlineRewards, AGiftClaimedWithTheClockSetBackWaitsItsWholeTimeOnceTheClockIsRight) {
    const auto cells = OpenCells();
    ASSERT_EQ(cells.size(), 6u);
    auto& chain = Save().onlineRewardsDatastage;
    const engine::Ticks right = clock->Now();
    // The gift was due 600 seconds before the right time and the clock goes back only 420, so it
    // is still 180 seconds overdue and can be claimed.
    chain.targetTime = right - engine::kTicksPerSecond * 600;
    clock->Set(right - engine::kTicksPerSecond * 420);
    Play(0.5);
    cells[0]->ButtonClaim();
    EXPECT_EQ(chain.curID, 2);
    // Counted from the latest time seen, not from the clock that was set back. From the latter the
    // target would be 300 - 420 = 120 seconds before the right time, and the second gift would be
    // open as soon as the clock was corrected.
    EXPECT_EQ(chain.targetTime, right + engine::kTicksPerSecond * 300);
    clock->Set(right + engine::kTicksPerSecond * 5);
    Play(1.5);
    cells[1]->ButtonClaim();
    EXPECT_EQ(chain.curID, 2) << "the second gift is not claimable seconds after the first";
}

TEST_F(OnlineRewards, TheChainRestartsOnTheFirstStartOfALaterDay) {
    game::OnlineRewardsDatastageBase gifts;
    gifts.datastage.push_back({1, 60.0f, {}});
    gifts.datastage.push_back({2, 300.0f, {}});
    struct Case {
        const char* what;
        engine::CivilTime start;
        bool restarts;
    };
    // The second case starts 14 hours after the stored time, so the change of date decides and not
    // a full 24 hours.
    for (const Case& c : {Case{"later the same day", {2026, 3, 14, 23, 0, 0}, false},
                          Case{"a minute after midnight", {2026, 3, 15, 0, 1, 0}, true}}) {
        game::OnlineRewardsDatastageSave save;
        save.curID = 2;
        save.dateTime = engine::TicksFromCivil({2026, 3, 14, 10, 0, 0});
        const engine::Ticks now = engine::TicksFromCivil(c.start);
        save.FinishLoadData(gifts, now);
        EXPECT_EQ(save.curID, c.restarts ? 1 : 2) << c.what;
        if (c.restarts) {
            // The new wait is the first gift's own 60 seconds, counted from this start.
            EXPECT_EQ(save.targetTime, now + 60 * engine::kTicksPerSecond) << c.what;
        }
    }
    // 25 hours and 5 seconds: the full day is dropped and 1 hour and 5 seconds remain.
    EXPECT_EQ(game::OnlineRewards::TimeOfDay(25 * 3600 * engine::kTicksPerSecond + 5 * engine::kTicksPerSecond), "01:00:05")
        << "hours wrap after 24";
}

class EndlessRewards : public FeaturesFixture {
protected:
    // Shows the endless page and opens its rewards panel as its Rewards button does; nullptr when
    // the page or the panel is missing.
    game::EndlessRewardsPanel* OpenRewards() {
        endless = home->Show<game::EndlessPage>();
        Play(0.5);
        if (endless == nullptr) return nullptr;
        endless->ButtonRewards();
        Play(0.3);
        // Finding the panel does not prove that it is open, so the tests check activeSelf
        // themselves.
        return endless->gameObject().GetComponentInChildren<game::EndlessRewardsPanel>(true);
    }

    game::EndlessPage* endless = nullptr;
};

TEST_F(EndlessRewards, ThePanelReopensOnTheRankTabAndShowsWhatTheEndlessPageGranted) {
    BootHome();
    auto* panel = OpenRewards();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->Title(), "RANK");
    EXPECT_TRUE(panel->rankPanel()->gameObject().activeSelf());
    EXPECT_FALSE(panel->roundPanel()->gameObject().activeSelf());
    EXPECT_EQ(panel->rankPanel()->listItems().size(), Hub().dataBase.endlessRankDatastage.datastage.size());
    EXPECT_EQ(panel->roundPanel()->listItems().size(), Hub().dataBase.endlessRoundsDatastage.datastage.size());

    panel->OnSelectTag(game::EnumDefine::IDEndlessRewards::Round);
    EXPECT_EQ(panel->Title(), "ROUND");
    EXPECT_TRUE(panel->roundPanel()->gameObject().activeSelf());
    panel->ButtonBack();
    // Back only hides the panel. The same object is shown again below and returns to the rank tab,
    // although Round was chosen last.
    EXPECT_FALSE(panel->gameObject().activeSelf());
    endless->ButtonRewards();
    EXPECT_EQ(panel->Title(), "RANK");

    // Rounds 5 and 10 reached: the page grants them and the panel marks them claimed.
    Save().endlessDatastage.rounds = 10;
    // Reaching a round is not enough: the mark follows the grant made below, not the round count.
    EXPECT_FALSE(panel->roundPanel()->listItems()[0]->ClaimedShown());
    game::EndlessPage::GrantRoundRewards(Save(), Hub().dataBase.endlessRoundsDatastage);
    panel->UpdateView();
    EXPECT_TRUE(panel->roundPanel()->listItems()[0]->ClaimedShown());
    EXPECT_TRUE(panel->roundPanel()->listItems()[1]->ClaimedShown());
    // The third reward is not reached at 10 rounds, so the grant must leave it open.
    EXPECT_FALSE(panel->roundPanel()->listItems()[2]->ClaimedShown());
}

TEST_F(EndlessRewards, LeavingTheEndlessPageClosesItsRewardsPanelAndItsBackHandler) {
    BootHome();
    game::TopPage* top = home->GetFrame<game::TopPage>();
    ASSERT_NE(top, nullptr);
    // Other handlers may already be registered, so the checks below compare with this count
    // instead of fixed totals.
    const int handlers = top->callsback().Count();
    auto* panel = OpenRewards();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(top->callsback().Count(), handlers + 2) << "the page's and the panel's";

    // Away through the bottom bar, as a player leaves, then back again.
    home->Show<game::HomePage>();
    endless->Hide();
    Play(1.0);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(top->callsback().Count(), handlers) << "no handler of the page is left behind";
    home->Show<game::EndlessPage>();
    Play(0.5);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "the page comes back without the panel";
    // One more than at the start is the page's own handler; a panel left open behind the page
    // would make it two.
    EXPECT_EQ(top->callsback().Count(), handlers + 1);
}

}  // namespace
