// The chest page, the lucky wheel, the spin packs and the single spin as the player reaches
// them: the home scene booted past the first battle on a manual clock, a stand-in for the ads
// that fills, has nothing or is stopped, and the game's seeded random source.
#include "integration/StartupFixture.h"
#include "support/StandInAds.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/shop/ChestDataBase.h"
#include "game/services/ads/IRewardVideo.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/core/StructDefine.h"
#include "game/features/chests/ChestItem.h"
#include "game/features/chests/ChestPage.h"
#include "game/features/chests/ChestPanels.h"
#include "game/features/chests/ChestRules.h"
#include "game/features/livekit/GameRandom.h"
#include "game/features/spinpacks/SpinPage.h"
#include "game/features/wheels/LuckyWheelPage.h"
#include "game/features/wheels/SpinSinglePage.h"
#include "game/features/wheels/WheelRules.h"
#include "game/framework/widgets/ButtonCountdown.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/widgets/TextNotify.h"
#include "game/match/screens/ConfirmPage.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/match/screens/UIIngameManager.h"

#include <string>
#include <vector>

using namespace zxtest;
using IDItem = game::EnumDefine::IDItem;
using QuestType = game::EnumDefine::QuestType;

namespace {

// Ticks in one second; the clock and the saved target times are in ticks, so a wait of five
// minutes is 300 * kSecond.
constexpr engine::Ticks kSecond = engine::kTicksPerSecond;

using FakeAds = zxtest::StandInAds;

// Boots the home scene and records what the features announce. The listeners are added at the end
// of BootHome, so `quests`, `opened` and the two channel counters start empty and hold nothing
// from start-up.
class FeaturesTest : public StartupFixture {
protected:
    void BootHome(int tutorial = 100, int levelUnlock = 6) {
        game::HomePage::ResetStartupQueue();
        // A fixed seed makes chest rolls and wheel results repeat from run to run. Tests still
        // check ranges or read the result back instead of naming a rolled value.
        game::GameHelper::SeedRandom(7);
        clock->Set(engine::TicksFromCivil({2026, 3, 14, 10, 0, 0}));
        prefs.SetString(game::ItemsDatastageSave::kKey,
                        R"({"tutorialDatastage": {"curTutorial": )" + std::to_string(tutorial) + "}}");
        prefs.SetString(game::PlayerInfo::kKey, R"({"levelUnlock": )" + std::to_string(levelUnlock) + "}");
        world.services().Set<engine::AssetDatabase>(assets);  // the skeletons load through it
        world.scenes().LoadScene(0);
        Seconds(3.0);
        ASSERT_EQ(ActiveScene(), 1);
        home = game::UIHomeManager::Current();
        ASSERT_NE(home, nullptr);
        world.services().Set<game::IRewardVideo>(ads);
        auto* bus = game::EventDispatcher::Instance();
        bus->AddListener<game::StructDefine::QuestUpdateValue>([this](const game::StructDefine::QuestUpdateValue& q) {
            // Other quest types are ignored, which lets tests compare the whole list exactly.
            if (q.questType == QuestType::OpenChest1 || q.questType == QuestType::OpenChest2 || q.questType == QuestType::OpenModuleChest)
                quests.push_back(q.questType);
        });
        bus->AddListener<game::StructDefine::OpenChest>([this](const game::StructDefine::OpenChest& o) { opened.push_back(o.iD); });
        bus->AddListener(game::ChestItem::kChannel, [this] { ++channel5; });
        bus->AddListener(game::LuckyWheelPage::kChannel, [this] { ++channel4; });
    }
    void TearDown() override {
        game::HomePage::ResetStartupQueue();
        StartupFixture::TearDown();
    }

