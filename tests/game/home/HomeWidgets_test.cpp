// The home widgets that no screen opens yet, built from their templates: the play-mode button
// unfolds and folds in its steps (and a fold mid-way ends folded), the start-item buttons and
// buy popup run only their own actions and read "Missile" for a missile pack, and the level
// part shows its check mark and itself against the profile's unlocked level. A home list whose
// cell template lacks the cell keeps no stray copy.
#include "game/data_views/ViewsFixture.h"

#include "engine/core/TemplateLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/home/boss/BossBattlePage.h"
#include "game/home/campaign/AircraftPartShow.h"
#include "game/home/homepage/StartPage.h"
#include "game/home/prebattle/ButtonUseItem.h"
#include "game/home/prebattle/BoostersPanel.h"
#include "game/home/prebattle/BuyItemStartGameUI.h"
#include "game/home/prebattle/ModePlayButton.h"
#include "game/home/prebattle/PrebatlePage.h"  // with the mode panel it holds
#include "game/home/prebattle/PopupBuyItem.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The helpers read widths and texts straight from the built templates, so the tests check what the
// widgets wrote into the scene and not only what they remember.
class HomeWidgetsTest : public zx_views::ViewsFixture {
protected:
    // The cast is unchecked and holds only for components whose transform is a RectTransform, as
    // in the templates used here.
    static float Width(engine::Component& c) { return static_cast<engine::RectTransform&>(c.transform()).sizeDelta().x; }
    // Find's result is used without a check, so the path must exist in the template and lead to an
    // object with a Text.
    static const std::string& TextOf(engine::Component& c, const char* path) {
        return c.transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
    }
};

TEST_F(HomeWidgetsTest, ModeButtonUnfoldsInTwoStepsAndFoldsBack) {
    auto& mode = Make<game::ModePlayButton>("Prefabs/Home/ModePlayButton");
    engine::SceneObject& body = mode.transform().Find("Body")->gameObject();
    // One frame lets the component start before its folded width and its button are read.
    Frames(1);
    EXPECT_FLOAT_EQ(mode.hideWidth(), 163.0f);
    ASSERT_NE(mode.button(), nullptr) << "found among the children";

    mode.SetInfo(12);
    EXPECT_EQ(TextOf(mode, "Body/Description"), "Unlock At Level 12");
    int clicks = 0;
    mode.SetListenerAction([&] { ++clicks; });
    mode.button()->Press();
    EXPECT_EQ(clicks, 1);

    // The click toggles: true says that it began to unfold, and the later call that folds it
    // answers false.
    EXPECT_TRUE(mode.PlayAnimClick());
    Frames(8);  // linear: about half of the first step (15 frames)
    // After 8 of 15 frames the width should be 163 + 287 * 8 / 15, about 316. The tolerance of 20
    // is roughly one frame's growth, 287 / 15 = 19, so a start one frame off still passes.
    EXPECT_NEAR(Width(mode), 163.0f + (450.0f - 163.0f) * 8.0f / 15.0f, 20.0f);
    EXPECT_FALSE(body.activeSelf());
    // 18 frames in all, just past the first step of 15. The body appears between the steps, once
    // there is room for it.
    Frames(10);
    EXPECT_TRUE(body.activeSelf()) << "shown half-way";
    Frames(20);
    EXPECT_FLOAT_EQ(Width(mode), 900.0f);
    // A second request on an open button must not restart the steps, or the width would have
    // dropped two frames later.
    mode.ShowButton();  // already open: nothing
    Frames(2);
    EXPECT_FLOAT_EQ(Width(mode), 900.0f);

    EXPECT_FALSE(mode.PlayAnimClick());
    // Folding runs the steps backwards: the body is gone after the first one, and the width is
    // back at 163 after the second.
    Frames(18);
    EXPECT_FALSE(body.activeSelf());
    Frames(20);
    EXPECT_FLOAT_EQ(Width(mode), 163.0f);

    // Folded while still unfolding, in either step: it ends folded, body hidden.
    for (int unfolding : {5, 20}) {
        mode.ShowButton();
        Frames(unfolding);
        // 5 frames stop it in the first step and 20 in the second. The unfolding still under way
        // must be cancelled, or its later part could show the body again after the fold.
        mode.HideButton();
        // Twice the 30 frames of a whole fold, so leftovers of the interrupted unfolding would
        // have time to show.
        Frames(60);
        EXPECT_FALSE(mode.isOpen());
        EXPECT_FALSE(body.activeSelf()) << unfolding;
        EXPECT_FLOAT_EQ(Width(mode), 163.0f) << unfolding;
    }
}

