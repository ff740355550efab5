// Prices: what Buy does for each kind of price and each outcome, and the labels.
#include "DataHubFixture.h"

#include "game/data/shop/ChestDataBase.h"
#include "game/data/core/INoticeBoard.h"
#include "game/data/core/IRewardVideo.h"
#include "game/data/economy/PriceData.h"

#include <optional>

using namespace game;
using zx_saves::SentEvent;
using IDItem = EnumDefine::IDItem;

namespace {

// Answers synchronously: onClosed runs inside ShowRewardVideo, so Buy's callbacks have already
// fired when Buy returns and the cases can be checked without waiting.
class FakeAds : public IRewardVideo {
public:
    bool HasRewardVideo() const override { return ready; }
    void ShowRewardVideo(std::string_view placement, std::function<void(bool)> onClosed) override {
        placements.emplace_back(placement);
        onClosed(rewarded);
    }
    bool ready = true;
    bool rewarded = true;
    std::vector<std::string> placements;
};

class FakeNotices : public INoticeBoard {
public:
    // The three numbers are checked inside the fake, so a notice shown with another time or
    // position fails whatever case caused it; the text is kept for the case to compare.
    void ShowNotify(std::string_view text, NoticeType, float time, float minY, float distance) override {
        shown.emplace_back(text);
        EXPECT_FLOAT_EQ(time, 2.0f);
        EXPECT_FLOAT_EQ(minY, -100.0f);
        EXPECT_FLOAT_EQ(distance, 100.0f);
    }
    std::vector<std::string> shown;
};

// The fields up to inBattle are the situation before Buy, those from calls on are what it must
// leave behind. An empty video means that no videoAds event may be sent.
struct BuyCase {
    const char* name;
    PriceData price;
    bool isDiscount;
    int owned;        // of the price's item
    bool adsReady;
    bool adsRewarded;
    bool inBattle;
    // Letters are appended as the callbacks run, so the string pins their count as well: "nf" is
    // one onNotReaddy followed by one onFail.
    std::string calls;  // c: onComplete, f: onFail, n: onNotReaddy, in order
    // Video and event prices are held to this too: they start at 0 and must end at 0.
    int ownedAfter;
    std::vector<std::string> notices;
    std::optional<SentEvent> video;
};

}  // namespace

class Prices : public zx_saves::DataHubFixture {};

TEST_F(Prices, BuyOutcomes) {
    Start();
    FakeAds ads;
    FakeNotices notices;
    // The loop below changes ads and notices after they are registered and relies on Buy reaching
    // these same objects.
    world.services().Set<IRewardVideo>(ads);
    world.services().Set<INoticeBoard>(notices);
    // The battle is set up once for the whole table; the inBattle argument of Buy decides whether
    // an event reports it. Level index 1 comes out as level "2", while a purchase outside the
    // battle reports "Null" for level and mode.
    InBattle(EnumDefine::IDGameType::Boss, 1);
    const SentEvent finishInBattle{"videoAds", {{"adsType", "x2Rewards"}, {"status", "finish"}, {"level", "2"},
                                                {"location", "victoria"}, {"gameMode", "Boss"}}};
    const SentEvent interruptOutside{"videoAds", {{"adsType", "x2Rewards"}, {"status", "interupt"}, {"level", "Null"},
                                                  {"location", "victoria"}, {"gameMode", "Null"}}};
    // The discount is the part taken off: 100 coins at 0.3f cost 70 and leave 30. At 0.6f, 200 *
    // (1 - 0.6f) lands just under 80, because 0.6f is slightly above 0.6; cutting the fraction off
    // would charge 79 and leave 121, so the expected 120 pins the rounding. Without isDiscount the
    // same 0.3f price takes the full 100.
    const std::vector<BuyCase> cases = {
        {"enough coins", PriceData(IDItem::Coin, 100), false, 150, true, true, false, "c", 50, {}, std::nullopt},
        {"just enough gems", PriceData(IDItem::Gem, 50), false, 50, true, true, false, "c", 0, {}, std::nullopt},
        {"not enough gems", PriceData(IDItem::Gem, 50), false, 49, true, true, false, "f", 49, {}, std::nullopt},
        {"discounted", PriceData(IDItem::Coin, 100, 0.3f), true, 100, true, true, false, "c", 30, {}, std::nullopt},
        {"discount rounds to nearest", PriceData(IDItem::Coin, 200, 0.6f), true, 200, true, true, false, "c", 120, {},
         std::nullopt},
        {"discount not asked", PriceData(IDItem::Coin, 100, 0.3f), false, 100, true, true, false, "c", 0, {}, std::nullopt},
        {"video watched in a battle", PriceData(1, 0.0f), false, 0, true, true, true, "c", 0, {}, finishInBattle},
        {"video interrupted", PriceData(1, 0.0f), false, 0, true, false, false, "f", 0, {}, interruptOutside},
        {"no video ready", PriceData(1, 0.0f), false, 0, false, true, false, "nf", 0, {"Ads is not ready now."},
         std::nullopt},
        {"event", [] { PriceData p; p.type = PriceData::PriceType::Event; return p; }(), false, 0, true, true, false,
         "f", 0, {}, std::nullopt},
    };
    for (const BuyCase& c : cases) {
        // The cases share one hub and one pair of fakes, so whatever an earlier case left has to
        // be cleared before Buy runs.
        Owned(c.price.IdItem()).amount = c.owned;
        ads.ready = c.adsReady;
        ads.rewarded = c.adsRewarded;
        ads.placements.clear();
        notices.shown.clear();
        ClearSentEvents();
        std::string calls;
        // The callbacks go in the order onComplete, onFail, onNotReaddy; swapping two of them
        // would swap the letters.
        c.price.Buy([&] { calls += 'c'; }, [&] { calls += 'f'; }, [&] { calls += 'n'; }, c.isDiscount, "title",
                    "chestpage", c.inBattle);
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_EQ(Owned(c.price.IdItem()).Amount(), c.ownedAfter) << c.name;
        EXPECT_EQ(notices.shown, c.notices) << c.name;
        const std::vector<SentEvent> sent = SentEvents();
        // Other events in the sent list are passed over; only videoAds is judged here.
        std::vector<SentEvent> videos;
        for (const SentEvent& e : sent)
            if (e.name == "videoAds") videos.push_back(e);
        if (c.video) {
            // An assertion rather than an expectation, because the next line indexes the list.
            ASSERT_EQ(videos.size(), 1u) << c.name;
            EXPECT_EQ(videos[0], *c.video) << c.name;
            // The placement is the fixed text "Price", not the "title" or "chestpage" handed to
            // Buy.
            EXPECT_EQ(ads.placements, std::vector<std::string>{"Price"}) << c.name;
        } else {
            EXPECT_TRUE(videos.empty()) << c.name;
        }
    }
}

