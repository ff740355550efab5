// The battle screens on a real battle: the boss and small HP bars, the revive panel's offers and
// roads to the defeat, the pause panel's settings and endless confirmation, the victory's coin
// video and replay, and the first battle's talk.
#include "ScreensFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/saves/DataClock.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/levels/LevelRewardsDataBase.h"
#include "game/data/views/CongratulatePage.h"
#include "game/enemies/bodies/EnemyNormal.h"
#include "game/enemies/bosses/IBossHpBar.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/match/screens/ConfirmPage.h"
#include "game/match/screens/DefeatPanel.h"
#include "game/enemies/bodies/HpBarInGame.h"
#include "game/match/screens/HpBarManager.h"
#include "game/match/screens/PausePanel.h"
#include "game/match/screens/RevivePanel.h"
#include "game/match/screens/TextTalkBase.h"
#include "game/match/screens/TutorialPage.h"
#include "game/match/screens/UIIngamePage.h"
#include "game/match/screens/VictoriaPanel.h"
#include "game/features/shop/ShopItem.h"
#include "game/features/shop/ShopPopup.h"
#include "game/match/squad/ManagerPlayer.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/ships/SkillDataSave.h"
#include "game/data/ships/SkillDataBase.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/screens/SkillView.h"
#include "game/services/ads/AdsFake.h"
#include "game/services/ads/ManagerAds.h"
#include "game/services/ads/Mediation.h"
#include "game/services/ads/PositionAds.h"
#include "game/services/audio/SFX.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::EnumDefine;
using IDItem = game::EnumDefine::IDItem;
using zxscreens::ScreensFixture;

// Gives the battle screen tests their ways to a won battle. Most tests enter a battle, set the
// match or the save directly, bring up a panel by a win or a lost squad, then call the panel's
// button handlers and check money, scene and texts. The order matters: rewards, level and owned
// amounts are set before the call that reads them, and Play gives panels and scene loads time to
// finish.
class ScreensTest : public ScreensFixture {
protected:
    // Three coin videos left for the day and the battle won with 120 coins, no passive skills:
    // the victory panel on top half a second later.
    game::VictoriaPanel* WinWithThreeCoinVideosLeft(game::PlayerInfo& player) {
        // The player data offers an add and not a set, so the difference is added: with 10 left it
        // adds -7, with 0 left it adds 3.
        player.AddAmountRewardVideoVictoria(3 - player.AmountRewardVideoVictoria());
        Match().rewardsInGame = game::RewardsData({game::RewardData(IDItem::Coin, 120)});
        return Win();
    }
    // The battle won with no passive skills: the victory panel on top half a second later.
    game::VictoriaPanel* Win() {
        Match().dicPassiveSkill.clear();
        game::UIIngameManager::Instance()->OnVictoria();
        Play(0.5);
        // Null when another screen is on top, so a caller asserts on the result before using it.
        return Top<game::VictoriaPanel>();
    }
};

// ---- HP bars ----

// --battle 1 --mode hard pays what the pre-battle page pays for Hard on level 1: the first-clear
// rewards of the mode, which the command line opens past the page's locks (not the replay tenth).
TEST_F(ScreensTest, AnAskedBattleCarriesThePagesRewardsForItsMode) {
    // Set before EnterBattle, which registers the battle for the loader. Levels count from 1 here,
    // like the key of the reward table read below, while levelSelected counts from 0.
    battle = game::LaunchBattle{1, EnumDefine::IDGameMode::Hard};
    ASSERT_NE(EnterBattle(), nullptr);
    const game::LevelRewardsDataBase* rewards = game::ManagerData::Instance()->dataBase.LevelsRewardsData().GetItemData(1);
    ASSERT_NE(rewards, nullptr);
    const game::ModeRewardsDataBase* entry = rewards->GetItemData(EnumDefine::IDGameMode::Hard);
    ASSERT_NE(entry, nullptr);
    const auto& want = entry->rewardsData.Datastage();
    const auto& got = Match().rewardsInGame.Datastage();
    // Guards the comparison below: a table entry with coins alone could not tell a first clear
    // from a lesser payment.
    EXPECT_GT(want.size(), 1u) << "a first clear pays more than coins";
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].IDItem(), want[i].IDItem()) << i;
        EXPECT_EQ(got[i].AmountMin(), want[i].AmountMin()) << i;
    }
    world.services().Remove<game::LaunchBattle>();
}

// --battle halloween reaches the event type on the waves of campaign level 1, paying nothing.
TEST_F(ScreensTest, TheEventBattleFliesTheWavesOfItsLevel) {
    battle = game::LaunchBattle{1, EnumDefine::IDGameMode::Easy, EnumDefine::IDGameType::Halloween};
    ASSERT_NE(EnterBattle(), nullptr);
    EXPECT_EQ(Match().idGameType, EnumDefine::IDGameType::Halloween);
    // Level 1 of the launch becomes index 0 in the match, so the event flies the waves of the
    // first campaign level.
    EXPECT_EQ(Match().levelSelected, 0);
    EXPECT_TRUE(Match().rewardsInGame.Datastage().empty());
    Play(6.0);
    EXPECT_EQ(ActiveScene(), 2);
    world.services().Remove<game::LaunchBattle>();
}

TEST_F(ScreensTest, TheBossBarIsTheWorldsBossBarHiddenUntilABossEnters) {
    ASSERT_NE(EnterBattle(), nullptr);
    game::UIIngamePage* page = game::UIIngamePage::Current();
    ASSERT_NE(page, nullptr);
    game::HpBarManager* bar = page->GetHpBarManager();
    ASSERT_NE(bar, nullptr);
    // The boss code finds its bar through the interface, so the page's own bar has to be the one
    // that lookup returns.
    EXPECT_EQ(game::IBossHpBar::Find(), bar);
    EXPECT_FALSE(bar->Shown());

    bar->Init(1.0f);
    EXPECT_TRUE(bar->Shown());
    EXPECT_EQ(bar->curColor(), engine::Color::Red());
    // The fraction is capped: 1.4 shows as a full bar and does not stretch past its frame.
    bar->UpDateInfo(1.4f);  // a body raised over its total
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
    bar->UpDateInfo(0.5f);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.5f);
    // The slow layer is still on its way from 1 to 0.5 after 2.5 s and has arrived after 5.1 s,
    // while the main bar jumped at once.
    Play(2.5);
    EXPECT_GT(bar->SlowFill(), 0.5f);
    EXPECT_LT(bar->SlowFill(), 1.0f);
    Play(2.6);
    EXPECT_NEAR(bar->SlowFill(), 0.5f, 1e-4f);
    bar->SetActive(false);
    EXPECT_FALSE(bar->Shown());
    bar->Init(0.3f);  // shown again, at the new fraction
    EXPECT_TRUE(bar->Shown());
    EXPECT_FLOAT_EQ(bar->Fill(), 0.3f);
}