    game::ItemsDatastageSave& Save() { return *game::ManagerData::Instance()->dataSave; }
    int Owned(IDItem id) { return Save().GetItemData(id)->amount; }
    void SetOwned(IDItem id, int amount) { Save().GetItemData(id)->amount = amount; }
    game::ChestDataSave& Chest(IDItem id) { return *Save().GetItemData<game::ChestDataSave>(id); }
    std::string Notice() {
        auto* notice = world.FindObjectOfType<game::TextNotify>(true);
        return notice != nullptr && notice->txtNotify() != nullptr ? notice->txtNotify()->text() : std::string();
    }
    std::string Text(engine::Text* text) { return text != nullptr ? text->text() : std::string(); }
    // Null unless a confirm page is active on top, so a null result is how tests state that no
    // dialog opened.
    game::ConfirmPage* Dialog() { return game::HUDPopup::Instance()->GetFrameActiveOnTop<game::ConfirmPage>(); }
    game::ChestPage* OpenChests() {
        auto* page = home->Show<game::ChestPage>();
        Seconds(0.5);
        return page;
    }
    game::UIHomeManager* home = nullptr;
    // Fills unless a test chooses another mode; the three-video pack relies on that. `shown` lets
    // tests prove that a refused press started no video.
    FakeAds ads;
    std::vector<QuestType> quests;
    std::vector<IDItem> opened;
    int channel5 = 0;
    int channel4 = 0;
};

// ---------------------------------------------------------------- chests

TEST_F(FeaturesTest, ACardCountsDownInTimeOfDayAndRefusesAnUnownedChestWithTheTimeLeft) {
    BootHome();
    const engine::Ticks now = clock->Now();
    // 25 hours and 30 seconds is longer than a day, which separates the two formats: the card
    // drops the day and shows 01: 00: 30, while the notice keeps it and shows 1.01:00:30.
    Chest(IDItem::Chest_2).SetTargetTimeReset(now + 25 * 3600 * kSecond + 30 * kSecond);
    SetOwned(IDItem::Chest_2, 0);
    auto* page = OpenChests();
    game::ChestItem* card = page->Card(IDItem::Chest_2);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Text(card->txtTimeReset()), "RESET IN 01: 00: 30");
    EXPECT_FALSE(card->NotiShown()) << "no dot while the countdown runs";
    EXPECT_TRUE(card->CountdownRunning());

    card->ButtonSelect();
    EXPECT_EQ(Notice(), "TIME RESET 1.01:00:30");
    EXPECT_FALSE(page->containsChest()->gameObject().activeSelf());

    SetOwned(IDItem::Chest_2, 3);
    // SetOwned changes the save alone, so the card has to be refreshed by hand. The text then
    // reads owned/needed, 3/1.
    card->UpdateView();
    EXPECT_EQ(card->PriceText(), "3/1");
    EXPECT_TRUE(card->CountdownRunning()) << "a refresh replaces its countdown, it does not stack one";
    card->ButtonSelect();
    Seconds(0.5);
    EXPECT_TRUE(page->containsChest()->gameObject().activeSelf()) << "an owned chest opens during the countdown";
    EXPECT_EQ(page->containsChest()->BuyText(), "3/1");

    // The countdown ends on the real clock: the card turns idle and tells the badge.
    const int before = channel5;
    // 26 hours is past the target of 25 hours and 30 seconds; the seconds played next let the card
    // notice.
    clock->Set(now + 26 * 3600 * kSecond);
    Seconds(1.5);
    EXPECT_EQ(Text(card->txtTimeReset()), "");
    EXPECT_FALSE(card->CountdownRunning());
    // Exactly one more: a second countdown left running by the refresh above would announce the
    // end twice.
    EXPECT_EQ(channel5, before + 1);
}

