// The battle overlay's notices and indicators on a real battle: the end-of-wave notice and the
// boss warning on unscaled time, the ship's level pips and badge, kills scoring with floating
// pooled scores, the tutorial pickup's line and the talking pilot of the first battle.
#include "ScreensFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/fx/components/SkeletonGraphic.h"
#include "engine/render/components/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/bosses/BossBase.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pools/PoolManager.h"
#include "game/match/screens/IngameShipInfo.h"
#include "game/match/screens/NPCBase.h"
#include "game/match/screens/ScoreJump.h"
#include "game/match/screens/TutorialPage.h"
#include "game/match/screens/UIIngamePage.h"
#include "game/match/screens/WarningPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using game::EnumDefine;
using zxscreens::ScreensFixture;

// Enters a real battle for each test and keeps its page at hand. Tests then call the page directly
// or dispatch game events, let time pass with Play, and look at the scene objects that Find picks
// out by name. Several pause the match first, to show that an animation runs on unscaled time.
class OverlayTest : public ScreensFixture {
protected:
    game::UIIngamePage* page = nullptr;

    void SetUp() override {
        ScreensFixture::SetUp();
        engine::EffectLibrary::Install(world, assets);  // the notice and the pilot are skeletons
        // A fatal failure in SetUp keeps the test body from running, so the tests can use page
        // without checking it for null.
        ASSERT_NE(EnterBattle(), nullptr);
        page = game::UIIngamePage::Current();
        ASSERT_NE(page, nullptr);
    }
    // The first object of that name carrying a T, or null. Passing true takes in inactive objects
    // too, which the warning panel needs: it is looked up while still hidden.
    template <class T>
    T* Find(const char* name) {
        for (T* c : world.FindObjectsOfType<T>(true))
            if (c->gameObject().name() == name) return c;
        return nullptr;
    }
};

TEST_F(OverlayTest, TheEndOfWaveNoticePlaysAWordAndShrinksAwayFiveSecondsAfterItEvenPaused) {
    // The notice may show one of these four words, so the test accepts whichever is on screen.
    const std::set<std::string> words{"GREAT!", "EXCELLENT!", "PERFECT!", "AMAZING!"};
    EXPECT_FALSE(page->NotifyShown());
    Match().PauseGame(true);  // the notice runs on the real clock
    const float length = page->ShowNotifyEndWave();
    EXPECT_FLOAT_EQ(length, 2.0f);
    EXPECT_TRUE(page->NotifyShown());
    Play(0.7);
    std::string word;
    for (const std::string& text : Texts())
        if (words.count(text) != 0) word = text;
    EXPECT_FALSE(word.empty()) << "a word of the notice shows mid-animation";
    // Together with the 0.7 s already played this stops 0.2 s before length + kNotifyLinger, where
    // the notice must still show. The 0.4 s played next end 0.2 s after that moment, where it must
    // be gone.
    Play(length + game::UIIngamePage::kNotifyLinger - 0.9);
    EXPECT_TRUE(page->NotifyShown());
    Play(0.4);
    EXPECT_FALSE(page->NotifyShown());
    Match().PauseGame(false);
}

TEST_F(OverlayTest, TheBossWarningFlashesRunsItsStripesOutAndHidesAfterTwoSecondsPaused) {
    auto* panel = Find<game::WarningPanel>("WarningPanel");
    ASSERT_NE(panel, nullptr);
    auto* glow = Find<engine::Image>("ImgWarning");
    auto* up = Find<engine::RectTransform>("LineUp");
    auto* down = Find<engine::RectTransform>("LineDown");
    ASSERT_TRUE(glow && up && down);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    Match().PauseGame(true);
    // The first round stops at 1.85 s with the panel still up, so the second call lands on a
    // running warning. The zero checks right after the call then prove that the glow and the
    // stripes were reset.
    for (int round = 0; round < 2; ++round) {  // a second warning starts over from the middle
        page->ShowNotifyWarning();
        EXPECT_TRUE(panel->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(glow->color().a, 0.0f);
        EXPECT_FLOAT_EQ(up->anchoredPosition().x, 0.0f);
        Play(0.25);
        EXPECT_GT(glow->color().a, 0.3f);
        Play(1.6);
        EXPECT_TRUE(panel->gameObject().activeSelf());
        EXPECT_LT(up->anchoredPosition().x, -400.0f);
        EXPECT_GT(down->anchoredPosition().x, 400.0f);
        if (round == 0) continue;
        // 0.25 + 1.6 + 0.3 = 2.15 s since the second call, just past the two seconds a warning
        // lasts.
        Play(0.3);
        EXPECT_FALSE(panel->gameObject().activeSelf());
    }
    Match().PauseGame(false);
}

// Campaign level 5 ends in a boss: its waves shot down as they come, the warning shows when the
// boss wave begins, before the boss flies in, and is gone once it is there.
class OverlayBossTest : public OverlayTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which registers this battle and loads it; a level set
        // later would miss the start.
        battle.level = 5;
        OverlayTest::SetUp();
    }
};