TEST_F(ScreensTest, TheSmallBarClampsAndItsSlowBarRestartsTowardTheNewestHit) {
    ASSERT_NE(EnterBattle(), nullptr);
    engine::SceneObject* object = world.templates().Instantiate("Prefabs/Effects/HpBarInGame");
    ASSERT_NE(object, nullptr);
    auto* bar = object->GetComponent<game::HpBarInGame>();
    ASSERT_NE(bar, nullptr);
    struct Case {
        float in, shown;
    };
    // Values outside 0 to 1 are cut to the nearest end: 1.3 gives 1, -0.2 gives 0, and 0.4 passes
    // unchanged.
    for (const Case c : {Case{1.3f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}}) {
        bar->SetSize(c.in);
        EXPECT_FLOAT_EQ(bar->Size(), c.shown) << c.in;
    }
    // The cases above left the slow bar in motion. It gets time to reach full, so the two hits
    // below start from a known place.
    bar->SetSize(1.0f);
    Play(5.1);
    ASSERT_NEAR(bar->SlowSize(), 1.0f, 1e-4f);
    bar->SetSize(0.8f);
    Frames(6);  // 0.1 s later a second hit
    bar->SetSize(0.6f);
    EXPECT_FLOAT_EQ(bar->Size(), 0.6f);
    // Only 0.1 s after the first hit the slow bar has hardly moved. From here it must head for
    // 0.6, the newest value, and not stop at 0.8 on the way.
    const float from = bar->SlowSize();
    EXPECT_GT(from, 0.95f);
    Play(2.5);
    EXPECT_LT(bar->SlowSize(), from);
    EXPECT_GT(bar->SlowSize(), 0.6f);
    Play(2.6);
    EXPECT_NEAR(bar->SlowSize(), 0.6f, 1e-4f);
}

TEST_F(ScreensTest, AMiniBossCarriesItsBarFullFromSpawnAndLowerAfterEachHit) {
    ASSERT_NE(EnterBattle(), nullptr);
    engine::SceneObject* object = world.templates().Instantiate("Prefabs/Enemies/Enemy10");
    ASSERT_NE(object, nullptr);
    auto* enemy = object->GetComponent<game::EnemyNormal>();
    auto* bar = object->GetComponentInChildren<game::HpBarInGame>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(bar, nullptr);
    // Spoils the bar first, so that the full bar after InitializeScaleHp can only come from that
    // call.
    bar->SetSize(0.2f);
    enemy->InitializeScaleHp(200.0f);
    EXPECT_FLOAT_EQ(bar->Size(), 1.0f);
    enemy->TakeDamage(50.0f, EnumDefine::TypeGetDamage::Normal);
    // 50 of 200 points are gone: 150 / 200 = 0.75.
    EXPECT_FLOAT_EQ(bar->Size(), 0.75f);
}

// ---- revive ----

TEST_F(ScreensTest, EachReviveCostsMoreGemsAndCountsToThree) {
    // With no video to offer, the panel can be left for the battle only by paying gems.
    UseAds("nofill");
    ASSERT_NE(EnterBattle(), nullptr);
    struct Case {
        int used, price;
        const char* line;
    };
    // Prices start at 10 and rise by 5 with each revive used, while the line counts the revive now
    // on offer: one used gives price 15 and "2/3".
    for (const Case c : {Case{0, 10, "REVIVE <color=#22a8e5>1/3</color>"}, Case{1, 15, "REVIVE <color=#22a8e5>2/3</color>"},
                         Case{2, 20, "REVIVE <color=#22a8e5>3/3</color>"}}) {
        Match().countTimeRevive = c.used;
        // Gems are put back to 100 for each death, so the amounts left are 90, 85 and 80 and do
        // not depend on the round before.
        auto* panel = LoseSquad<game::RevivePanel>(100);
        ASSERT_NE(panel, nullptr) << c.used;
        EXPECT_EQ(panel->timeRevive(), c.used + 1);
        EXPECT_EQ(game::RevivePanel::GetGemRevive(c.used + 1), c.price);
        EXPECT_TRUE(Shows(c.line)) << c.line;
        EXPECT_TRUE(Shows("<sprite=\"icon_gem\" name=\"icon_gem\"> " + std::to_string(c.price)));
        // The offer freezes the match, and a paid revive has to set time running again; a scale
        // left at 0 would leave the battle standing still.
        EXPECT_EQ(world.time().timeScale(), 0.0f);
        panel->ButtonReviveGem();
        EXPECT_EQ(Owned(IDItem::Gem), 100 - c.price);
        EXPECT_EQ(Match().countTimeRevive, c.used + 1);
        Play(0.5);
        EXPECT_EQ(Top<game::RevivePanel>(), nullptr);
        EXPECT_EQ(world.time().timeScale(), 1.0f);
    }
    EXPECT_EQ(game::RevivePanel::GetGemRevive(4), 25);
    // 80 gems are left, enough for the 25 a fourth would cost, so it is the limit of three that
    // leads to the defeat.
    Match().PlayerOnDeath();  // a fourth death: no revive left
    Play(0.5);
    EXPECT_NE(Top<game::DefeatPanel>(), nullptr);
}

TEST_F(ScreensTest, WithoutGemsOrAVideoTheDeathGoesStraightToTheDefeat) {
    UseAds("nofill");
    ASSERT_NE(EnterBattle(), nullptr);
    // One revive is counted as used so that the price is 15. The first revive costs 10, and 12
    // gems would have brought up the offer.
    Match().countTimeRevive = 1;
    EXPECT_NE(LoseSquad<game::DefeatPanel>(12), nullptr);  // the price is 15
    EXPECT_EQ(Owned(IDItem::Gem), 12);
}

