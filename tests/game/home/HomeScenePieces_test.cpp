// The home scene's smaller pieces: the item description and minus-energy notices, the start
// button's tutorial pulse, the campaign map's tilt, drifting background and authoring tools, and
// the steering-settings widgets.
#include "HomeBootFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/saves/GameConfig.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/widgets/HowToPlay.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/home/campaign/CampaignPage.h"
#include "game/home/campaign/MapAuthoring.h"
#include "game/home/dialogs/DecriptionPopup.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/home/settings/SettingsWidgets.h"

#include <cmath>
#include <string>

using namespace zxtest;
using IDTutorial = game::EnumDefine::IDTutorial;
using ItemType = game::EnumDefine::ItemType;
using IDDirect = game::EnumDefine::IDDirect;

namespace {

// BootHome() without arguments gives these tests tutorial step 100 with campaign level 6 unlocked;
// each test has to call it first, since the home scene and its widgets do not exist before.
class HomeWidgets : public HomeBootFixture<6> {};

TEST_F(HomeWidgets, TheDescriptionShowsTheStockBesideTheItem) {
    BootHome();
    auto* popup = game::HUDPopup::Instance()->Show<game::DecriptionPopup>();
    ASSERT_NE(popup, nullptr);
    Seconds(0.5);
    EXPECT_EQ(popup->myRect(), &popup->transform());
    // Both calls return the popup itself, so text and place can be set in one chain.
    EXPECT_EQ(popup->ShowDecription(12, "Opens for rare debris.")->SetPosition({2.0f, 3.0f, 0.0f}), popup);
    EXPECT_EQ(popup->transform().Find("Stock")->gameObject().GetComponent<engine::Text>()->text(), "Your Stock: 12");
    EXPECT_EQ(popup->transform().Find("Decription")->gameObject().GetComponent<engine::Text>()->text(), "Opens for rare debris.");
    // The popup stands 120 px to the right of the point it was given, 2 + 120 = 122, so that it
    // does not cover the item; the height is taken over unchanged.
    EXPECT_NEAR(popup->transform().position().x, 122.0f, 1e-3f);
    EXPECT_NEAR(popup->transform().position().y, 3.0f, 1e-3f);
}

TEST_F(HomeWidgets, TheMinusEnergyNoticeRisesOneUnitAndGoesBackToItsPool) {
    BootHome();
    auto* notice = game::PoolExtensions::Spawn<game::NegativePopup>(game::NegativePopup::kTemplate, &home->transform(),
                                                                   engine::Vec3{1.0f, 2.0f, 0.0f});
    ASSERT_NE(notice, nullptr);
    EXPECT_FLOAT_EQ(notice->TimeDisappear(), 5.0f);
    // The reward is kept in data() but has no influence on the text, which a reward of 40 gems
    // makes plain.
    notice->Init(game::RewardData(game::EnumDefine::IDItem::Gem, 40))->Show();
    EXPECT_EQ(notice->transform().Find("Info")->gameObject().GetComponent<engine::Text>()->text(),
              "<color=\"red\">-5</color> <sprite=\"icon_energy\" name=\"icon_energy\">")
        << "the same minus five whatever the reward";
    EXPECT_EQ(notice->data().idItem, game::EnumDefine::IDItem::Gem);
    // The waits add up against the five seconds of the notice: 2.5 s is midway, 4.8 s is just
    // before the end and 5.2 s is past it.
    Seconds(2.5);
    EXPECT_GT(notice->transform().position().y, 2.0f);
    EXPECT_LT(notice->transform().position().y, 102.0f);
    Seconds(2.3);
    // At 4.8 of 5 seconds a steady climb of 100 px would still be 4 px short, so a tolerance of 1
    // px asks for a rise that slows down towards the end or is already over.
    EXPECT_NEAR(notice->transform().position().y, 102.0f, 1.0f) << "one unit (100 px) up by the end";
    EXPECT_NEAR(notice->transform().position().x, 1.0f, 1e-4f);
    EXPECT_TRUE(notice->gameObject().activeInHierarchy());
    Seconds(0.4);
    // The pool switches the object off and does not destroy it, which is why the pointer may still
    // be read here.
    EXPECT_FALSE(notice->gameObject().activeSelf()) << "back in its pool";
}

// Into the equipment view and back: the start button pulses exactly during an equip tutorial.
class StartPulse : public HomeWidgets {
protected:
    // Walks from the home view into the equipment view and back at a given tutorial step. The hint
    // must be absent while the button is away and, once it is back, present exactly when pulse is
    // true.
    void Check(int tutorial, bool pulse) {
        BootHome(tutorial, 6);
        auto* page = home->GetFrame<game::HomePage>();
        Seconds(1.5);  // the tutorial check of the show
        EXPECT_EQ(game::HomePage::GetIDTutorial(), tutorial);
        // The view may be open already after the tutorial check, and selecting an item is needed
        // only if it is not.
        if (!page->isTranformer()) page->OnSelectItem(ItemType::Ship, IDDirect::Center);
        Seconds(1.0);
        ASSERT_TRUE(page->isTranformer());
        auto& start = page->transform().Find("BtnStart")->gameObject();
        EXPECT_EQ(start.GetComponent<game::HowToPlay>(), nullptr) << "no pulse while the button is away";
        page->TranformerHome();
        Seconds(1.0);
        const game::HowToPlay* hint = start.GetComponent<game::HowToPlay>();
        // Compares presence with the expectation, so an unwanted pulse fails as much as a missing
        // one. Without a hint there are no settings to read and the check ends below.
        ASSERT_EQ(hint != nullptr, pulse);
        if (hint == nullptr) return;
        EXPECT_TRUE(hint->isDispatch);
        EXPECT_TRUE(hint->isLoop);
        EXPECT_FLOAT_EQ(hint->durration, 0.5f);
        EXPECT_FLOAT_EQ(hint->scaleRatio, 1.2f);
        EXPECT_EQ(hint->loops, 5);
        page->DisappearButtonStart();
        // No frame runs between the two lines: hiding the button has to take the component away at
        // once.
        EXPECT_EQ(start.GetComponent<game::HowToPlay>(), nullptr);
    }
};

TEST_F(StartPulse, TheStartButtonPulsesAfterTheEquipmentViewDuringTheEquipTutorial) {
    // A step in the middle of the equip tutorial, as opposed to step 100 in the next test, where
    // the tutorials are done and no hint may appear.
    Check(static_cast<int>(IDTutorial::EquipmentDrone), true);
}

TEST_F(StartPulse, WithTheTutorialsDoneTheStartButtonComesBackStill) { Check(100, false); }

TEST_F(HomeWidgets, TheMapLeansBackAndItsBackgroundDriftsUpward) {
    BootHome();
    auto* map = home->Show<game::CampaignPage>();
    Seconds(0.5);
    auto* content = dynamic_cast<engine::RectTransform*>(map->transform().Find("Scroll/Viewport/Content"));
    ASSERT_NE(content, nullptr);
    // The tilt is drawn as a flattening: leaning back by 20 degrees leaves cos 20°, about 0.94, of
    // the height, while the width stays whole.
    EXPECT_NEAR(content->localScale().y, std::cos(20.0f * 3.14159265f / 180.0f), 1e-5f);
    EXPECT_FLOAT_EQ(content->localScale().x, 1.0f);
    auto* bg = map->transform().Find("Background/Drift")->gameObject().GetComponent<game::SelectLevelBg>();
    ASSERT_NE(bg, nullptr);
    auto* image = map->transform().Find("Background/Drift")->gameObject().GetComponent<engine::Image>();
    // The background has been drifting since the page opened, so only the difference over the next
    // second can be compared with the speed.
    const float before = image->textureOffset().y;
    Seconds(1.0);
    EXPECT_NEAR(image->textureOffset().y - before, 0.09f, 0.005f) << "0.03 x 3 texture heights a second";
}

TEST_F(HomeWidgets, PathDotsStandEveryHalfUnitAndNoneCloseToTheNextLevel) {
    BootHome();
    auto* map = home->Show<game::CampaignPage>();
    Seconds(0.5);
    engine::Transform* dots = map->transform().Find("Scroll/Viewport/Content/Dots");
    ASSERT_NE(dots, nullptr);
    struct Case {
        float distance;
        std::size_t dots;
    };
    // A dot stands at 0, 50, 100 px and so on from the first level as long as more than 50 px
    // remain to the next one. At 1.0 units only the dot at 0 fits, as the one at 50 would have
    // exactly 50 left; at 1.01 it has 51 and stays. At 2.3 units the dots at 0, 50, 100 and 150
    // stay, and the one at 200 is left out with 30 to go.
    const Case cases[] = {{0.4f, 0}, {0.5f, 0}, {0.6f, 1}, {1.0f, 1}, {1.01f, 2}, {2.3f, 4}};
    for (const Case& c : cases) {
        // Deleted at once and not at the end of the frame, because the children are counted right
        // after the new dots are made.
        game::GameHelper::DeleteImmediateAllChilds(*dots);
        // Distances in map units of 100 px.
        map->ActionCreateDot({0.0f, 0.0f, 0.0f}, {c.distance * 60.0f, c.distance * 80.0f, 0.0f});
        ASSERT_EQ(dots->childCount(), c.dots) << c.distance;
        for (std::size_t i = 0; i < dots->childCount(); ++i) {
            const engine::Vec3 at = dots->GetChild(i).position();
            EXPECT_NEAR(std::hypot(at.x, at.y), 50.0f * static_cast<float>(i), 1e-2f) << c.distance << " dot " << i;
        }
    }
    // The whole map again: as many dots as the generated layout has.
    const std::vector<game::LevelItem*> levels = map->Levels();
    // The last case left four dots behind. The exact count below holds only if CreateDot clears
    // them before it lays out the whole map.
    map->CreateDot();
    std::size_t expected = 0;
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        const engine::Vec3 a = levels[i]->transform().position(), b = levels[i + 1]->transform().position();
        // The same rule as a formula, the number of 50 px steps rounded up, less one: 230 px gives
        // 4.6, then 5, then 4 dots. Taking off 1e-4 keeps a length that rounding has pushed just
        // above a multiple of 50 from counting one dot too many.
        expected += static_cast<std::size_t>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / 50.0f - 1e-4f)) - 1;
    }
    EXPECT_EQ(dots->childCount(), expected);
    EXPECT_GT(expected, levels.size()) << "dots between every pair of levels";
}