TEST_F(FeaturesTest, OpeningAnOwnedChestSpendsItSendsItsQuestsAndRestartsTheCountdown) {
    BootHome();
    SetOwned(IDItem::Chest_1, 1);
    auto* page = OpenChests();
    // Kept from before the opening, so the countdown checks below read the card the page already
    // shows.
    game::ChestItem* card = page->Card(IDItem::Chest_1);
    page->OnSelectItem(IDItem::Chest_1);
    Seconds(0.5);
    EXPECT_TRUE(page->containsChest()->NotiShown());
    const int coins = Owned(IDItem::Coin);
    page->containsChest()->ButtonBuy();
    // Both quests go out during the press, in this order, one for this chest and one for module
    // chests in general. The chest itself is spent later, once the panel has hidden.
    EXPECT_EQ(quests, (std::vector<QuestType>{QuestType::OpenChest1, QuestType::OpenModuleChest}));
    EXPECT_EQ(opened, std::vector<IDItem>{IDItem::Chest_1});
    Seconds(0.5);  // the contents panel hides, then the opening starts
    EXPECT_EQ(Owned(IDItem::Chest_1), 0);
    EXPECT_EQ(Chest(IDItem::Chest_1).AmountOpened(), 1);
    EXPECT_TRUE(card->CountingDown()) << "an owned chest restarts the 1800 s countdown too";
    EXPECT_EQ(Text(card->txtTimeReset()), "RESET IN 00: 30: 00");

    // Granted as rolled: a save taken now, before the reveal, holds the coins.
    game::OpenChestPanel* open = page->openChestPanel();
    // An ASSERT, since the first reward is indexed right after it.
    ASSERT_EQ(open->rewardsRecive().Datastage().size(), 3u) << "one reward per slot";
    const game::RewardData& coin = open->rewardsRecive().Datastage()[0];
    EXPECT_EQ(coin.idItem, IDItem::Coin);
    // The roll may give 200 to 400 coins: the lower end is included and 401 is not. After a roll
    // amountMin holds the amount granted, which the next check on the coins relies on.
    EXPECT_GE(coin.amountMin, 200);
    EXPECT_LT(coin.amountMin, 401);
    EXPECT_EQ(Owned(IDItem::Coin), coins + coin.amountMin);
    // The panel becomes ready only after the reveal has played, though the coins are already in
    // the save.
    EXPECT_FALSE(open->Ready());
    Seconds(3.0);
    EXPECT_TRUE(open->Ready());
    EXPECT_FALSE(open->OpenAgainShown()) << "none owned";
    EXPECT_FALSE(open->BuyAgainShown());
    open->ButtonClaim();
    EXPECT_EQ(Owned(IDItem::Coin), coins + coin.amountMin) << "claim shows, it does not grant again";
}

TEST_F(FeaturesTest, OpeningAgainGrantsOnlyItsOwnRollAndLeavingMidwayLosesNothing) {
    BootHome();
    // Two chests: the first opening leaves one, which is what makes "open again" appear.
    SetOwned(IDItem::Chest_2, 2);
    auto* page = OpenChests();
    page->OnSelectItem(IDItem::Chest_2);
    Seconds(0.5);
    const int coins = Owned(IDItem::Coin);
    page->containsChest()->ButtonBuy();
    Seconds(3.5);
    game::OpenChestPanel* open = page->openChestPanel();
    // Copied now, because opening again replaces the list it is read from.
    const int first = open->rewardsRecive().Datastage()[0].amountMin;
    ASSERT_TRUE(open->OpenAgainShown());
    quests.clear();
    open->ButtonOpenAgain();
    const int second = open->rewardsRecive().Datastage()[0].amountMin;
    // Each roll is counted once. If the second opening still carried the first roll's rewards, the
    // total would hold `first` twice.
    EXPECT_EQ(Owned(IDItem::Coin), coins + first + second);
    EXPECT_EQ(Owned(IDItem::Chest_2), 0);
    EXPECT_TRUE(quests.empty()) << "opening again sends no quest";
    // Opening again spends a chest but leaves the opening count at 1, unlike the purchase from the
    // contents panel.
    EXPECT_EQ(Chest(IDItem::Chest_2).AmountOpened(), 1);

    // The page shows again in the middle of the reveal: the cover lifts, the coins stay.
    home->Show<game::ChestPage>();
    Seconds(0.5);
    // Leaving in mid-reveal has to close the panel and release the input lock as well; otherwise
    // the page would be back but covered.
    EXPECT_FALSE(open->gameObject().activeSelf());
    EXPECT_FALSE(game::HUDPopup::Instance()->goLockBehavior()->activeSelf());
    EXPECT_EQ(Owned(IDItem::Coin), coins + first + second);
}