TEST_F(HomeWidgetsTest, StartItemButtonsRunOnlyTheirOwnActions) {
    auto& use = Make<game::ButtonUseItem>("Prefabs/Home/ButtonUseItem");
    std::vector<std::string> calls;
    for (int round = 0; round < 2; ++round)  // set twice: the first actions are gone
        use.SetData("Sprites/Icons/Coin", 7, [&] { calls.push_back("buy"); },
                    [&](engine::Transform& at) { calls.push_back(at.gameObject().name()); }, [&] { calls.push_back("use"); });
    EXPECT_EQ(TextOf(use, "Number"), "7");
    // If SetData added its actions to the earlier ones, each name would appear twice in the
    // record. The main button runs two actions, first the one given its transform and then the use
    // action.
    use.buyMore()->Press();
    use.baseButton()->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"buy", use.gameObject().name(), "use"}));

    auto& pack = Make<game::BuyItemStartGameUI>("Prefabs/Home/BuyItemStartGameUI");
    // The text holds the word capitalised, in lower case and in the plural, so the replacement
    // must keep the case and the ending: Bomb becomes Missile, and bombs becomes missiles.
    const game::ItemPackInfo info{"Bomb pack: bombs away", "Clears the bomb line", 120, 5};
    std::vector<std::string> bought;
    auto back = [&](int index, const std::string& name) { bought.push_back(name + std::to_string(index)); };
    pack.SetData("Sprites/Icons/Coin", info, 2, "Nuke", back, true);
    EXPECT_EQ(TextOf(pack, "Description"), "Missile pack: missiles away");
    EXPECT_EQ(TextOf(pack, "SubDescription"), "Clears the missile line");
    EXPECT_EQ(TextOf(pack, "Icon/NumberPlus"), "x5");
    EXPECT_EQ(TextOf(pack, "ButtonBuy/Cost"), "120");
    EXPECT_FLOAT_EQ(pack.transform().Find("Icon")->localScale().x, 1.5f);
    // The same widget is filled again, this time with false. The wording must come back from info,
    // which the first call may not have altered, and only the new index 3 and name Bomb may reach
    // the callback.
    pack.SetData("Sprites/Icons/Coin", info, 3, "Bomb", back, false);
    EXPECT_EQ(TextOf(pack, "Description"), "Bomb pack: bombs away");
    pack.buttonBuy()->Press();
    EXPECT_EQ(bought, (std::vector<std::string>{"Bomb3"}));
}