TEST_F(OverlayBossTest, TheWarningShowsBeforeTheBossAndHidesAsItFliesIn) {
    auto* panel = Find<game::WarningPanel>("WarningPanel");
    game::ManagerEnemies* enemies = game::ManagerEnemies::Current();
    ASSERT_TRUE(panel && enemies);
    auto bosses = [this] { return world.FindObjectsOfType<game::BossBase>().size(); };
    int frame = 0;
    // At 60 frames a second this allows two minutes. The loop ends on the first frame that has the
    // panel up, so the boss count below is taken at the warning's start.
    for (; frame < 60 * 120 && !panel->gameObject().activeSelf(); ++frame) {
        if (frame % 15 == 0) {
            // Four times a second the enemies present are shot down, so the waves move on without
            // a player. The loop walks a copy of the list, so a kill that changes the live list
            // cannot upset it.
            for (const auto& entry : std::vector(enemies->Enemies())) {
                engine::Transform* t = entry.Get();
                // An entry's object may be gone or inactive, and a body may already be dead; those
                // are passed over.
                auto* body = t && t->gameObject().activeInHierarchy() ? t->GetComponent<game::EnemyBase>() : nullptr;
                if (body != nullptr && body->IsLive) body->TakeDamage(1.0e6f, EnumDefine::TypeGetDamage::Normal);
            }
        }
        Frames(1);
    }
    ASSERT_TRUE(panel->gameObject().activeSelf()) << "no warning within two minutes; wave " << enemies->CurLevelWave()
                                                  << " of " << enemies->WaveCount() << ", frame " << frame;
    EXPECT_EQ(bosses(), 0u) << "the warning comes first";
    EXPECT_EQ(enemies->CurLevelWave(), 4);
    // A little over the warning's two seconds: by then the panel is hidden and exactly one boss is
    // in the world.
    Play(2.2);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(bosses(), 1u);
}

TEST_F(OverlayTest, TheLevelBadgeLightsOnePipPerLevelAndShowsTheTopAndSuperLooks) {
    auto* info = page->gameObject().GetComponentInChildren<game::IngameShipInfo>(true);
    ASSERT_NE(info, nullptr);
    // Null both when the child is missing and when it has no Image, so the asserts on the result
    // catch either case.
    auto part = [info](const char* name) {
        engine::Transform* t = info->transform().Find(name);
        return t != nullptr ? t->gameObject().GetComponent<engine::Image>() : nullptr;
    };
    engine::Image* icon = part("Icon");
    engine::Image* glow = part("Glow");
    ASSERT_TRUE(icon && glow);
    // Read before the first level event, because rows with a null sprite expect the badge to
    // return to this one.
    const std::string own = icon->spriteName();
    struct Case {
        int level;
        EnumDefine::IDRank rank;
        int pips;
        const char* sprite;  // nullptr: the badge's own
        float scale;
        bool glowing;
    };
    // Pips are level + 1 up to ten: level 0 lights 1, level 5 lights 6, level 10 lights 10 and not
    // 11. Rank decides the look: level 5 is the top for D but not for B. The order of rows
    // matters, since the last one checks that sprite, scale, glow and pips come back after the
    // super look.
    const Case cases[] = {
        {0, EnumDefine::IDRank::D, 1, nullptr, 1.0f, false},
        {5, EnumDefine::IDRank::D, 6, "Sprites/UI/Overlay/LevelMax", 1.0f, false},  // D tops at 5
        {5, EnumDefine::IDRank::B, 6, nullptr, 1.0f, false},
        {10, EnumDefine::IDRank::B, 10, "Sprites/UI/Overlay/LevelSuper", 0.8f, true},
        {3, EnumDefine::IDRank::S, 4, nullptr, 1.0f, false},  // back from super, pips switched off
    };
    for (const Case& c : cases) {
        // No frame is played between the event and the checks, so the badge has to update while
        // the event is being dispatched.
        game::EventDispatcher::Instance()->Dispatch(
            game::StructDefine::ChangeLevelAttack{EnumDefine::IDItem::None, c.level, c.rank});
        EXPECT_EQ(info->LitPips(), c.pips) << c.level;
        EXPECT_EQ(icon->spriteName(), c.sprite != nullptr ? std::string(c.sprite) : own) << c.level;
        EXPECT_FLOAT_EQ(icon->transform().localScale().x, c.scale) << c.level;
        EXPECT_EQ(glow->gameObject().activeSelf(), c.glowing) << c.level;
    }
    engine::Image* revive = part("Revive");
    ASSERT_NE(revive, nullptr);
    // Switched on by hand first; otherwise the mark could already be hidden and the check after
    // PlayerInit would prove nothing.
    info->SetShow(true);
    EXPECT_TRUE(revive->gameObject().activeSelf());
    game::EventDispatcher::Instance()->Dispatch(game::StructDefine::PlayerInit{});  // the live ship holds no revive
    EXPECT_FALSE(revive->gameObject().activeSelf());
}