TEST_F(FeaturesTest, TheFirstOpeningTurnsAFirstShipDebrisIntoTheFirstShipsOrDronesDebris) {
    BootHome();
    const game::ItemsDatastageBase& catalogue = game::ManagerData::Instance()->dataBase;
    game::ChestDataBase chest;
    // The second slot holds a gem so that the test can show the replacement stops at the first
    // reward.
    auto oneSlot = [&](IDItem item) {
        chest.rewardsChange.slots = {{{game::RewardData(item, 7)}}, {{game::RewardData(IDItem::Gem, 1)}}};
    };
    // Returns the lowest value allowed, which picks the first reward of a slot and makes the roll
    // predictable.
    auto draw = [](int lo, int) { return lo; };
    // The replacement applies at an opening count of exactly 1. Ship debris 05 becomes 01 and
    // drone debris 04 becomes 01; at counts 0 and 2 the ship debris stays 05, and a coin is left
    // alone even at 1.
    const struct {
        IDItem rolled;
        int amountOpened;
        IDItem granted;
    } cases[] = {{IDItem::Ship_Debris_05, 1, IDItem::Ship_Debris_01}, {IDItem::Drone_Debris_04, 1, IDItem::Drone_Debris_01},
                 {IDItem::Ship_Debris_05, 2, IDItem::Ship_Debris_05}, {IDItem::Ship_Debris_05, 0, IDItem::Ship_Debris_05},
                 {IDItem::Coin, 1, IDItem::Coin}};
    for (const auto& c : cases) {
        oneSlot(c.rolled);
        const game::RewardsData rolled = game::ChestRules::Roll(chest, c.amountOpened, draw, catalogue);
        ASSERT_EQ(rolled.Datastage().size(), 2u);
        EXPECT_EQ(rolled.Datastage()[0].idItem, c.granted) << "opened " << c.amountOpened;
        // The item changes but the rolled amount stays.
        EXPECT_EQ(rolled.Datastage()[0].amountMin, 7);
        EXPECT_EQ(rolled.Datastage()[1].idItem, IDItem::Gem) << "only the first reward is replaced";
    }
    // A slot of two rewards: draws 0..999 pick the first, 1000..1999 the second.
    chest.rewardsChange.slots = {{{game::RewardData(IDItem::Coin, 1), game::RewardData(IDItem::Gem, 2)}}};
    for (int r : {0, 999, 1000, 1999}) {
        // An opening count of 5 keeps the first-opening replacement out of these draws.
        const auto rolled = game::ChestRules::Roll(chest, 5, [r](int, int) { return r; }, catalogue);
        EXPECT_EQ(rolled.Datastage()[0].idItem, r < 1000 ? IDItem::Coin : IDItem::Gem) << r;
    }
    // A draw over the whole range reaches both ends: the first band and the last.
    for (const bool top : {false, true}) {
        // The upper bound is exclusive, so hi - 1 is the highest legal draw. With two rewards that
        // is 1999, which must still fall on the gem.
        const auto rolled = game::ChestRules::Roll(chest, 5, [top](int lo, int hi) { return top ? hi - 1 : lo; }, catalogue);
        EXPECT_EQ(rolled.Datastage()[0].idItem, top ? IDItem::Gem : IDItem::Coin) << top;
    }
    // What a chest can give: each item and reward type once.
    chest.rewardsChange.slots = {{{game::RewardData(IDItem::Coin, 1), game::RewardData(IDItem::Gem, 2)}},
                                 {{game::RewardData(IDItem::Coin, 5), game::RewardData(IDItem::Coin, 5, game::EnumDefine::RewardType::Magic, 9)}}};
    // Four entries give three: the two plain coin entries merge although their amounts are 1 and
    // 5, the gem stays, and the coin of type Magic counts as a reward of its own.
    EXPECT_EQ(game::ChestRules::Possible(chest).Datastage().size(), 3u);
}