TEST_F(HomeWidgetsTest, BuyPopupShowsOneSlotPerPackAndClosesOnExit) {
    auto& popup = Make<game::PopupBuyItem>("Prefabs/Home/PopupBuyItem");
    popup.gameObject().SetActive(true);
    Frames(1);
    game::StartItemInfo item{"Missile", "Sprites/Icons/Coin", "Homing help", 1, {{"a", "b", 10, 1}, {"c", "d", 25, 3}}};
    std::vector<int> bought;
    popup.LoadDataBuy(item, 4, [&](int index, const std::string&) { bought.push_back(index); });
    // The template has three slots for the two packs of the item, so the third must be hidden
    // instead of showing an empty offer.
    ASSERT_EQ(popup.buyItems().size(), 3u);
    EXPECT_TRUE(popup.buyItems()[0]->gameObject().activeSelf());
    EXPECT_TRUE(popup.buyItems()[1]->gameObject().activeSelf());
    EXPECT_FALSE(popup.buyItems()[2]->gameObject().activeSelf());
    EXPECT_EQ(TextOf(*popup.buyItems()[1].Get(), "ButtonBuy/Cost"), "25");
    EXPECT_EQ(TextOf(popup, "Panel/Header/MainName"), "Missile");
    EXPECT_FLOAT_EQ(popup.transform().Find("Panel/Main")->localScale().x, 1.4f);
    popup.buyItems()[1]->buttonBuy()->Press();
    // The callback receives 4, the index given to LoadDataBuy, and not the position of the pressed
    // slot, which is 1.
    EXPECT_EQ(bought, (std::vector<int>{4}));
    popup.transform().Find("Panel/BtnExit")->gameObject().GetComponent<game::ButtonAnimation>()->Press();
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(HomeWidgetsTest, LevelPartFollowsTheUnlockedLevel) {
    auto& part = Make<game::AircraftPartShow>("Prefabs/Home/AircraftPartShow");
    part.Init();
    game::ManagerData::Instance()->playerInfo.levelUnlock = 5;
    engine::SceneObject& checked = part.transform().Find("Checked")->gameObject();
    game::LevelData level;
    level.id = 4;
    struct Case {
        int selected;
        bool checked;
        bool shownInGame;
    };
    // With level 4 and unlocked level 5, the mark shows for selections 3 and 4 but not for 5 and
    // 9. In the game, the part itself is hidden for 3 and shown from 4 upwards.
    for (const Case& c : {Case{3, true, false}, Case{4, true, true}, Case{5, false, true}, Case{9, false, true}}) {
        // The in-game check of the case before may have switched the whole part off, so each round
        // starts with it on.
        part.gameObject().SetActive(true);
        part.ShowPart(level, c.selected);
        EXPECT_EQ(checked.activeSelf(), c.checked) << c.selected;
        part.ShowPartInGame(level, c.selected);
        EXPECT_EQ(part.gameObject().activeSelf(), c.shownInGame) << c.selected;
    }
    // The part keeps the level it was last given.
    EXPECT_EQ(part.lvlData().id, 4);
    part.gameObject().SetActive(true);
    part.SetPartShow(3, "Sprites/Icons/ShipDebris_A");
    EXPECT_EQ(TextOf(part, "txtCurrent"), "3");
    EXPECT_FLOAT_EQ(Width(*part.transform().Find("ImgIcon")), 111.0f);

    // Checks only that the start page's template builds and carries its component.
    EXPECT_NE(world.templates().Instantiate("Prefabs/Home/StartPage", canvas)->GetComponent<game::StartPage>(), nullptr);
}

// Each list draws twice from a cell template without the cell: the copies are dropped, not left
// under the list's content to pile up with every draw.
TEST_F(HomeWidgetsTest, ListsDropACellTemplateWithoutItsCell) {
    extraTemplates["Test/NoCell"] = {{"name", "NoCell"}, {"components", {{{"type", "RectTransform"}}}}};
    struct Case {
        const char* list;
        const char* contentField;
        const char* cellField;
        std::function<void(engine::SceneObject&)> draw;
    };
    // Each row names the fields its list reads for the content and the cell template, and the call
    // that makes it draw. The boss bar is given two bosses so that it has cells to make.
    const Case cases[] = {
        {"BossBattleBar", "content", "prefPart",
         [](engine::SceneObject& o) {
             o.GetComponent<game::BossBattleBar>()->Init(game::LevelUnLockBoss{}, std::vector<game::BossBattleBase>(2))->Show();
         }},
        {"BoostersPanel", "contents", "itemPrefab", [](engine::SceneObject& o) { o.GetComponent<game::BoostersPanel>()->GenererRewards(); }},
        {"ModePlayPanel", "contents", "itemPrefab", [](engine::SceneObject& o) { o.GetComponent<game::ModePlayPanel>()->LoadItems(); }},
    };
    for (const Case& c : cases) {
        const std::string path = std::string("Test/") + c.list;
        // Builds a minimal template around the list: one child named Content, which the list's
        // field refers to by name, and the cell field pointing at the template without a cell.
        extraTemplates[path] = {
            {"name", c.list},
            {"components", {{{"type", "RectTransform"}}, {{"type", c.list}, {c.contentField, "Content"}, {c.cellField, "Test/NoCell"}}}},
            {"children", {{{"name", "Content"}, {"components", {{{"type", "RectTransform"}}}}}}}};
        engine::SceneObject* list = world.templates().Instantiate(path, canvas);
        ASSERT_NE(list, nullptr) << c.list;
        Frames(1);
        c.draw(*list);
        c.draw(*list);
        // No frame runs between the draws and this count, so a dropped copy has to leave the
        // content at once and not at the end of a frame.
        EXPECT_EQ(list->transform().Find("Content")->childCount(), 0u) << c.list;
    }
}

}  // namespace