TEST_F(ScreensTest, TheCountdownRunsFiveToZeroWhilePausedThenTheDefeatOpens) {
    UseAds("nofill");
    ASSERT_NE(EnterBattle(), nullptr);
    SetOwned(IDItem::Gem, 50);
    Match().PlayerOnDeath();
    std::vector<std::string> seconds;
    game::DefeatPanel* defeat = nullptr;
    for (int i = 0; i < 60 * 7 && defeat == nullptr; ++i) {
        // One frame at a time, so no second of the countdown is missed. A number is stored only
        // when it differs from the last one, which turns some sixty equal frames into one entry.
        Play(1.0 / 60.0);
        for (const char* s : {"5", "4", "3", "2", "1", "0"})
            if (Shows(s) && (seconds.empty() || seconds.back() != s)) seconds.push_back(s);
        // Once "0" has been seen the defeat may open at any frame, so the frozen time is required
        // only up to then.
        if (seconds.size() < 6) {
            EXPECT_EQ(world.time().timeScale(), 0.0f);
        }
        defeat = Top<game::DefeatPanel>();
    }
    EXPECT_EQ(seconds, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(Owned(IDItem::Gem), 50);
}

TEST_F(ScreensTest, AVideoClosedEarlyIsTheDefeatAndAWatchedOneRevives) {
    UseAds("fill", /*autoClose=*/false);
    ASSERT_NE(EnterBattle(), nullptr);
    SetOwned(IDItem::Gem, 0);
    // The watched video comes first, because it returns to the battle and leaves room for a second
    // death. The closed one then ends the battle, with the revive count still at 1.
    for (bool watch : {true, false}) {
        // Waits up to 10 s for a video to be ready. The second round needs this as well, since the
        // first one used up its video.
        for (int i = 0; i < 20 && !game::Mediation::Instance()->HasRewardVideo(); ++i) Play(0.5);
        ASSERT_TRUE(game::Mediation::Instance()->HasRewardVideo());
        Match().PlayerOnDeath();
        Play(0.3);
        auto* panel = Top<game::RevivePanel>();
        ASSERT_NE(panel, nullptr) << watch;
        panel->ButtonReviveAds();
        // The time before closing is what separates the two cases: after 1 s the video counts as
        // watched, after 0.1 s it does not.
        Play(watch ? 1.0 : 0.1);
        EXPECT_TRUE(ads->Close());
        Play(1.0);
        if (watch) {
            EXPECT_EQ(Match().countTimeRevive, 1);
            EXPECT_EQ(Top<game::RevivePanel>(), nullptr);
            EXPECT_EQ(world.time().timeScale(), 1.0f);
        } else {
            EXPECT_NE(Top<game::DefeatPanel>(), nullptr);
            EXPECT_EQ(Match().countTimeRevive, 1);
        }
    }
}

TEST_F(ScreensTest, GemsSpentWhileTheOfferShowsOpenFailAndItsYesIsTheDefeat) {
    UseAds("nofill");
    ASSERT_NE(EnterBattle(), nullptr);
    // 30 gems cover the first price of 10, so the offer opens. The amount drops to 3 afterwards,
    // so the press itself has to check the gems again.
    auto* panel = LoseSquad<game::RevivePanel>(30);
    ASSERT_NE(panel, nullptr);
    SetOwned(IDItem::Gem, 3);
    panel->ButtonReviveGem();
    Play(0.5);
    auto* confirm = YesOnlyConfirm("Fail", "Dont enought Gem");
    ASSERT_NE(confirm, nullptr);
    Play(6.0);  // the countdown stopped: the panel waits for the dialog
    EXPECT_EQ(Top<game::RevivePanel>(), panel);
    confirm->ButtonYes();
    Play(1.0);
    EXPECT_NE(Top<game::DefeatPanel>(), nullptr);
}

TEST_F(ScreensTest, ALostSquadOffersARevivesAndTheShipFliesBackIn) {
    UseAds("nofill");
    ASSERT_NE(EnterBattle(), nullptr);
    Play(3.0);
    // Exactly the price of the first revive: owning as much as it costs is enough.
    SetOwned(IDItem::Gem, 10);
    game::RevivePanel* panel = nullptr;
    // A squad may survive the loss of a ship, so ships are brought down one after another, with 3
    // s for the next to arrive, until the offer comes up. Between ships GetShip can be null, and
    // that round just waits.
    for (int death = 0; death < 6 && panel == nullptr; ++death) {
        if (game::ManagerPlayer* squad = game::ManagerPlayer::Current(); squad != nullptr && squad->GetShip() != nullptr)
            squad->OnDeath();
        Play(3.0);
        panel = Top<game::RevivePanel>();
    }
    ASSERT_NE(panel, nullptr);
    panel->ButtonReviveGem();
    Play(2.0);
    game::ManagerPlayer* squad = game::ManagerPlayer::Current();
    ASSERT_NE(squad, nullptr);
    EXPECT_FALSE(squad->BattleEnded());
    EXPECT_NE(squad->GetShip(), nullptr);
    // The match has stored no result: the offer alone does not count as a loss, and the battle
    // goes on after the revive.
    EXPECT_FALSE(Match().lastBattleWon.has_value());
}

TEST_F(ScreensTest, ALostBattleEndsOnTheDefeatAndItsMapExitLoadsHome) {
    UseAds("nofill");
    ASSERT_NE(EnterBattle(), nullptr);
    auto* defeat = LoseSquad<game::DefeatPanel>(0);
    ASSERT_NE(defeat, nullptr);
    defeat->ButtonMap();
    // The page to open at home is noted at the press, before the scene changes, because the home
    // scene is loaded only afterwards.
    EXPECT_EQ(Match().pageBackHome, 2);
    Play(2.0);
    EXPECT_EQ(ActiveScene(), 1);
}

// ---- pause ----

TEST_F(ScreensTest, ThePausePanelsTogglesWriteTheStoredSettings) {
    ASSERT_NE(EnterBattle(), nullptr);
    game::SFX* sfx = game::SFX::Instance();
    ASSERT_NE(sfx, nullptr);
    // Switched off beforehand, so the toggle below makes a real change in the stored setting.
    sfx->SetVibrateEnable(false);
    game::UIIngamePage::Current()->ButtonPause();
    Play(0.5);
    auto* pause = Top<game::PausePanel>();
    ASSERT_NE(pause, nullptr);
    // Set up while the panel was hidden: the toggles show the stored switches all the same.
    EXPECT_TRUE(Shows("ON")) << "the stored switches start on";
    EXPECT_FALSE(Shows("OFF"));
    pause->OnChangeVibration(true);
    EXPECT_TRUE(sfx->VibrateEnable());
    pause->OnChangeMusic(false);
    EXPECT_FALSE(sfx->BackgroundMusicEnable());
    pause->OnChangeSound(false);
    EXPECT_FALSE(sfx->SoundEffectEnable());
    pause->SensitiveChanged(1.6f);
    EXPECT_FLOAT_EQ(game::ManagerData::Instance()->playerInfo.sensitive, 1.6f);
    // Sensitivity is capped at 2, so 9 is stored as 2 while 1.6 is kept as given.
    pause->SensitiveChanged(9.0f);
    EXPECT_FLOAT_EQ(game::ManagerData::Instance()->playerInfo.sensitive, 2.0f);
}

TEST_F(ScreensTest, LeavingAnEndlessRunAsksFirstWithYesOnly) {
    ASSERT_NE(EnterBattle(), nullptr);
    // A campaign battle turned endless by its type alone, set before the pause panel opens,
    // because the panel shows the round and picks its way out by that type.
    Match().idGameType = EnumDefine::IDGameType::Endless;
    game::UIIngamePage::Current()->ButtonPause();
    Play(0.5);
    auto* pause = Top<game::PausePanel>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(Shows("ROUND 1"));
    pause->ButtonHome();
    Play(0.5);
    auto* confirm = YesOnlyConfirm("Are you sure?", "You will only get rewards. The scores will not be count.");
    ASSERT_NE(confirm, nullptr);
    // Pressing home has only opened the question; the battle scene stays until Yes is pressed.
    EXPECT_EQ(ActiveScene(), 2);
    confirm->ButtonYes();
    Play(2.0);
    EXPECT_EQ(Match().pageBackHome, 6);
    EXPECT_EQ(ActiveScene(), 1);
}

// ---- victory ----

TEST_F(ScreensTest, TheCoinVideoQuadruplesTheCoinsAndUsesOneOfTheDay) {
    UseAds("fill");
    ASSERT_NE(EnterBattle(), nullptr);
    Play(0.5);
    game::PlayerInfo& player = game::ManagerData::Instance()->playerInfo;
    auto* panel = WinWithThreeCoinVideosLeft(player);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->curRewards().Datastage().size(), 1u);
    // The starting amount is checked first, so the 480 below is known to be 4 x 120.
    ASSERT_EQ(panel->curRewards().Datastage()[0].amountMin, 120);
    panel->ButtonX2Rewards();
    Play(2.0);
    EXPECT_EQ(panel->curRewards().Datastage()[0].amountMin, 480);
    EXPECT_EQ(player.AmountRewardVideoVictoria(), 2);
    EXPECT_TRUE(Shows("Remain Time: 2/10"));

    // Takes the two remaining videos away, so the next press meets a count of 0. It has to refuse
    // with a message and leave the 480 coins as they are.
    player.AddAmountRewardVideoVictoria(-2);
    panel->ButtonX2Rewards();  // none left today
    Play(0.3);
    EXPECT_TRUE(Shows("No Times"));
    EXPECT_EQ(panel->curRewards().Datastage()[0].amountMin, 480);
}