TEST_F(FeaturesTest, AVideoChestWithNoVideoShowsOnlyTheNoticeAndAStoppedOneTheFailDialog) {
    BootHome();
    // With none owned, the buy button goes to the video instead of spending a chest.
    SetOwned(IDItem::Chest_1, 0);
    auto* page = OpenChests();
    page->OnSelectItem(IDItem::Chest_1);
    Seconds(0.5);
    ads.mode = FakeAds::Mode::NoFill;
    page->containsChest()->ButtonBuy();
    Seconds(0.5);
    EXPECT_EQ(Notice(), "Ads is not ready now.");
    EXPECT_EQ(Dialog(), nullptr) << "no dialog after the notice";
    EXPECT_TRUE(opened.empty());

    ads.mode = FakeAds::Mode::Stop;
    // The contents panel is still usable after the unfilled request, so the same button can be
    // pressed again.
    page->containsChest()->ButtonBuy();
    Seconds(0.5);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->Title(), "Fail");
    EXPECT_EQ(Dialog()->Content(), "Your Need Complete Process");
    EXPECT_FALSE(Dialog()->NoShown());
    EXPECT_TRUE(opened.empty());
    // A stopped video must not count as an opening, or the player's real first opening would lose
    // its debris replacement.
    EXPECT_EQ(Chest(IDItem::Chest_1).AmountOpened(), 0);
}

TEST_F(FeaturesTest, RoutingCodeFourOpensTheTutorialChestsCard) {
    BootHome(3, 6);  // OpenChest_2 is due
    // With all pages hidden first, the route itself has to bring up the chest page and its
    // contents panel.
    home->HideAll();
    Seconds(0.5);
    home->OpenRoute(4);
    Seconds(0.5);
    auto* page = home->GetFrame<game::ChestPage>();
    ASSERT_TRUE(page->Showed());
    ASSERT_TRUE(page->containsChest()->gameObject().activeSelf());
    ASSERT_NE(page->containsChest()->chestItem(), nullptr);
    EXPECT_EQ(page->containsChest()->chestItem()->DataBase()->id, IDItem::Chest_2);
    // The test sets no amount for this chest; one owned of one needed means the tutorial's chest
    // can be opened at once.
    EXPECT_EQ(page->containsChest()->BuyText(), "1/1");
}

// ---------------------------------------------------------------- lucky wheel

