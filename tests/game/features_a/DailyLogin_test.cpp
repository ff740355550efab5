// The daily login popup: when a day is due, which cell it highlights, the plain and the doubled
// claim with what each claim also does, and a video that cannot be shown.
#include "FeaturesFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/features/DailyLoginData.h"
#include "game/data/saves/SmallsData.h"
#include "game/features/daily/DailyRewardPage.h"
#include "game/framework/events/EventDispatcher.h"

using namespace zxfeatures;

namespace {

class DailyLogin : public FeaturesFixture {
protected:
    // Boots with the login record {curDay, curTime} at the given clock.
    void BootWith(int curDay, engine::Ticks curTime) {
        prefs.SetString(game::DailyLoginInfo::kKey, nlohmann::json{{"curDay", curDay}, {"curTime", curTime}}.dump());
        BootHome(nlohmann::json::object(), false);
    }
    game::DailyRewardPage* Page() {
        auto* page = home->Show<game::DailyRewardPage>();
        Play(0.5);
        return page;
    }
    static engine::Ticks At(int day, int hour) { return engine::TicksFromCivil({2026, 3, day, hour, 0, 0}); }
    // The sprite a button of the page shows now.
    static std::string ButtonLook(game::DailyRewardPage& page, const char* path) {
        engine::Transform* button = page.transform().Find(path);
        const engine::Image* image = button != nullptr ? button->gameObject().GetComponent<engine::Image>() : nullptr;
        return image != nullptr ? image->spriteName() : std::string("(no button at ") + path + ")";
    }
};

TEST_F(DailyLogin, ADayIsDue24HoursAfterTheLastClaimAndTheLoginStartsOverAfterItsLastDay) {
    struct Case {
        const char* what;
        int curDay;
        engine::Ticks curTime, now;
        int due;       // the highlighted cell, -1 none
        int claimed;   // cells shown claimed
    };
    const Case cases[] = {
        {"a fresh record", 0, 0, At(14, 10), 0, 0},
        {"claimed at 23:00, opened at 08:00", 3, At(13, 23), At(14, 8), -1, 3},
        {"three days missed", 3, At(10, 9), At(14, 10), 3, 3},
        {"the clock set back", 5, At(14, 9), At(12, 9), -1, 5},
        {"day 29 shows day 1", 28, At(12, 9), At(14, 10), 0, 0},
    };
    BootHome();
    game::DailyRewardPage* page = Page();
    ASSERT_NE(page, nullptr);
    const auto cells = page->listItem();
    ASSERT_EQ(cells.size(), 28u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hub().dailyRewardInfor.curDay = c.curDay;
        Hub().dailyRewardInfor.curTime = c.curTime;
        clock->Set(c.now);
        page->UpdateView();
        EXPECT_EQ(page->DueIndex(), c.due);
        EXPECT_EQ(page->Active(), c.due >= 0);
        int claimed = 0;
        for (const auto* cell : cells) claimed += cell->Claimed() ? 1 : 0;
        EXPECT_EQ(claimed, c.claimed);
        for (const auto* cell : cells) EXPECT_EQ(cell->Selected(), cell->dayIndex() == c.due) << cell->dayIndex();
        // The claim buttons look live only while a day is due: green and yellow, else grey.
        const game::SmallsData& smalls = Hub().smallsData;
        EXPECT_EQ(ButtonLook(*page, "Panel/BtnClaim"), c.due >= 0 ? smalls.sprButtonGreen : smalls.sprButtonNocor);
        EXPECT_EQ(ButtonLook(*page, "Panel/BtnClaimX2"), c.due >= 0 ? smalls.sprButtonYellow : smalls.sprButtonNocor);
    }
}

TEST_F(DailyLogin, ADoubledClaimGivesTwiceTheDayAndEveryClaimAddsASpinACheckInAndChannelOne) {
    UseAds("fill");
    BootWith(0, 0);
    Play(3.0);  // the rewarded unit's first request goes out 2 s into the home scene
    game::DailyRewardPage* page = home->GetFrame<game::DailyRewardPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Showed()) << "the start-up queue offers the due day";
    const int coins = Owned(IDItem::Coin);
    const int spins = Save().luckyWheelData.amountLuckyWheel;
    const int checkIn = game::FindEntry(Save().missionsData.datastage, 4)->quests[0].process;
    auto channel = CountChannel(game::DailyLogin::kDailyRewardChannel);