TEST_F(ScreensTest, WithNoVideoTheCoinBonusOnlySaysAdsAreNotReady) {
    UseAds("nofill");
    ASSERT_NE(EnterBattle(), nullptr);
    Play(0.5);
    game::PlayerInfo& player = game::ManagerData::Instance()->playerInfo;
    auto* panel = WinWithThreeCoinVideosLeft(player);
    ASSERT_NE(panel, nullptr);
    panel->ButtonX2Rewards();
    Play(0.3);
    EXPECT_EQ(Notice(), "Ads is not ready now.");
    EXPECT_EQ(game::HUDPopup::Instance()->GetFrameActiveOnTop<game::ConfirmPage>(), nullptr) << "no FAILED dialog";
    EXPECT_FALSE(Shows("FAILED"));
    // A missing video costs nothing: the panel stays open, the coins stay at 120 and the three
    // videos of the day are still there.
    EXPECT_EQ(Top<game::VictoriaPanel>(), panel);
    EXPECT_EQ(panel->curRewards().Datastage()[0].amountMin, 120);
    EXPECT_EQ(player.AmountRewardVideoVictoria(), 3);
}

TEST_F(ScreensTest, AVideoAndAnInterstitialCoverTheScreenAndTakeEveryTouchUntilClosed) {
    // Ads stay open until the test closes them, which gives it time to look at the cover and its
    // countdown.
    UseAds("fill", /*autoClose=*/false);
    ASSERT_NE(EnterBattle(), nullptr);
    Play(0.5);
    game::PlayerInfo& player = game::ManagerData::Instance()->playerInfo;
    auto* panel = WinWithThreeCoinVideosLeft(player);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(game::Mediation::Instance()->HasRewardVideo());
    game::AdsFake* fake = game::AdsFake::Instance();
    EXPECT_FALSE(fake->AdShown());

    panel->ButtonX2Rewards();
    Play(0.1);
    EXPECT_TRUE(fake->AdShown());
    EXPECT_TRUE(Shows("AD"));
    EXPECT_TRUE(Shows("REWARDED VIDEO"));
    EXPECT_EQ(fake->CountdownText(), "1");
    EXPECT_FALSE(fake->CloseShown()) << "no way out before the countdown ends";
    // The raycast works on laid-out rectangles, so the cover that has just appeared is laid out
    // before it is probed.
    ui.UpdateLayout();
    // Three points far apart, since a cover that left a gap would let a touch through to the panel
    // beneath.
    for (engine::Vec2 at : {engine::Vec2{540, 960}, engine::Vec2{100, 1800}, engine::Vec2{1000, 100}}) {
        engine::Graphic* hit = ui.Raycast(at);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->gameObject().name(), "Ad") << "the cover takes the touch at " << at.x << "," << at.y;
    }
    Play(0.6);
    EXPECT_TRUE(fake->CloseShown());
    EXPECT_EQ(panel->curRewards().Datastage()[0].amountMin, 120) << "paid only once the video closes";
    ASSERT_TRUE(fake->closeButton()->Press());
    Play(0.3);
    EXPECT_FALSE(fake->AdShown());
    // The coins change after the close button and not when the countdown ends, so the reward hangs
    // on the ad's closing.
    EXPECT_EQ(panel->curRewards().Datastage()[0].amountMin, 480);

    // An interstitial shows the same cover.
    for (int i = 0; i < 20 && !game::ManagerAds::Instance()->CheckCanShowInterstitial(); ++i) Play(0.5);
    bool closed = false;
    game::ManagerAds::Instance()->ShowInterstitial(game::PositionAds::HOME, [&closed] { closed = true; });
    Play(0.1);
    EXPECT_TRUE(fake->AdShown());
    EXPECT_TRUE(Shows("INTERSTITIAL"));
    Play(0.6);
    ASSERT_TRUE(fake->closeButton()->Press());
    Play(0.3);
    EXPECT_FALSE(fake->AdShown());
    EXPECT_TRUE(closed);
}