TEST_F(FeaturesTest, TheWheelPaysItsSlotAsItStartsAndRestsOnItUnderThePointer) {
    BootHome();
    auto* wheel = home->Show<game::LuckyWheelPage>();
    Seconds(0.5);
    ASSERT_EQ(wheel->listItem().size(), 10u);
    // No spins are owned yet, so this press must be refused without starting the wheel.
    wheel->ButtonSpin();
    EXPECT_EQ(Notice(), "YOU HAVE RUN OUT OF THE AMOUNT OF SPINNING TIMES");
    EXPECT_FALSE(wheel->isSpinning());

    game::LuckyWheelDataSave& save = Save().luckyWheelData;
    save.AddAmountLuckyWheel(2);
    wheel->UpdateView();
    EXPECT_TRUE(wheel->SpinDot());
    const int coins = Owned(IDItem::Coin);
    const int gems = Owned(IDItem::Gem);
    wheel->ButtonSpin();
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_EQ(save.AmountLuckyWheel(), 1);
    const game::RewardData paid = wheel->spinner().lastRewards().RewardFirstItem();
    // The slot is random and may pay something other than coins or gems. The two balances are
    // therefore added together: they rise by the paid amount if it was either of them, and
    // otherwise must not move.
    EXPECT_EQ(Owned(IDItem::Coin) + Owned(IDItem::Gem), coins + gems + (paid.idItem == IDItem::Coin || paid.idItem == IDItem::Gem ? paid.amountMin : 0))
        << "granted when the spin starts";
    // A press during the spin gets a notice and leaves the second spin unspent.
    wheel->ButtonSpin();
    EXPECT_EQ(Notice(), "LUCKY WHEEL RUNNING");
    EXPECT_EQ(save.AmountLuckyWheel(), 1);
    Seconds(7.6);
    EXPECT_FALSE(wheel->isSpinning());
    // Ten slots of 36 degrees each, so slot 3 rests at 108. Normalized takes out the full turns
    // made during the spin before the angles are compared.
    EXPECT_NEAR(game::WheelRules::Normalized(wheel->spin()->localRotation()), 36.0f * static_cast<float>(wheel->spinner().lastIndex()), 0.01f);
    EXPECT_FALSE(game::HUDPopup::Instance()->goLockBehavior()->activeSelf());
}

// The two red dots are the objects the page's template names ("BtnSpin/Noti", "BtnAds/Noti"),
// shown and hidden with the state the page reports.
TEST_F(FeaturesTest, TheWheelsRedDotsAreTheTemplatesObjectsAndFollowTheirState) {
    BootHome();
    auto* wheel = home->Show<game::LuckyWheelPage>();
    Seconds(0.5);
    auto shown = [&](std::string_view path) {
        engine::Transform* dot = wheel->gameObject().transform().Find(path);
        EXPECT_NE(dot, nullptr) << path;
        // A lambda that returns a value cannot use ASSERT, so the null check is repeated in the
        // return.
        return dot != nullptr && dot->gameObject().activeSelf();
    };
    EXPECT_TRUE(wheel->AdsDot()) << "the video spin is ready at the start";
    EXPECT_TRUE(shown("BtnAds/Noti"));
    for (const int spins : {0, 1}) {
        SCOPED_TRACE(spins);
        // Adds the difference to the current count, which makes it exactly `spins`: 0 in the first
        // pass, 1 in the second.
        Save().luckyWheelData.AddAmountLuckyWheel(spins - Save().luckyWheelData.AmountLuckyWheel());
        wheel->UpdateView();
        EXPECT_EQ(wheel->SpinDot(), spins > 0);
        EXPECT_EQ(shown("BtnSpin/Noti"), spins > 0);
    }
}

// A video spin taken with the clock set back: the next one waits five minutes of the right clock.
TEST_F(FeaturesTest, AVideoSpinTakenWithTheClockSetBackWaitsFromTheRightTime) {
    BootHome();
    auto* wheel = home->Show<game::LuckyWheelPage>();
    Seconds(0.5);
    const engine::Ticks right = clock->Now();
    // A wait of 300 seconds counted from this earlier clock would end exactly at the right time,
    // so the check one second later would find a video spin ready. It must be counted from the
    // latest time seen, which puts the end at right + 300.
    clock->Set(right - 300 * kSecond);
    Seconds(0.5);
    ads.mode = FakeAds::Mode::Fill;
    wheel->ButtonSpinAds();
    EXPECT_EQ(Save().luckyWheelData.AmountLuckyWheel(), 1);
    clock->Set(right + kSecond);
    EXPECT_FALSE(game::LuckyWheelPage::VideoSpinAvailable());
    clock->Set(right + 300 * kSecond);
    EXPECT_TRUE(game::LuckyWheelPage::VideoSpinAvailable());
}