    page->ButtonClaimX2();
    Play(3.0);
    EXPECT_EQ(Owned(IDItem::Coin), coins + 400);
    EXPECT_EQ(page->listItem()[0]->dataBase()->rewards.AmountFirstItem(), 200) << "the table stays as authored";
    EXPECT_EQ(Hub().dailyRewardInfor.curDay, 1);
    EXPECT_EQ(Save().luckyWheelData.amountLuckyWheel, spins + 1);
    EXPECT_EQ(game::FindEntry(Save().missionsData.datastage, 4)->quests[0].process, checkIn + 1);
    EXPECT_EQ(*channel, 1);
    EXPECT_FALSE(page->Showed());

    // Nothing is due now: neither button claims or starts a video.
    page = Page();
    page->ButtonClaim();
    page->ButtonClaimX2();
    Play(2.0);
    EXPECT_EQ(Owned(IDItem::Coin), coins + 400);
    EXPECT_EQ(*channel, 1);

    clock->AdvanceDays(1);
    page->ButtonClaim();
    EXPECT_EQ(Hub().dailyRewardInfor.curDay, 2);
    EXPECT_EQ(Save().luckyWheelData.amountLuckyWheel, spins + 2);
    EXPECT_EQ(*channel, 2);
}

// The clock set back a day for the claim and put right seconds later: the next day is still a
// whole day away.
TEST_F(DailyLogin, ADayClaimedWithTheClockSetBackIsNotDueAgainWhenTheClockIsPutRight) {
    BootWith(3, At(10, 9));
    const engine::Ticks right = clock->Now();
    clock->Set(right - engine::kTicksPerDay);
    game::DailyRewardPage* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->DueIndex(), 3);
    page->ButtonClaim();
    EXPECT_EQ(Hub().dailyRewardInfor.curDay, 4);
    clock->Set(right + engine::kTicksPerSecond * 5);
    EXPECT_EQ(page->DueIndex(), -1);
    clock->Set(right + engine::kTicksPerDay);
    EXPECT_EQ(page->DueIndex(), 4);
}

TEST_F(DailyLogin, TheDueDaysRedDotSitsOnTheClaimButton) {
    BootWith(0, 0);
    game::DailyRewardPage* page = Page();
    auto worldRect = [&](const char* path) {
        engine::Transform* node = page->transform().Find(path);
        auto* rect = node != nullptr ? node->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        EXPECT_NE(rect, nullptr) << path;
        return rect != nullptr ? rect->WorldRect() : engine::Rect{};
    };
    const engine::Rect dot = worldRect("Panel/Dot");
    const engine::Rect claim = worldRect("Panel/BtnClaim");
    // The dot's middle lies on the button's top-right corner region, not in the empty panel above it.
    const float midX = dot.x + dot.width / 2, midY = dot.y + dot.height / 2;
    EXPECT_GE(midX, claim.x + claim.width / 2);
    EXPECT_LE(midX, claim.x + claim.width + dot.width / 2);
    EXPECT_GE(midY, claim.y + claim.height - dot.height) << "the dot floats below the button's top";
    EXPECT_LE(midY, claim.y + claim.height + dot.height / 2) << "the dot floats above the button";
}

TEST_F(DailyLogin, WithoutAVideoOnlyTheNoticeShows) {
    UseAds("nofill");
    BootWith(0, 0);
    game::DailyRewardPage* page = home->GetFrame<game::DailyRewardPage>();
    ASSERT_TRUE(page->Showed());
    const int coins = Owned(IDItem::Coin);
    page->ButtonClaimX2();
    Play(1.0);
    EXPECT_EQ(Notice(), game::PriceData::kNotReadyNotice);
    EXPECT_EQ(OpenDialog(), nullptr) << "no \"Failed\" dialog after the notice";
    EXPECT_EQ(Owned(IDItem::Coin), coins);
    EXPECT_EQ(Hub().dailyRewardInfor.curDay, 0);
    EXPECT_TRUE(page->Showed());
}

}  // namespace