TEST_F(ScreensTest, WinningTheFifthLevelAtTheFrontShowsAnInterstitialAtOnce) {
    UseAds("fill", /*autoClose=*/false);
    ASSERT_NE(EnterBattle(), nullptr);
    for (int i = 0; i < 20 && !game::ManagerAds::Instance()->CheckCanShowInterstitial(); ++i) Play(0.5);
    ASSERT_TRUE(game::ManagerAds::Instance()->CheckCanShowInterstitial());
    auto* panel = Win();
    ASSERT_NE(panel, nullptr);
    // Level index 4 is the fifth level, and levelUnlock at the same value makes it the newest one
    // reached. Both are set, and the pacing count cleared, before the press that reads them.
    Match().levelSelected = 4;
    game::ManagerData::Instance()->playerInfo.levelUnlock = 4;
    game::ManagerAds::Instance()->countAds = 0;
    panel->ButtonNextLevel();
    // Asked with no frame in between: the ad has to be up as soon as the button returns, and the
    // next level is already selected beneath it.
    const auto ad = ads->ActiveAd();
    ASSERT_TRUE(ad.has_value()) << "the first paced call at the fifth level shows";
    EXPECT_EQ(ad->kind, engine::AdKind::Interstitial);
    EXPECT_EQ(Match().levelSelected, 5);
    ads->Close();
}

TEST_F(ScreensTest, TheDefeatsUpgradeGoesHomeWithItsInterstitial) {
    UseAds("fill", /*autoClose=*/false);
    ASSERT_NE(EnterBattle(), nullptr);
    for (int i = 0; i < 20 && !game::ManagerAds::Instance()->CheckCanShowInterstitial(); ++i) Play(0.5);
    game::ManagerData::Instance()->playerInfo.levelUnlock = 12;  // every call shows
    game::UIIngameManager::Instance()->OnDEFEATED();
    Play(0.5);
    auto* defeat = Top<game::DefeatPanel>();
    ASSERT_NE(defeat, nullptr);
    // No ad is up when the defeat opens, so the one found after the press belongs to the upgrade
    // button.
    EXPECT_FALSE(ads->ActiveAd().has_value());
    defeat->ButtonUpgrade();
    EXPECT_EQ(Match().pageBackHome, 1);
    EXPECT_TRUE(ads->ActiveAd().has_value()) << "the upgrade road shows its interstitial";
    ads->Close();
    Play(2.0);
    EXPECT_EQ(ActiveScene(), 1);
}

TEST_F(ScreensTest, AReplayClaimsOnceAndStartsTheLevelAfreshForItsEnergy) {
    ASSERT_NE(EnterBattle(), nullptr);
    Play(0.5);
    SetOwned(IDItem::Energy, 20);
    const int coins = Owned(IDItem::Coin);
    Match().rewardsInGame = game::RewardsData({game::RewardData(IDItem::Coin, 70)});
    Match().dicPassiveSkill.clear();
    // Two used revives and a booster are left over on purpose; the replay must clear both, or the
    // new run would begin with the old one's state.
    Match().countTimeRevive = 2;
    Match().listItemBosster = {IDItem::Booster_04};
    game::UIIngameManager::Instance()->OnVictoria();
    Play(0.5);
    auto* panel = Top<game::VictoriaPanel>();
    ASSERT_NE(panel, nullptr);
    const int energy = Match().ReplayEnergy();
    EXPECT_EQ(energy, 5);  // easy
    panel->ButtonReplay();
    // The 70 coins are paid at the press. They are compared again after the scene has reloaded,
    // which would show a second claim as 140.
    EXPECT_EQ(Owned(IDItem::Coin), coins + 70);
    EXPECT_EQ(Owned(IDItem::Energy), 20 - energy);
    EXPECT_EQ(Match().countTimeRevive, 0);
    EXPECT_TRUE(Match().listItemBosster.empty());
    // The 70 coins set above must be gone from the match, replaced by what this level pays now.
    // The lookup counts levels from 1, hence the + 1.
    const game::RewardsData fresh = Match().RewardsLevelCampaign(Match().levelSelected + 1, Match().idGameMode);
    ASSERT_EQ(Match().rewardsInGame.Datastage().size(), fresh.Datastage().size());
    Play(3.0);
    EXPECT_EQ(ActiveScene(), 2);
    EXPECT_NE(Top<game::UIIngamePage>(), nullptr);
    EXPECT_EQ(Owned(IDItem::Coin), coins + 70);  // claimed once
}

// A boss battle's and an endless run's replay pays what their entry pages pay, 10, whatever the
// mode; the panel's replay takes it from the save.
TEST_F(ScreensTest, ABossBattlesReplayPaysTheEntryPagesTen) {
    // Easy would cost 5 in the campaign, so a price of 10 here can only come from the battle's
    // type.
    battle = game::LaunchBattle{1, EnumDefine::IDGameMode::Easy, EnumDefine::IDGameType::Boss};
    ASSERT_NE(EnterBattle(), nullptr);
    ASSERT_EQ(Match().idGameType, EnumDefine::IDGameType::Boss);
    EXPECT_EQ(Match().ReplayEnergy(), 10);
    SetOwned(IDItem::Energy, 25);
    auto* panel = Win();
    ASSERT_NE(panel, nullptr);
    panel->ButtonReplay();
    EXPECT_EQ(Owned(IDItem::Energy), 15);
    world.services().Remove<game::LaunchBattle>();
}

// An endless run's end of round keeps the run's score and, when they beat the best, its rounds.
TEST_F(ScreensTest, AnEndlessRoundKeepsTheScoreAndTheBestRounds) {
    battle = game::LaunchBattle{1, EnumDefine::IDGameMode::Easy, EnumDefine::IDGameType::Endless};
    ASSERT_NE(EnterBattle(), nullptr);
    ASSERT_EQ(Match().idGameType, EnumDefine::IDGameType::Endless);
    // A best of 5 rounds: 7 beats it and is stored, 6 does not and leaves the 7. The score is kept
    // as the run's total either way, 1234 and then 1234 + 100 = 1334.
    Save().endlessDatastage.rounds = 5;
    Match().AddScore(1234);
    Match().UpdataCurWave(7);
    EXPECT_EQ(Save().endlessDatastage.score, 1234);
    EXPECT_EQ(Save().endlessDatastage.rounds, 7);
    Match().AddScore(100);
    Match().UpdataCurWave(6);
    EXPECT_EQ(Save().endlessDatastage.score, 1334);
    EXPECT_EQ(Save().endlessDatastage.rounds, 7) << "the best rounds stay";
    world.services().Remove<game::LaunchBattle>();
}