TEST_F(FeaturesTest, AVideoSpinWaitsFiveMinutesAndTellsTheBadgesWhenItIsBack) {
    BootHome();
    auto* wheel = home->Show<game::LuckyWheelPage>();
    Seconds(0.5);
    EXPECT_TRUE(wheel->AdsDot());
    ads.mode = FakeAds::Mode::NoFill;
    wheel->ButtonSpinAds();
    EXPECT_EQ(Notice(), "Ads is not ready now.");
    EXPECT_EQ(Dialog(), nullptr);
    // No video means no spin, and no wait either: the filled attempt right below goes through at
    // once.
    EXPECT_EQ(Save().luckyWheelData.AmountLuckyWheel(), 0);

    ads.mode = FakeAds::Mode::Fill;
    wheel->ButtonSpinAds();
    EXPECT_EQ(Save().luckyWheelData.AmountLuckyWheel(), 1);
    // Taking the video spin tells the badges once; they are told again when the wait ends.
    EXPECT_EQ(channel4, 1);
    EXPECT_FALSE(game::LuckyWheelPage::VideoSpinAvailable());
    clock->Set(clock->Now() + kSecond);
    // Playing frames does not move the manual clock, so the text shows 300 - 1 = 299 seconds, 04:
    // 59, however long the test plays.
    Seconds(1.1);
    EXPECT_EQ(Text(wheel->btnAds()->txtTime()), "Next Video In <size=120%>00: 04: 59</size>");
    wheel->ButtonSpinAds();
    // One in total: the unfilled attempt earlier did not count as shown.
    EXPECT_EQ(ads.shown, 1) << "no second video while the wait runs";

    // 299 seconds were left, so 300 more end the wait.
    clock->Set(clock->Now() + 300 * kSecond);
    Seconds(1.1);
    EXPECT_TRUE(game::LuckyWheelPage::VideoSpinAvailable());
    EXPECT_EQ(Text(wheel->btnAds()->txtTime()), "");
    EXPECT_EQ(channel4, 2);

    ads.mode = FakeAds::Mode::Stop;
    wheel->ButtonSpinAds();
    Seconds(0.5);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->Title(), "FAILED");
    // The stopped video adds no spin to the one earned before.
    EXPECT_EQ(Save().luckyWheelData.AmountLuckyWheel(), 1);
}

// ---------------------------------------------------------------- spin packs

TEST_F(FeaturesTest, AThreeVideoPackFillsItsBarGrantsOnTheThirdAndStopsAtTheDailyLimit) {
    BootHome();
    auto* page = home->Show<game::SpinPage>();
    Seconds(0.5);
    const auto cards = page->Items();
    ASSERT_EQ(cards.size(), 4u);
    game::SpinItem* pack = cards[2];  // 3 videos: 30 gems and 10 ship debris
    // The checks below are built on a price of three videos, so the test ends here if the
    // configured pack differs.
    ASSERT_EQ(pack->DataBase()->Price().Amount(), 3);
    EXPECT_EQ(pack->processPanel()->Text(), " 0/3");
    const int gems = Owned(IDItem::Gem);
    // The third video completes the pack, and the bar returns to 0 in the same press, so " 3/3" is
    // never seen.
    const char* bars[] = {" 1/3", " 2/3", " 0/3"};
    for (const char* bar : bars) {
        pack->ButtonSelect();
        EXPECT_EQ(pack->processPanel()->Text(), bar);
    }
    EXPECT_EQ(Owned(IDItem::Gem), gems + 30) << "granted once, on the third video";
    // Videos four and five reach the daily limit of five and start a second round of the bar,
    // which stays at " 2/3" because the sixth press is refused before a video is shown.
    pack->ButtonSelect();
    pack->ButtonSelect();
    EXPECT_EQ(Text(pack->txtAmountEnable()), "5/5");
    EXPECT_FALSE(pack->NotiShown());
    pack->ButtonSelect();
    EXPECT_EQ(Notice(), "You are out of use");
    EXPECT_EQ(ads.shown, 5);
    EXPECT_EQ(pack->processPanel()->Text(), " 2/3");

    ads.mode = FakeAds::Mode::Stop;
    // A different pack, because the first one is used up for the day. A stopped video must not use
    // up one of its five either.
    cards[1]->ButtonSelect();
    Seconds(0.5);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->Title(), "Fail");
    EXPECT_EQ(Text(cards[1]->txtAmountEnable()), "0/5");
}