TEST_F(Prices, LabelsAndFailureTexts) {
    Start();
    // One gem short of the price; the failure text shows this owned amount against the price as
    // (49/50).
    Owned(IDItem::Gem).amount = 49;
    PriceData gems(IDItem::Gem, 50);
    EXPECT_EQ(gems.NotifyBuyFail(), "You not enough Void Gems (49/50)");
    EXPECT_EQ(gems.PriceLocalize(), "<sprite=\"icon_gem\" name=\"icon_gem\">50");
    // PriceLocalize ignores the discount and shows 25. PriceDiscount works out 12.5 and shows 13,
    // so a half goes up; rounding halves to the even number would give 12.
    PriceData coins(IDItem::Coin, 25, 0.5f);
    EXPECT_EQ(coins.PriceLocalize(), "<sprite=\"icon_coin\" name=\"icon_coin\">25");
    // The discounted label shows what the purchase charges: the nearest whole amount.
    EXPECT_EQ(coins.PriceDiscount(), "<sprite=\"icon_coin\" name=\"icon_coin\">13");
    EXPECT_EQ(PriceData(IDItem::Coin, 100, 0.3f).PriceDiscount(), "<sprite=\"icon_coin\" name=\"icon_coin\">70");
    EXPECT_EQ(PriceData(IDItem::Coin, 200, 0.6f).PriceDiscount(), "<sprite=\"icon_coin\" name=\"icon_coin\">80");
    EXPECT_EQ(PriceData(IDItem::Gem, 7, 0.5f).PriceDiscount(), "<sprite=\"icon_gem\" name=\"icon_gem\">4");
    // A number instead of an item as the first argument makes this a video price, whose labels are
    // words without an icon or amount.
    PriceData video(1, 0.0f);
    EXPECT_EQ(video.PriceLocalize(), "WATCH ADS");
    EXPECT_EQ(video.PriceDiscount(), "FREE");
    EXPECT_EQ(video.NotifyBuyFail(), "Your Need Complete Process");
    PriceData event;
    event.type = PriceData::PriceType::Event;
    EXPECT_EQ(event.PriceLocalize(), "EVENT");
    EXPECT_EQ(event.NotifyBuyFail(), "You Need Complete Event");
}

TEST_F(Prices, LabelsOfTheShippedChests) {
    Start();
    struct Label {
        IDItem chest;
        std::string full;
        std::string discounted;
    };
    // The coin and gem chests have the same text twice, so giving one of them a discount in the
    // shipped data fails this test.
    const Label labels[] = {
        {IDItem::Chest_1, "WATCH ADS", "FREE"},
        {IDItem::Chest_2, "<sprite=\"icon_coin\" name=\"icon_coin\">2500", "<sprite=\"icon_coin\" name=\"icon_coin\">2500"},
        {IDItem::Chest_3, "<sprite=\"icon_gem\" name=\"icon_gem\">120", "<sprite=\"icon_gem\" name=\"icon_gem\">120"},
        {IDItem::Chest_Ultimate, "<sprite=\"icon_gem\" name=\"icon_gem\">450",
         "<sprite=\"icon_gem\" name=\"icon_gem\">450"},
    };
    for (const Label& l : labels) {
        const auto* chest = ManagerData::Instance()->dataBase.GetItemData<ChestDataBase>(l.chest);
        ASSERT_NE(chest, nullptr) << EnumNames::Text(l.chest);
        EXPECT_EQ(chest->Price().PriceLocalize(), l.full) << EnumNames::Text(l.chest);
        EXPECT_EQ(chest->Price().PriceDiscount(), l.discounted) << EnumNames::Text(l.chest);
    }
}