// NEXT stands on the victory panel of every campaign level but the last.
TEST_F(ScreensTest, NextIsOfferedAfterEveryCampaignLevelButTheLast) {
    ASSERT_NE(EnterBattle(), nullptr);
    Play(0.5);
    const int count = game::ManagerData::Instance()->CampaignLevelCount();
    // With more than two levels, count - 2 is a real level that is neither the first nor the last.
    ASSERT_GT(count, 2);
    for (const int level : {count - 2, count - 1}) {
        SCOPED_TRACE(level);
        // Set before the win, because the panel decides about NEXT while it opens. Level indexes
        // count from 0, so count - 1 is the last level.
        Match().levelSelected = level;
        auto* panel = Win();
        ASSERT_NE(panel, nullptr);
        engine::Transform* next = panel->transform().Find("Box/BtnNextLevel");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->gameObject().activeSelf(), level != count - 1);
    }
}

// The active skill's cool-down is its owned level's, shortened by the cool-down talent's share:
// Nova Spiral waits 25 s at level 0 and 24.583 s at level 1; Quick Charge takes 3.9 % at its
// level 1, Cool Head 7.1 % at its level 2.
TEST_F(ScreensTest, TheSkillsCoolDownIsItsLevelsShortenedByTheCoolDownTalent) {
    ASSERT_NE(EnterBattle(), nullptr);
    game::IngameSkillRow* row = game::IngameSkillRow::Current();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->ActiveView(), nullptr);
    const game::ItemsDatastageBase& config = game::ManagerData::Instance()->dataBase;
    const auto* spiral = config.GetItemData<game::SkillDataBase>(IDItem::Skill_Active_02);
    ASSERT_NE(spiral, nullptr);
    // With no talent the level 1 wait stays 24.583 s. With 3.9 % off it is 24.583 x 0.961, about
    // 23.624 s, and 7.1 % off the 25 s of level 0 gives 23.225 s.
    const struct {
        IDItem talent;
        int talentLevel, skillLevel;
        float coolDown;
    } cases[] = {{IDItem::None, 0, 1, 24.583f},
                 {IDItem::Skill_Talent_06, 1, 1, 24.583f * (1.0f - 0.039f)},
                 {IDItem::Skill_Talent_09, 2, 0, 25.0f * (1.0f - 0.071f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(game::EnumNames::Text(c.talent));
        // Emptied for each case, so that one talent's share does not add to the next one's.
        Match().dicPassiveSkill.clear();
        if (c.talent != IDItem::None)
            Match().dicPassiveSkill.emplace_back(config.GetItemData<game::SkillDataBase>(c.talent), c.talentLevel);
        const game::SkillDataSave owned(IDItem::Skill_Active_02, EnumDefine::IDRank::D, 0, c.skillLevel);
        row->ActiveView()->Initialize(spiral, &owned);
        EXPECT_NEAR(row->ActiveView()->TimeCountDown(), c.coolDown, 1e-3f);
    }
}

// The super button puts the ship at level 10 for 5 s; a second press on either button while its
// circle runs does nothing.
TEST_F(ScreensTest, TheSuperLastsFiveSecondsAndAPressDuringACoolDownDoesNothing) {
    ASSERT_NE(EnterBattle(), nullptr);
    game::IngameSkillRow* row = game::IngameSkillRow::Current();
    ASSERT_NE(row, nullptr);
    game::SkillViewPower* power = row->PowerView();
    ASSERT_NE(power, nullptr);
    // The button starts in a cool-down of its own, so the test waits up to 20 s for it; a press
    // before that would be ignored.
    for (int i = 0; i < 20 && power->CoolingDown(); ++i) Play(1.0);  // the first 10 s after loading
    ASSERT_FALSE(power->CoolingDown());
    const game::ShipBehaviorBase* ship = game::ManagerPlayer::Current()->GetShip();
    ASSERT_NE(ship, nullptr);
    int supers = 0;
    game::EventDispatcher::Instance()->AddListener<game::StructDefine::ChangeLevelAttack>(
        [&supers](const game::StructDefine::ChangeLevelAttack& e) { supers += e.level == 10 ? 1 : 0; });
    power->ButtonSelect();
    EXPECT_EQ(supers, 1);
    EXPECT_TRUE(power->CoolingDown());
    Play(1.0);
    power->ButtonSelect();
    EXPECT_EQ(supers, 1) << "pressed during the cool-down";
    // 1.0 + 3.8 = 4.8 s after the first press the ship is still super, and at 5.2 s it is not. Had
    // the press at 1 s restarted it, it would have lasted until 6 s.
    Play(3.8);
    EXPECT_TRUE(ship->IsSuper());
    Play(0.4);
    EXPECT_FALSE(ship->IsSuper());

    // The skill button on a 2 s cool-down: pressed again 1 s in, it still comes back at 2 s.
    game::SkillView* skill = row->ActiveView();
    ASSERT_NE(skill, nullptr);
    skill->gameObject().SetActive(true);
    // Set by hand because Initialize is given no skill data; the wait of 2 s then stays in force.
    skill->timeCountDown = 2.0f;
    Match().dicPassiveSkill.clear();
    skill->Initialize(nullptr, nullptr);
    ASSERT_FALSE(skill->CoolingDown());
    skill->ButtonSelect();
    EXPECT_TRUE(skill->CoolingDown());
    Play(1.0);
    skill->ButtonSelect();
    // 2.2 s after the first press the button is ready again. A cool-down restarted by the press at
    // 1 s would run until 3 s.
    Play(1.2);
    EXPECT_FALSE(skill->CoolingDown()) << "the press during the cool-down restarted it";
}

// Without the energy for a replay the energy shop opens; its close replays when energy was
// bought, else claims and goes home.
class ReplayShopTest : public ScreensTest {
protected:
    // Both tests share this path up to the shop and part at the purchase. The ASSERT lines return
    // from this helper alone, which is enough as the tests do nothing after calling it.
    void ReplayWithoutEnergy(bool buyEnergy) {
        ASSERT_NE(EnterBattle(), nullptr);
        Play(0.5);
        // Less than the 5 an easy replay costs, so the press cannot go through and has to open the
        // shop.
        SetOwned(IDItem::Energy, 2);
        // No energy point falls due while the home scene loads: the count below is the shop's.
        game::ManagerData::Instance()->playerInfo.ResetTargetTimeRegen(3600.0, game::DataClock::Now());
        SetOwned(IDItem::Gem, 100);
        const int coins = Owned(IDItem::Coin);
        Match().rewardsInGame = game::RewardsData({game::RewardData(IDItem::Coin, 70)});
        auto* panel = Win();
        ASSERT_NE(panel, nullptr);
        panel->ButtonReplay();
        Play(0.5);
        auto* shop = game::HUDPopup::Instance()->GetFrameActiveOnTop<game::ShopPopup>();
        ASSERT_NE(shop, nullptr) << "the energy shop opens over the panel";
        // Opening the shop must not claim yet: the claim belongs to the close, where the player's
        // choice is known.
        EXPECT_FALSE(panel->claimed());
        if (buyEnergy) shop->Cell(IDItem::ShopHotDeal_01)->ButtonSelect();
        shop->ButtonClose();  // the panel goes with the scene it loads
        Play(0.5);
        EXPECT_EQ(Owned(IDItem::Coin), coins + 70) << "the rewards are claimed either way";
        // With a purchase, 2 owned + 20 bought - 5 for the replay = 17. Without one the 2 stay
        // untouched.
        EXPECT_EQ(Owned(IDItem::Energy), buyEnergy ? 2 + 20 - 5 : 2);
        if (!buyEnergy) {
            EXPECT_EQ(Match().pageBackHome, 0);
        }
        Play(3.0);
        // The bought energy leads back into the battle scene, 2; without it the home scene, 1, is
        // loaded.
        EXPECT_EQ(ActiveScene(), buyEnergy ? 2 : 1);
    }
};

TEST_F(ReplayShopTest, ClosedWithoutBuyingItClaimsAndGoesHome) { ReplayWithoutEnergy(false); }
TEST_F(ReplayShopTest, WithEnergyBoughtItReplays) { ReplayWithoutEnergy(true); }

TEST_F(ScreensTest, AWinWithTheDroneTutorialDueShowsItsGiftAndItsCloseClaimsAndGoesHome) {
    ASSERT_NE(EnterBattle(static_cast<int>(EnumDefine::IDTutorial::EquipmentDrone)), nullptr);
    Play(0.5);
    // The drone has to be locked at the start, or finding it unlocked later would not show that
    // the gift gave it.
    ASSERT_FALSE(Save().GetItemData(IDItem::Drone_01)->IsUnlock()) << "a new player owns no drone";
    const int coins = Owned(IDItem::Coin);
    Match().rewardsInGame = game::RewardsData({game::RewardData(IDItem::Coin, 30)});
    Match().dicPassiveSkill.clear();
    game::UIIngameManager::Instance()->OnVictoria();
    Play(0.5);
    auto* gift = game::HUDPopup::Instance()->GetFrame<game::CongratulatePage>();
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->Showed());
    // The two halves come at different times: the drone is given when the gift page shows, the
    // coins when it is closed.
    EXPECT_EQ(Owned(IDItem::Coin), coins) << "nothing claimed before the close";
    EXPECT_TRUE(Save().GetItemData(IDItem::Drone_01)->IsUnlock()) << "the drone the tutorial equips is given";
    gift->ButtonYes();
    Play(0.5);
    EXPECT_EQ(Owned(IDItem::Coin), coins + 30);
    EXPECT_EQ(Match().pageBackHome, 0);
    Play(2.0);
    EXPECT_EQ(ActiveScene(), 1);
}