TEST_F(FeaturesTest, TheFreePackOpensTheLuckyWheelWhoseBackLeadsToTheSpinPacks) {
    BootHome();
    auto* page = home->Show<game::SpinPage>();
    Seconds(0.5);
    game::SpinItem* free = page->Items()[0];
    EXPECT_TRUE(free->NotiShown()) << "the wheel's video spin is available";
    free->ButtonSelect();
    // Long enough for one page to hide and the other to show, so that both states can be checked.
    Seconds(0.6);
    auto* wheel = home->GetFrame<game::LuckyWheelPage>();
    EXPECT_TRUE(wheel->Showed());
    EXPECT_FALSE(page->Showed());
    wheel->ButtonBack();
    Seconds(0.6);
    EXPECT_TRUE(page->Showed());
    EXPECT_FALSE(wheel->Showed());
}

// ---------------------------------------------------------------- single spin

TEST_F(FeaturesTest, TheSingleSpinCostsAVideoPerSpinAndRefillsAfterItsWait) {
    BootHome(100, 6);
    home->Show<game::HomePage>();
    world.scenes().LoadScene(2);
    Seconds(2.0);
    world.services().Set<game::IRewardVideo>(ads);
    game::SpinSingleDatastageSave& save = Save().spinSingleDatastage;
    // Starts the hidden hour, in which an ordinary offer is refused but the one made with `true`
    // still shows the page.
    save.SetHideHour(true, clock->Now());
    EXPECT_TRUE(game::SpinSinglePage::Offer(true)) << "4 -> 5 shows it during a hidden hour";
    auto* page = game::UIIngameManager::Instance()->GetFrame<game::SpinSinglePage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Showed());
    EXPECT_EQ(page->listItem().size(), 6u);
    EXPECT_EQ(Text(page->btnAds()->txtTime()), "VIDEO WATCH: 10/10");
    EXPECT_FALSE(game::SpinSinglePage::Offer(false)) << "not during the hidden hour";

    // One spin left of ten, so a single press empties the supply and starts the wait of an hour.
    // The field is written directly, so the button has to be refreshed.
    save.remainTime = 1;
    page->UpdateButtonSpinAds();
    world.time().SetTimeScale(0.0f);  // a paused battle does not stop the wheel
    page->ButtonSpinAds();
    EXPECT_TRUE(page->isSpinning());
    EXPECT_EQ(save.RemainTime(), 0);
    EXPECT_EQ(save.TargetTime(), clock->Now() + 3600 * kSecond);
    // The wheel finishes and the page closes although the time scale is 0, so both must run on
    // unscaled time.
    Seconds(7.6);
    EXPECT_FALSE(page->isSpinning());
    EXPECT_FALSE(page->Showed()) << "the page closes at the end of its spin";
    world.time().SetTimeScale(1.0f);

    page->Show();
    page->UpdateButtonSpinAds();
    // rfind with position 0 asks whether the text starts this way; what follows the time is left
    // unchecked.
    EXPECT_EQ(Text(page->btnAds()->txtTime()).rfind("Next Video In <size=120%>01: 00: 00", 0), 0u);
    page->ButtonSpinAds();
    // Still the one video from the first spin: a press during the wait starts none.
    EXPECT_EQ(ads.shown, 1);
    // One second past the hour. The whole supply comes back at once, from 0 to 10, not one spin at
    // a time.
    clock->Set(clock->Now() + 3601 * kSecond);
    Seconds(1.1);
    EXPECT_EQ(save.RemainTime(), 10);
    EXPECT_EQ(Text(page->btnAds()->txtTime()), "VIDEO WATCH: 10/10");
}

}  // namespace