TEST_F(OverlayTest, KillsScoreByKindAndTheirFloatingScoresGoBackToThePoolForTheNextKill) {
    const std::string path = "Prefabs/Effects/ScoreJump";
    game::PoolManager* pools = game::PoolManager::Instance();
    const int before = Match().score;
    // Sends the death event alone, with no enemy behind it. The fixed place (1, 2, 0) lets the
    // test recognise the score that floats up from it.
    auto die = [](EnumDefine::EnemyType type, bool killed) {
        game::EventDispatcher::Instance()->Dispatch(game::StructDefine::EnemyDie{{1.0f, 2.0f, 0.0f}, type, killed});
    };
    die(EnumDefine::EnemyType::Normal, false);  // left the screen: no score
    EXPECT_EQ(Match().score, before);
    die(EnumDefine::EnemyType::Normal, true);
    EXPECT_EQ(Match().score, before + 100);
    game::ScoreJump* first = nullptr;
    // Picked by its x of 1, which tells it apart from a score floating elsewhere in the running
    // battle.
    for (game::ScoreJump* jump : world.FindObjectsOfType<game::ScoreJump>())
        if (std::fabs(jump->transform().position().x - 1.0f) < 1e-4f) first = jump;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetComponent<engine::TextMesh>()->text(), "100");
    Play(0.3);
    EXPECT_GT(first->transform().position().y, 2.5f) << "the score jumps up";
    // Counted on top of the 0.3 s already played, so the score is past its life time and has left
    // the scene.
    Play(game::ScoreJump::kLifeTime);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "back in its pool";
    // Taken once the first score is back. The boss kill must bring this count down by one, which
    // shows that a pooled copy was reused and not a new one made.
    const std::size_t idle = pools->IdleCount(path);
    EXPECT_GE(idle, 1u);
    die(EnumDefine::EnemyType::Boss, true);
    // 100 for the normal kill and 2000 for the boss make 2100. The reused copy must also show the
    // new number at full opacity, with nothing left of its earlier flight.
    EXPECT_EQ(Match().score, before + 2100);
    EXPECT_TRUE(first->gameObject().activeSelf()) << "the next kill takes the same copy";
    EXPECT_EQ(first->GetComponent<engine::TextMesh>()->text(), "2000");
    EXPECT_FLOAT_EQ(first->GetComponent<engine::TextMesh>()->color().a, 1.0f);
    EXPECT_EQ(pools->IdleCount(path), idle - 1);
    EXPECT_TRUE(Shows(game::GameHelper::ToAmount(before + 2100, false))) << "the score line";
}

TEST_F(OverlayTest, TheTutorialPickupsHintCarriesItsLine) {
    engine::SceneObject* hint = world.templates().Instantiate("Prefabs/Effects/CollectHint");
    ASSERT_NE(hint, nullptr);
    auto* line = hint->GetComponent<game::TextCollectItem>();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->txtCollectItem.Get(), nullptr);
    // The prefab brings a default line of its own, which Initialize then replaces.
    EXPECT_EQ(line->txtCollectItem->text(), "TAKE IT!");
    line->Initialize("GRAB IT");
    EXPECT_EQ(line->txtCollectItem->text(), "GRAB IT");
}

TEST_F(OverlayTest, ThePilotRisesInThenItsBubbleTypesAndTheCallbackRunsOnce) {
    auto* tutorial = game::UIIngameManager::Instance()->Show<game::TutorialPage>();
    ASSERT_NE(tutorial, nullptr);
    Play(0.5);
    // The page hands out its talk by a base type; the cast checks that the pilot's version, with
    // its entrance, is the one in place.
    auto* npc = dynamic_cast<game::NPCBase*>(tutorial->textTalk());
    ASSERT_NE(npc, nullptr);
    auto* pilot = Find<engine::SkeletonGraphic>("Cat");
    auto* bubble = Find<engine::Image>("Bubble");
    ASSERT_TRUE(pilot && bubble);
    Match().PauseGame(true);
    int done = 0;
    tutorial->ShowTextTalk({"go"}, [&done] { ++done; }, 0.0f, true);
    // Checked before a frame passes: the entrance has begun, and the bubble waits hidden until it
    // ends.
    EXPECT_TRUE(npc->Entering());
    EXPECT_EQ(pilot->currentAnimation(), "StartIn");
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    // Long enough for the entrance and for two letters to be typed, all while the match is paused.
    Play(0.8);
    EXPECT_FALSE(npc->Entering());
    EXPECT_EQ(pilot->currentAnimation(), "Idle");
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    EXPECT_EQ(npc->Shown(), "GO");
    Play(4.3);  // the line stays four seconds
    EXPECT_EQ(done, 1);
    // A tap after the talk has ended must not run the callback again, so the count stays at 1
    // through the next second as well.
    npc->OnSkip();
    Play(1.0);
    EXPECT_EQ(done, 1);
    Match().PauseGame(false);
}

}  // namespace