// The skill tutorial's gift is the skill its slot's card shows, and giving it makes it owned.
TEST_F(ScreensTest, TheSkillTutorialsGiftIsTheCardItsSlotSelectsAndIsGiven) {
    ASSERT_NE(EnterBattle(static_cast<int>(EnumDefine::IDTutorial::EquipmentSkill)), nullptr);
    Play(0.5);
    const IDItem gift = IDItem::Skill_Active_04;
    ASSERT_FALSE(Save().GetItemData(gift)->IsUnlock());
    // The gift and the slot's card are stored in different places. They have to agree, or the
    // tutorial would ask the player to equip a skill that was not given.
    const auto& slots = game::ManagerData::Instance()->dataBase.EquipmentDatastage();
    EXPECT_EQ(slots.GetDataItem(EnumDefine::ItemType::Skill, EnumDefine::IDDirect::Left).idItem, gift)
        << "the skill slot's card is the gift";
    ASSERT_TRUE(game::VictoriaPanel::GiftOf(EnumDefine::IDTutorial::EquipmentSkill).has_value());
    EXPECT_EQ(game::VictoriaPanel::GiftOf(EnumDefine::IDTutorial::EquipmentSkill)->item, gift);
    game::VictoriaPanel::GrantEquipGift(gift);
    EXPECT_TRUE(Save().GetItemData(gift)->IsUnlock());
    // An item that is not equipment is passed over, so the chest count stays 0.
    game::VictoriaPanel::GrantEquipGift(IDItem::Chest_2);  // chests are the chest page's to give
    EXPECT_EQ(Owned(IDItem::Chest_2), 0);
}

// ---- tutorial talk ----

class TalkTest : public ScreensFixture {
protected:
    // Belongs to the tutorial page; the fixture only borrows it after SetUp has opened that page.
    // The count in done is raised by the callbacks the tests hand to the talk.
    game::TextTalkBase* talk = nullptr;
    int done = 0;

    void SetUp() override {
        ScreensFixture::SetUp();
        ASSERT_NE(EnterBattle(), nullptr);
        auto* page = game::UIIngameManager::Instance()->Show<game::TutorialPage>();
        ASSERT_NE(page, nullptr);
        Play(0.5);
        talk = page->textTalk();
        ASSERT_NE(talk, nullptr);
        // The box is switched on by hand, because these tests start lines on it directly and do
        // not go through the page's ShowTextTalk.
        talk->gameObject().SetActive(true);
        game::ManagerGame::Instance()->PauseGame(true);  // a talk runs on real time
    }
    // The distinct texts the box showed frame by frame until the callback.
    std::vector<std::string> Run(std::vector<std::string> lines, bool isAnim, int maxFrames = 600) {
        std::vector<std::string> shown;
        talk->RunAnimDescription(std::move(lines), [this] { ++done; }, isAnim);
        // Stops at the callback or after maxFrames, 10 s at 60 frames a second, so a talk that
        // never ends fails the test instead of hanging it. It needs done at 0 on entry: with an
        // older count left in it, the loop would not run at all.
        for (int i = 0; i < maxFrames && done == 0; ++i) {
            // Compared with the last text alone, so a line that holds for seconds gives one entry,
            // while a text that returns later would be listed again.
            if (shown.empty() || shown.back() != talk->Shown()) shown.push_back(talk->Shown());
            Frames(1);
        }
        return shown;
    }
};

