// The home scene as the player reaches it: start-up with a profile past the first battle,
// then its pages driven through their buttons and handlers.
#include "HomeBootFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/widgets/TextNotify.h"
#include "game/home/boss/BossBattlePage.h"
#include "game/home/campaign/CampaignPage.h"
#include "game/data/views/RegenEnergy.h"
#include "game/home/hangar/HangarViews.h"
#include "game/features/shop/ShopPopup.h"
#include "game/match/screens/ConfirmPage.h"
#include "game/home/endless/EndlessPage.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/prebattle/BoostersPanel.h"
#include "game/home/prebattle/ModePlayPanel.h"
#include "game/home/prebattle/PrebatlePage.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/home/settings/SettingPopup.h"
#include "game/home/settings/StoragePage.h"
#include "game/match/FeatureLinks.h"
#include "game/match/ManagerGame.h"
#include "game/match/screens/TutorialPage.h"
#include "game/services/audio/SFX.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace zxtest;
using IDItem = game::EnumDefine::IDItem;
using IDGameMode = game::EnumDefine::IDGameMode;
using ItemType = game::EnumDefine::ItemType;
using IDDirect = game::EnumDefine::IDDirect;

namespace {

// Each test calls BootHome before using these helpers, because they go through the ManagerData
// singleton and the fixture's home. A test then sets up the profile, opens a page and lets time
// run with Seconds before it looks at the result.
class HomeSceneTest : public HomeBootFixture<0> {
protected:
    // Returns the live profile by reference, so what a test writes here is what the pages and
    // ManagerData::Save work on.
    game::ItemsDatastageSave& Save() { return *game::ManagerData::Instance()->dataSave; }
    int Owned(IDItem id) { return Save().GetItemData(id)->amount; }
    // Assigns the amount directly instead of going through AddItemSoftData, so the booster tests
    // set their amounts before the page opens.
    void SetOwned(IDItem id, int amount) { Save().GetItemData(id)->amount = amount; }
    game::Frame* TopPage() { return home->GetFrameActiveOnTopIgnored(); }
    // Levels count from 0 here, while the profile's level data counts from 1:
    // ModesLockAboveTheLevelsNextMode prepares item 1 and then opens level 0. ShowLevel follows
    // Show, and the half second lets the page settle before its parts are read.
    game::PrebatlePage* OpenPrebattle(int level) {
        auto* page = home->Show<game::PrebatlePage>();
        page->ShowLevel(level);
        Seconds(0.5);
        return page;
    }
};

TEST_F(HomeSceneTest, TheRoutingCodeOpensItsPageAndTheChestTutorialHandsOutItsChest) {
    BootHome(3, 6);  // OpenChest_2 is due
    EXPECT_NE(dynamic_cast<game::HomePage*>(TopPage()), nullptr) << "code 0 at start";
    // Codes 7, -1 and 1 have no page of their own and must land on the home page. Code 4 is kept
    // out of the table because it changes the profile.
    const struct {
        int code;
        const char* page;
    } cases[] = {{2, "CampaignPage"}, {3, "PrebatlePage"}, {5, "BossBattlePage"}, {6, "EndlessPage"}, {7, "HomePage"},
                 {-1, "HomePage"}, {1, "HomePage"}};
    for (const auto& c : cases) {
        // Everything is hidden before each route, so the page found on top must come from
        // OpenRoute and not from the case before it.
        home->HideAll();
        Seconds(0.5);
        home->OpenRoute(c.code);
        Seconds(0.5);
        ASSERT_NE(TopPage(), nullptr) << c.code;
        EXPECT_EQ(TopPage()->gameObject().name(), c.page) << "code " << c.code;
    }

    // The count is compared with the amount at boot, so the check holds whatever the profile
    // started with.
    const int chests = Owned(IDItem::Chest_2);
    home->OpenRoute(4);
    EXPECT_EQ(Owned(IDItem::Chest_2), chests + 1);
    // The step moves on together with the grant, which is what keeps one due step from paying
    // twice.
    EXPECT_EQ(Save().tutorialDatastage.curTutorial, game::EnumDefine::IDTutorial::OpenChest_3);
    // With the tutorial finished, the same code must leave the count at chests + 1 instead of
    // reaching chests + 2.
    Save().tutorialDatastage.curTutorial = game::EnumDefine::IDTutorial::TutorialFinish;
    home->OpenRoute(4);
    EXPECT_EQ(Owned(IDItem::Chest_2), chests + 1) << "no tutorial step due, no chest";
}

// The home pages reach the feature pages by kind, each on its own stack, and turn the chest page
// and the shop to one item; a page with no such choice says so.
TEST_F(HomeSceneTest, TheFeaturePagesAreFoundByKindOnTheirOwnStack) {
    using game::FeaturePage;
    BootHome();
    game::HUDPopup* popups = game::HUDPopup::Instance();
    ASSERT_NE(popups, nullptr);
    // The page names are those of the scene objects. The flag tells which of the two stacks owns
    // the page: the popup HUD for the last two rows, the home HUD for the others.
    const struct {
        FeaturePage kind;
        const char* page;
        bool onPopups;
    } cases[] = {{FeaturePage::Shop, "ShopPage", false},
                 {FeaturePage::Mission, "MissionPage", false},
                 {FeaturePage::Spin, "SpinPage", false},
                 {FeaturePage::Chest, "ChestPage", false},
                 {FeaturePage::BattlePass, "BattlePassPage", false},
                 {FeaturePage::DailyReward, "DailyRewardPage", false},
                 {FeaturePage::OnlineRewards, "OnlineRewardsPage", false},
                 {FeaturePage::LuckyWheel, "LuckyWheelPage", false},
                 {FeaturePage::Rate, "RatePopup", true},
                 {FeaturePage::LocalShopPack, "LocalShopPackPopup", true}};
    for (const auto& c : cases) {
        // The cast gives both arms of the conditional one type, const HUD&, so a single reference
        // can stand for either stack without a copy.
        const game::HUD& own = c.onPopups ? static_cast<const game::HUD&>(*popups) : *home;
        const game::HUD& other = c.onPopups ? static_cast<const game::HUD&>(*home) : *popups;
        game::Frame* page = game::FeatureLinks::Page(own, c.kind);
        ASSERT_NE(page, nullptr) << c.page;
        EXPECT_EQ(page->gameObject().name(), c.page);
        // A lookup on the wrong stack must give null and not fall back to the other one, because
        // callers show the page on the stack they searched.
        EXPECT_EQ(game::FeatureLinks::Page(other, c.kind), nullptr) << c.page << " is not on the other stack";
    }

    // Page only finds the frame; Show is what brings it up, and it hands back the frame that
    // SelectItem then works on.
    game::Frame* chests = home->Show(game::FeatureLinks::Page(*home, FeaturePage::Chest));
    ASSERT_NE(chests, nullptr);
    Seconds(0.5);
    EXPECT_TRUE(game::FeatureLinks::SelectItem(*chests, IDItem::Chest_2));
    // The mission page offers no item to choose, so SelectItem answers false. It is asked without
    // having been shown.
    EXPECT_FALSE(game::FeatureLinks::SelectItem(*game::FeatureLinks::Page(*home, FeaturePage::Mission), IDItem::Coin));
}

// Records the order its two back handlers are called in.
class BackProbe : public engine::Component {
public:
    // Order and repeats both show here: a handler run twice would leave an extra entry, not just a
    // flag that was already set.
    std::vector<int> calls;
    void First() { calls.push_back(1); }
    void Second() { calls.push_back(2); }
};

TEST_F(HomeSceneTest, TheBackStackIsLastInFirstOut) {
    BootHome();
    auto* top = home->GetFrame<game::TopPage>();
    // The probe is a real component on a scene object, since BackCallback::Of binds an object
    // together with one of its member functions.
    auto& probe = world.CreateObject("Probe").AddComponent<BackProbe>();
    // Each call with true adds one handler on top of those already there. First goes in before
    // Second, so Second must answer the first press and the expected record is 2, 1.
    top->ChangeProfileToBack(true, game::BackCallback::Of(&probe, &BackProbe::First));
    top->ChangeProfileToBack(true, game::BackCallback::Of(&probe, &BackProbe::Second));
    top->ButtonBack();
    top->ButtonBack();
    EXPECT_EQ(probe.calls, (std::vector<int>{2, 1}));
    // A press removes the handler it runs as well as calling it, so two presses use up both
    // entries.
    EXPECT_TRUE(top->callsback().Empty());
    top->ButtonBack();  // empty: nothing happens
    EXPECT_EQ(probe.calls.size(), 2u);
}

TEST_F(HomeSceneTest, TheDialogReturnsToItsDefaultsAndAChainedDialogKeepsItsTexts) {
    BootHome();
    auto* popups = game::HUDPopup::Instance();
    auto* dialog = popups->Show<game::ConfirmPage>();
    ASSERT_NE(dialog, nullptr);
    // The setters return the dialog, which lets the calls be chained. No handler is set for Yes
    // here, so the press has nothing to run and only closes the dialog.
    dialog->SetTitle("Are you sure?")->SetContent("Leave now?", engine::Color{1, 0, 0, 1});
    dialog->ButtonYes();
    // The wait covers the closing, after which the changed title and content must be back to the
    // defaults, so that the next caller does not inherit them.
    Seconds(0.6);
    EXPECT_EQ(dialog->Title(), "CONFIRM");
    EXPECT_EQ(dialog->Content(), "Your Confirm?");
    EXPECT_FALSE(dialog->NoShown());

    bool secondYes = false;
    // The Yes handler of the first dialog opens the second, and both are the same ConfirmPage
    // object. The return to defaults that belongs to closing the first must therefore not wipe the
    // texts and handlers its own handler has just set.
    popups->Show<game::ConfirmPage>()->SetTitle("FIRST")->SetButtonYes(
        [&] {
            popups->Show<game::ConfirmPage>()->SetTitle("SECOND")->SetButtonYes([&] { secondYes = true; }, "OK")->SetButtonNo(true, {}, "NO");
        },
        "YES");
    dialog->ButtonYes();
    Seconds(0.6);
    // After the full closing time the page must still be up, now as the second dialog: the first
    // closing may not take it down.
    EXPECT_TRUE(dialog->Showed());
    EXPECT_EQ(dialog->Title(), "SECOND");
    EXPECT_TRUE(dialog->NoShown());
    dialog->ButtonYes();
    Seconds(0.6);
    // Pressing Yes again proves that the second handler survived too, and not only the visible
    // texts.
    EXPECT_TRUE(secondYes);
}

TEST_F(HomeSceneTest, ModesLockAboveTheLevelsNextModeWhichIsSelectedAndPriced) {
    BootHome();
    // The mode at curMode and those below it are open, and those above it are locked. With Medium,
    // index 1, the locks read false, false, true. The label carries that mode's energy price: 5,
    // 10 or 15.
    const struct {
        IDGameMode curMode;
        bool complete;
        std::vector<bool> locks;
        const char* label;
    } cases[] = {{IDGameMode::Easy, false, {false, true, true}, "<sprite=\"icon_energy\" name=\"icon_energy\"> 5   PLAY"},
                 {IDGameMode::Medium, false, {false, false, true}, "<sprite=\"icon_energy\" name=\"icon_energy\"> 10   PLAY"},
                 {IDGameMode::Hard, true, {false, false, false}, "<sprite=\"icon_energy\" name=\"icon_energy\"> 15   PLAY"}};
    for (const auto& c : cases) {
        auto level = Save().levelData.GetItemData(1);
        level->curMode = c.curMode;
        level->isComplete = c.complete;
        // The page is not hidden between the cases, so ShowLevel itself has to refresh the locks,
        // the selection and the price from the changed level data.
        auto* page = OpenPrebattle(0);
        const auto items = page->modePlayPanel()->listItem();
        ASSERT_EQ(items.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(items[i]->Locked(), c.locks[i]) << "mode " << i;
            // The comparison relies on the list standing in the order of the IDGameMode values,
            // with the first mode at 0.
            EXPECT_EQ(items[i]->Selected(), static_cast<int>(i) == static_cast<int>(c.curMode)) << "mode " << i;
        }
        EXPECT_EQ(page->btnPlay()->txtTitle()->text(), c.label);
    }
}

TEST_F(HomeSceneTest, OneBoosterOfEachTypeIsPickedAndAnUnownedOnePicksNothing) {
    BootHome();
    // Booster_03 is set to 0 explicitly, so the last step does not depend on what the boot profile
    // holds. The list shows the boosters in id order, which makes items[2] the one that is not
    // owned.
    SetOwned(IDItem::Booster_01, 2);
    SetOwned(IDItem::Booster_02, 1);
    SetOwned(IDItem::Booster_04, 1);
    SetOwned(IDItem::Booster_03, 0);
    auto* page = OpenPrebattle(0);
    const auto items = page->boostersPanel()->listItem();
    ASSERT_EQ(items.size(), 4u);
    // A lambda, so each check asks the panel again instead of looking at an old copy of the picks.
    auto picks = [&] { return page->boostersPanel()->GetIDBooster(); };
    items[0]->ButtonSelect();
    items[1]->ButtonSelect();  // a second Power booster unpicks the first
    EXPECT_EQ(picks(), std::vector<IDItem>{IDItem::Booster_02});
    items[3]->ButtonSelect();  // Life stays with Power
    EXPECT_EQ(picks(), (std::vector<IDItem>{IDItem::Booster_02, IDItem::Booster_04}));
    items[3]->ButtonSelect();  // a second tap unpicks
    EXPECT_EQ(picks(), std::vector<IDItem>{IDItem::Booster_02});
    // The tap must be refused before any unpicking: if the old choice were dropped first,
    // Booster_02 would be lost although nothing replaced it.
    items[2]->ButtonSelect();  // none owned
    EXPECT_EQ(picks(), std::vector<IDItem>{IDItem::Booster_02});
}

TEST_F(HomeSceneTest, PlaySpendsTheModesEnergyAndOneOfEachPickAndLoadsTheBattle) {
    BootHome(1, 6);  // the drone tutorial is due
    SetOwned(IDItem::Booster_01, 2);
    SetOwned(IDItem::Booster_04, 1);
    // One short of the 5 that the first mode costs, so the first press on play has to fail.
    SetOwned(IDItem::Energy, 4);
    auto* page = OpenPrebattle(0);
    int plays = 0;
    // Adds the amount for PlayCampaign and 0 for other quest types, so unrelated quest updates
    // raised by the same press do not disturb the count.
    game::EventDispatcher::Instance()->AddListener<game::StructDefine::QuestUpdateValue>(
        [&](const game::StructDefine::QuestUpdateValue& q) { plays += q.questType == game::EnumDefine::QuestType::PlayCampaign ? q.amount : 0; });

    // Picked in reverse, Booster_04 before Booster_01. The battle's list is expected in panel
    // order further down, so the order of taps must not matter.
    page->boostersPanel()->listItem()[3]->ButtonSelect();
    page->boostersPanel()->listItem()[0]->ButtonSelect();
    page->ButtonPlay();  // 4 of 5: nothing spent, the energy shop opens
    EXPECT_EQ(Owned(IDItem::Energy), 4);
    auto* shop = game::HUDPopup::Instance()->GetFrameActiveOnTop<game::ShopPopup>();
    ASSERT_NE(shop, nullptr);
    shop->ButtonClose();
    // The refusal must come before any part of the payment. Had the boosters been taken first, the
    // player would lose them without a battle starting.
    EXPECT_EQ(Owned(IDItem::Booster_01), 2);
    EXPECT_EQ(plays, 0);

    // The page stays open while the amount changes, so the price has to be checked against the
    // profile at the moment of the press.
    SetOwned(IDItem::Energy, 5);  // exactly the cost passes
    page->ButtonPlay();
    // Without that guard the second press would find no energy left and run into the refusal again
    // while the battle is already loading.
    page->ButtonPlay();  // the button is off after the first press
    auto* match = game::ManagerGame::Instance();
    // One press in numbers: energy 5 - 5 = 0, Booster_01 2 - 1 = 1, Booster_04 1 - 1 = 0, and one
    // campaign play counted.
    EXPECT_EQ(Owned(IDItem::Energy), 0);
    EXPECT_EQ(Owned(IDItem::Booster_01), 1);
    EXPECT_EQ(Owned(IDItem::Booster_04), 0);
    EXPECT_EQ(match->listItemBosster, (std::vector<IDItem>{IDItem::Booster_01, IDItem::Booster_04}));
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(match->idGameType, game::EnumDefine::IDGameType::Normal);
    // Starting the battle also moves the profile past the tutorial step it was booted on.
    EXPECT_EQ(Save().tutorialDatastage.curTutorial, game::EnumDefine::IDTutorial::EquipmentSkill);
    // The scene changes only after some time, so the spending is checked before the wait and the
    // loaded scene after it.
    Seconds(2.0);
    EXPECT_EQ(ActiveScene(), 2);
}

TEST_F(HomeSceneTest, EndlessRoundRewardsAreGrantedOnceAndKeptByASaveDuringTheReceipt) {
    BootHome();
    auto* data = game::ManagerData::Instance();
    auto& rounds = data->dataBase.endlessRoundsDatastage.datastage;
    // The loaded table is replaced, so the sums rest only on the rows below: 100 coins at 10
    // rounds, 200 at 20 and 300 at 30.
    rounds.clear();
    for (int i = 0; i < 3; ++i) {
        game::EndlessRoundDataBase row;
        row.id = i + 1;
        row.requireWave = 10 * (i + 1);
        row.rewardsData.datastage.push_back(game::RewardData(IDItem::Coin, 100 * (i + 1), game::EnumDefine::RewardType::None, 0));
        rounds.push_back(row);
    }
    // Set before the page is shown, because showing it is what pays. 25 reaches the rows for 10
    // and 20 but not 30, which gives 100 + 200 = 300 coins.
    Save().endlessDatastage.rounds = 25;
    const int coins = Owned(IDItem::Coin);
    home->Show<game::EndlessPage>();
    Seconds(0.5);
    EXPECT_EQ(Owned(IDItem::Coin), coins + 300) << "the rewards of 10 and 20";
    // The claimed flags have to be set along with the coins and not when the receipt closes.
    // Otherwise a save made now would hold the coins with the rounds still open, and the next
    // start would pay them again.
    data->Save();  // while the receipt is up
    // Reads back the stored text instead of the profile in memory, so the check covers what a
    // restart would load.
    const auto saved = nlohmann::json::parse(prefs.GetString(game::ItemsDatastageSave::kKey));
    int claimed = 0;
    for (const auto& flag : saved["endlessDatastage"]["roundsDatastage"]["datastage"]) claimed += flag["isClaimed"].get<bool>() ? 1 : 0;
    EXPECT_EQ(claimed, 2);
    // Hiding and showing runs the check for due rewards a second time with the same 25 rounds.
    home->Hide<game::EndlessPage>();
    Seconds(0.5);
    home->Show<game::EndlessPage>();
    Seconds(0.5);
    EXPECT_EQ(Owned(IDItem::Coin), coins + 300) << "nothing more until 30 rounds";
}

// A rank is claimed on the very round it asks for: the claim pays it once and raises the rank.
TEST_F(HomeSceneTest, AnEndlessRankIsClaimedAtExactlyItsRoundsAndRaisesTheRank) {
    BootHome();
    auto* data = game::ManagerData::Instance();
    // With no round rewards in the table, opening the page pays nothing, and the change in coins
    // comes from the rank claim alone.
    data->dataBase.endlessRoundsDatastage.datastage.clear();
    using Rank = game::EnumDefine::IDRankEndless;
    auto& ranks = data->dataBase.endlessRankDatastage.datastage;
    ranks.clear();
    // The coins are ten times the rounds, so Airman pays 100 and Sergeant would pay 200; the
    // amount alone tells which rank was paid.
    for (const auto& [id, rounds] : {std::pair{Rank::Rookie, 0}, std::pair{Rank::Airman, 10}, std::pair{Rank::Sergeant, 20}}) {
        game::EndlessRankDataBase row;
        row.id = id;
        row.waveRequire = rounds;
        row.rewardsData.datastage.push_back(game::RewardData(IDItem::Coin, 10 * rounds, game::EnumDefine::RewardType::None, 0));
        ranks.push_back(row);
    }
    auto& endless = Save().endlessDatastage;
    // The starting rank is marked as claimed, which leaves Airman as the next one to claim.
    endless.rankDatastage.GetItemData(Rank::Rookie)->isClaimed = true;
    // Equal to Airman's requirement, which tests the edge: a comparison that asked for more than
    // 10 would refuse the claim.
    endless.rounds = 10;
    const int coins = Owned(IDItem::Coin);
    auto* page = home->Show<game::EndlessPage>();
    Seconds(0.5);
    page->ButtonNextRank();
    EXPECT_EQ(endless.rank, Rank::Airman);
    EXPECT_TRUE(endless.rankDatastage.GetItemData(Rank::Airman)->isClaimed);
    EXPECT_EQ(Owned(IDItem::Coin), coins + 100);
    // The second press finds 10 rounds against 20, so rank and coins both stay as they were, and
    // Airman is not paid again either.
    page->ButtonNextRank();  // Sergeant asks for 20 rounds
    EXPECT_EQ(endless.rank, Rank::Airman);
    EXPECT_EQ(Owned(IDItem::Coin), coins + 100);
}

TEST_F(HomeSceneTest, SettingsWriteTheirKeysAndStorageListsDebrisChestsAndBoosters) {
    BootHome();
    auto* settings = home->Show<game::SettingPopup>();
    Seconds(0.5);
    // The handlers are called directly, as the widgets would call them, and the results are read
    // from SFX and playerInfo instead of from the page.
    settings->OnChangeMusic(false);
    settings->OnChangeVibration(false);
    settings->SensitiveChanged(1.6f);
    settings->ClickChangeModeToTarget();
    EXPECT_FALSE(game::SFX::Instance()->BackgroundMusicEnable());
    EXPECT_FALSE(game::SFX::Instance()->VibrateEnable());
    EXPECT_FLOAT_EQ(game::ManagerData::Instance()->playerInfo.sensitive, 1.6f);
    // The target mode is stored as 0.
    EXPECT_EQ(game::ManagerData::Instance()->playerInfo.modeControl, 0);

    // Large enough to be shortened: 25000 must appear as 25K in the cell.
    SetOwned(IDItem::Chest_1, 25000);
    auto* storage = home->Show<game::StoragePage>();
    Seconds(0.5);
    const auto cells = storage->ShownCells();
    // Cells 0 to 17 come before the chests, 18 to 21 start at Chest_1, and 22 to 25 start at
    // Booster_01, which makes 26. The assertion also keeps the fixed indices below in range.
    ASSERT_EQ(cells.size(), 26u);
    EXPECT_LT(static_cast<int>(cells[17]->itemId()), static_cast<int>(IDItem::Chest_1));
    EXPECT_EQ(cells[18]->itemId(), IDItem::Chest_1);
    EXPECT_EQ(cells[18]->AmountText(), "25K");
    EXPECT_EQ(cells[22]->itemId(), IDItem::Booster_01);
}

TEST_F(HomeSceneTest, TheMapOpensReachedLevelsAndNamesLockedOnes) {
    BootHome(100, 0);
    auto* map = home->Show<game::CampaignPage>();
    Seconds(0.5);
    const auto levels = map->Levels();
    ASSERT_GE(levels.size(), 2u);
    EXPECT_FALSE(levels[0]->Locked());
    EXPECT_TRUE(levels[1]->Locked());
    // Choosing a locked level gives only a notice. The index counts from 0 and the text from 1, so
    // levels[1] is called Level 2.
    map->OnSelectItem(levels[1]);
    EXPECT_EQ(Notice(), "Level 2 Locking");
    map->OnSelectItem(levels[0]);
    Seconds(0.5);
    EXPECT_EQ(TopPage()->gameObject().name(), "PrebatlePage");
    // The chosen level is handed to the battle as the index counted from 0, not as the number the
    // player reads.
    EXPECT_EQ(game::ManagerGame::Instance()->levelSelected, 0);
}


// Where the home page's parts sit: the side panels, the start button, the equipment grid and
// the hangar with its slots (anchored positions and the hangar's scale).
std::vector<float> Layout(game::HomePage& page) {
    // Two floats per path, x then y, in the order of the list. EquipmentPanel is the fourth path,
    // so its x is entry 3 * 2 = 6, which the test below reads by that number.
    std::vector<float> at;
    for (const char* path : {"RectLeft", "RectRight", "BtnStart", "EquipmentPanel", "Hangar", "Hangar/SlotShip", "Hangar/SlotDroneLeft",
                             "Hangar/SlotSkill", "Hangar/SlotTalent"}) {
        auto* rect = dynamic_cast<engine::RectTransform*>(page.transform().Find(path));
        if (rect == nullptr) {
            // A missing part fails the test but does not stop it; the part adds no entries, so the
            // indices after it shift.
            ADD_FAILURE() << "no " << path;
            continue;
        }
        at.push_back(rect->anchoredPosition().x);
        at.push_back(rect->anchoredPosition().y);
    }
    // Appended last, so that it does not move the indices of the positions.
    at.push_back(page.transform().Find("Hangar")->localScale().x);
    return at;
}

TEST_F(HomeSceneTest, LeavingThePageFromTheEquipmentViewBringsBackTheHomeView) {
    BootHome(100, 6);
    auto* page = home->GetFrame<game::HomePage>();
    // Taken before anything is touched, as the reference that both rounds must come back to.
    const std::vector<float> homeView = Layout(*page);
    ASSERT_FALSE(homeView.empty());
    EXPECT_FLOAT_EQ(homeView[6], -1080.0f) << "the grid waits off to the left";
    // Left once the view has settled, and left at once while it is still turning.
    for (double settle : {1.0, 0.1}) {
        page->OnSelectItem(ItemType::Ship, IDDirect::Center);
        Seconds(settle);
        // Holds after 0.1 seconds too, so the flag is set when the turn begins and not when it
        // ends.
        ASSERT_TRUE(page->isTranformer());
        home->Hide<game::HomePage>();
        Seconds(1.0);
        home->Show<game::HomePage>();
        Seconds(1.5);
        EXPECT_FALSE(page->isTranformer());
        // Compares floats exactly, with no tolerance. The page must put its parts back on the
        // stored home positions; a turn that stops early, or drifts a little with each round,
        // would show here.
        EXPECT_EQ(Layout(*page), homeView) << "after " << settle << " s in the equipment view";
        // A back handler left behind by the equipment view would stay on the top bar's stack and
        // answer a later press on back.
        EXPECT_TRUE(home->GetFrame<game::TopPage>()->callsback().Empty());
    }
}

TEST_F(HomeSceneTest, TheDroneTutorialTalksOverThePageAndOpensTheLeftDroneSlot) {
    BootHome(100, 6);
    auto* page = home->GetFrame<game::HomePage>();
    // The scene was booted on another step, so the step is set by hand and CheckTutorial is called
    // again to react to it.
    Save().tutorialDatastage.curTutorial = game::EnumDefine::IDTutorial::EquipmentDrone;
    page->CheckTutorial();
    auto* talk = home->GetActiveFrame<game::TutorialPage>();
    ASSERT_NE(talk, nullptr);
    // The talk page lies above the home page without hiding it, so the slot can open beneath.
    EXPECT_EQ(home->GetFrameActiveOnTopIgnored(), talk);
    Seconds(0.5);
    EXPECT_TRUE(page->isTranformer()) << "the slot opens under the talk";
    ASSERT_NE(page->equipmentViewPanel()->itemSelected(), nullptr);
    EXPECT_EQ(page->equipmentViewPanel()->itemSelected()->Direct(), IDDirect::Left);
    // Three seconds in, the line must be fully written out. At five seconds it is still up, and by
    // seven and a half the page has closed itself without a press.
    Seconds(2.5);
    EXPECT_EQ(talk->textTalk()->Shown(), "A DRONE FLIES BESIDE YOUR SHIP AND FIRES WITH IT. EQUIP ONE IN THE HANGAR.");
    Seconds(2.0);
    EXPECT_NE(home->GetActiveFrame<game::TutorialPage>(), nullptr) << "the line stays to be read";
    Seconds(2.5);
    EXPECT_EQ(home->GetActiveFrame<game::TutorialPage>(), nullptr) << "the talk page goes once it has spoken";
    // Only the talk goes away; the equipment view it opened stays for the player to use.
    EXPECT_TRUE(page->isTranformer());
}

TEST_F(HomeSceneTest, TheTopBarCountsDownToTheNextEnergyPointBelowTheCap) {
    BootHome();
    auto* regen = home->GetFrame<game::TopPage>()->regenEnergy();
    ASSERT_NE(regen, nullptr);
    const int energy = Owned(IDItem::Energy);
    // Adds the difference, which may be negative, so the amount becomes 40 whatever the boot
    // profile held. It goes through AddItemSoftData because the top bar must react at once: no
    // time passes before the checks.
    Save().AddItemSoftData(IDItem::Energy, 40 - energy, "test", false);
    ASSERT_NE(regen->txtTime.Get(), nullptr);
    EXPECT_TRUE(regen->txtTime->gameObject().activeInHierarchy());
    // The full wait for one point is 2 minutes 30 seconds, and the format has a space after the
    // colon.
    EXPECT_EQ(regen->txtTime->text(), "02: 30");
    // Two times have to move: the fixture's clock, which takes one second off the wait, and the
    // frame time, which lets the display refresh. The frames run slightly over a second so that
    // the refresh falls inside them.
    clock->AdvanceSeconds(1.0);
    Seconds(1.1);
    EXPECT_EQ(regen->txtTime->text(), "02: 29");
    // 40 + 60 = 100 reaches the cap, where no further point is on its way and the countdown is
    // hidden.
    Save().AddItemSoftData(IDItem::Energy, 60, "test", false);
    EXPECT_FALSE(regen->txtTime->gameObject().activeInHierarchy()) << "at the cap";
}

}  // namespace