TEST_F(HomeWidgets, CreateLockGivesALockOnlyToButtonsWithout) {
    BootHome();
    auto* map = home->Show<game::CampaignPage>();
    Seconds(0.5);
    auto* locks = map->transform().Find("Scroll/Viewport/Content/Levels")->gameObject().GetComponent<game::CreateLockImg>();
    ASSERT_NE(locks, nullptr);
    EXPECT_EQ(locks->CreateLock(), 0) << "every authored button has its lock";
    game::LevelItem* third = map->Levels().at(2);
    // Makes one button lack its lock. CreateLock returns how many it made, so the answer must
    // change from 0 to exactly 1, with the buttons that still have theirs left alone.
    third->SetGoLock(nullptr);
    EXPECT_EQ(locks->CreateLock(), 1);
    ASSERT_NE(third->goLock(), nullptr);
    // The new lock has to be a child of its button, centred sideways, so that it moves along with
    // the map.
    EXPECT_EQ(third->goLock()->transform().parent(), &third->transform());
    EXPECT_NEAR(third->goLock()->transform().localPosition().x, 0.0f, 1e-4f);
    locks->SetCurrentLevel(third);
    EXPECT_EQ(locks->CurrentLevel(), third);
}

TEST_F(HomeWidgets, TheSensitivitySliderKeepsThePreferenceAndTheMoveMarkersFollowTheMode) {
    BootHome();
    // Set before the slider is made, since it takes its value when it is enabled. The values used
    // here, 1.4, 1.9 and 1.2, all lie within the range from 1 to 2, so no clamping can hide a
    // wrong reading.
    prefs.SetFloat("Sensitive", 1.4f);
    engine::SceneObject* made = world.templates().Instantiate("Prefabs/Home/SensitiveSlider", &home->gameObject());
    ASSERT_NE(made, nullptr);
    auto* slider = made->GetComponent<engine::Slider>();
    ASSERT_NE(made->GetComponent<game::SensitiveScript>(), nullptr);
    EXPECT_FLOAT_EQ(slider->minValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider->maxValue(), 2.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.4f);
    slider->SetValue(1.9f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("Sensitive", 0.0f), 1.9f);
    // The preference changes while the slider is off and cannot take notice; switching it on again
    // has to fetch the new value instead of showing the old 1.9.
    made->SetActive(false);
    prefs.SetFloat("Sensitive", 1.2f);
    made->SetActive(true);
    EXPECT_FLOAT_EQ(slider->value(), 1.2f) << "read again when enabled";

    struct Case {
        game::ButtonMoveType type;
        bool active;
    };
    // The expected state is worked out from the current MoveMode, so the test holds in either
    // mode: with 0 the Center button is the active one, with 1 the Offset button.
    for (const Case c : {Case{game::ButtonMoveType::Offset, game::GameConfig::MoveMode == 1},
                         Case{game::ButtonMoveType::Center, game::GameConfig::MoveMode == 0}}) {
        engine::SceneObject* button = world.templates().Instantiate("Prefabs/Home/ButtonMove", &home->gameObject());
        ASSERT_NE(button, nullptr);
        auto* marker = button->GetComponent<game::ButtonMove>();
        marker->SetButtonMove(c.type);
        // The type is given only after the button has been made, so its look must be refreshed by
        // hand: the marker child shows on the active button, and the other one fades to an alpha
        // of 0.3.
        marker->UpDateState();
        EXPECT_EQ(button->transform().GetChild(0).gameObject().activeSelf(), c.active);
        EXPECT_FLOAT_EQ(button->GetComponent<engine::Image>()->color().a, c.active ? 1.0f : 0.3f);
    }
}

}  // namespace