TEST_F(TalkTest, LinesTypeInCapitalsHoldTheirTimeAndEndInTheCallback) {
    const std::vector<std::string> typed = Run({"ab", "cd"}, true);
    // There is no entry "A": the first text seen already holds two letters. The cases with tags
    // below start the same way.
    EXPECT_EQ(typed, (std::vector<std::string>{"AB", "CD"}));
    EXPECT_EQ(done, 1);
    done = 0;
    // Without the animation a line shows whole at once. The empty second line still takes its turn
    // and appears as an empty text before the callback.
    const std::vector<std::string> instant = Run({"hi", ""}, false);
    EXPECT_EQ(instant, (std::vector<std::string>{"HI", ""}));
    EXPECT_EQ(done, 1);
}

// Every tutorial line fits the talk box whole, and stays long enough to be read once typed.
TEST_F(TalkTest, EveryTutorialLineFitsTheBoxAndStaysToBeRead) {
    engine::Transform* box = talk->transform().Find("Bubble/TxtTalk");
    ASSERT_NE(box, nullptr);
    engine::Text* text = box->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    const auto* area = dynamic_cast<const engine::RectTransform*>(&text->transform());
    ASSERT_NE(area, nullptr);
    using IDTutorial = EnumDefine::IDTutorial;
    int lines = 0;
    for (IDTutorial step : {IDTutorial::Ingame, IDTutorial::EquipmentDrone, IDTutorial::EquipmentSkill,
                            IDTutorial::OpenChest_2, IDTutorial::OpenChest_3}) {
        const std::vector<std::string>* talks = game::ManagerData::Instance()->smallsData.tutorial.TalkLines(step);
        ASSERT_NE(talks, nullptr);
        for (const std::string& line : *talks) {
            // Measured in capitals, as the talk shows them, since they can take more room than the
            // line as written.
            text->SetText(game::TextTalkBase::Upper(line));
            // One frame lets the new text settle before its height is read.
            Frames(1);
            EXPECT_LE(text->preferredHeight(), area->size().y) << line;
            ++lines;
        }
    }
    // Keeps the test from passing on empty lists, where the loop above would check nothing.
    EXPECT_GE(lines, 6);

    talk->RunAnimDescription({"a line to read"}, [this] { ++done; }, true);
    int whole = 0;
    for (int i = 0; i < 60 * 10 && done == 0; ++i) {
        // Counts the frames after the last letter is typed and before the callback; 60 x 3 of them
        // make three seconds of reading time.
        if (!talk->Typing()) ++whole;
        Frames(1);
    }
    EXPECT_EQ(done, 1);
    EXPECT_GE(whole, 60 * 3) << "frames the typed line stayed";
}

TEST_F(TalkTest, ATagIsTypedInOneStepAndKeepsItsOwnCase) {
    // After "AB" the typing meets a tag and jumps past the last closing mark, so "CD" arrives
    // together with both tags. A half-typed tag would show its raw marks in the box. "E" and "F"
    // then follow one by one.
    const std::vector<std::string> typed = Run({"ab<color=#22a8e5>cd</color>ef"}, true);
    EXPECT_EQ(typed, (std::vector<std::string>{"AB", "AB<color=#22a8e5>CD</color>", "AB<color=#22a8e5>CD</color>E",
                                               "AB<color=#22a8e5>CD</color>EF"}));
}

TEST_F(TalkTest, TapsCompleteThenSkipAndALateTapRunsNothingTwice) {
    talk->RunAnimDescription({"hello pilot", "go"}, [this] { ++done; }, true);
    EXPECT_TRUE(talk->Typing());
    // A tap has two meanings: while a line is typing it completes the line, and on a complete line
    // it moves on. Two lines therefore take four taps, and the callback runs with the fourth.
    talk->OnSkip();
    EXPECT_EQ(talk->Shown(), "HELLO PILOT");
    talk->OnSkip();
    EXPECT_EQ(talk->indexProcess(), 1);
    EXPECT_EQ(talk->Shown(), "GO");
    talk->OnSkip();  // still typing: completes it
    EXPECT_EQ(done, 0);
    talk->OnSkip();
    EXPECT_EQ(done, 1);
    // The talk is over, so this tap and the 2 s after it must leave the count at 1.
    talk->OnSkip();
    Play(2.0);
    EXPECT_EQ(done, 1);
}

TEST(TalkIndex, TypingJumpsFromATagToTheLastClosingMark) {
    struct Case {
        const char* s;
        int at, next;
    };
    // In "AB<b>C</b>D" the tag opens at 2 and the last ">" stands at 9, so 2 becomes 9. A position
    // on a plain letter stays, and so does a "<" with no ">" after it, which keeps an unfinished
    // tag from running past the end.
    for (const Case c : {Case{"ABCD", 1, 1}, Case{"AB<b>C</b>D", 2, 9}, Case{"AB<b", 2, 2}, Case{"AB<", 2, 2}}) {
        EXPECT_EQ(game::TextTalkBase::GetIndex(c.s, c.at), c.next) << c.s;
    }
    // Letters inside the marks keep their case, since a tag's name and colour are not text to be
    // shown.
    EXPECT_EQ(game::TextTalkBase::Upper("go <color=#22a8e5>now</color>!"), "GO <color=#22a8e5>NOW</color>!");
}

TEST_F(ScreensTest, TheFirstBattleTalksThenTheHandHoldsTheFirstWave) {
    // Step 0 and no battle asked for, as for a new player: the loader has to choose the first
    // battle by itself.
    ASSERT_NE(EnterBattle(0, /*launch=*/false), nullptr);
    bool talked = false;
    // Looks after each single frame for up to 8 s, because the full line stands for a limited
    // time.
    for (int i = 0; i < 60 * 8 && !talked; ++i) {
        Play(1.0 / 60.0);
        talked = Shows("WELCOME, PILOT! DRAG ANYWHERE TO STEER YOUR SHIP.");
    }
    EXPECT_TRUE(talked);
    auto* page = game::UIIngameManager::Instance()->GetFrame<game::TutorialPage>();
    ASSERT_NE(page, nullptr);
    // Four taps finish two lines at most, one tap to complete each and one to leave it. Taps after
    // the end do nothing.
    for (int tap = 0; tap < 4; ++tap) {
        page->textTalk()->OnSkip();
        Play(0.1);
    }
    Play(0.5);
    EXPECT_FALSE(page->textTalk()->gameObject().activeInHierarchy());
    // The hand is looked for by name in the dump of the interface, after the check that the talk
    // box has gone.
    const nlohmann::json dump = engine::UiDump::Collect(world);
    EXPECT_NE(dump.dump().find("MoveTutorial"), std::string::npos) << "the movement hand shows";
}

}  // namespace
