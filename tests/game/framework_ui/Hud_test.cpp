// Page stacks: the back key across stacks, the open list, typed stacks, authored stacks.
#include "UiFixture.h"
#include "support/GameWorld.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/log/Log.h"
#include "game/framework/pages/HUDManager.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/pages/HUDSingleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/views/RewardsPanel.h"
#include "game/match/screens/DefeatPanel.h"
#include "game/match/screens/PausePanel.h"
#include "game/match/screens/UIIngameManager.h"
#include "game/match/screens/UIIngamePage.h"
#include "game/match/screens/VictoriaPanel.h"

using namespace uitest;
using game::HUD;
using game::HUDManager;

namespace {

// Builds page stacks inside a headless app and checks who takes the back key, how a stack's open
// list changes, how typed stacks stay one per class, and how the authored stack templates load.
// MakeStack fills each stack while its canvas is inactive, then a frame is run so that the stack
// has started before anything is asked of it. Key presses go through the fixture's input, and the
// RecordingFrame counters and logs show which frame was reached. HomeStack and GameStack are
// separate types because a second stack of one class destroys itself.
class HomeStack : public game::HUDSingleton<HomeStack> {};
class GameStack : public game::HUDSingleton<GameStack> {};
class ShopPage : public RecordingFrame {};
class RatePopup : public RecordingFrame {};

class HudTest : public UiFixture {
protected:
    // A stack on its own canvas with one frame per name (no slide, so hides are immediate).
    template <class Stack>
    Stack& MakeStack(const std::string& name, int order, std::vector<RecordingFrame*>& frames, int count,
                     bool showFirst = false) {
        engine::Canvas& canvas = MakeCanvas(name);
        // Switched off while the order, frames and default are assigned, so the stack is complete
        // when the activation below wakes it.
        canvas.gameObject().SetActive(false);
        auto& stack = canvas.gameObject().AddComponent<Stack>();
        stack.SetOrder(order);
        std::vector<game::Frame*> list;
        for (int i = 0; i < count; ++i) {
            RectTransform& rt = Box(canvas.gameObject(), name + "Page" + std::to_string(i), {}, {1080, 1920});
            auto& frame = rt.gameObject().AddComponent<RecordingFrame>();
            // Without this the log would hold the OnPause and OnResume hooks alone, and the check
            // for "resumed" before "OnResume" would fail.
            frame.Listen();
            frames.push_back(&frame);
            list.push_back(&frame);
        }
        stack.SetFrames(list);
        // The empty check matters because front() on an empty vector is undefined, and a count of
        // 0 is used for the typed stacks.
        if (showFirst && !list.empty()) stack.SetDefaultFrame(list.front());
        canvas.gameObject().SetActive(true);
        return stack;
    }
    // Gives the back counts in frame order, so one comparison shows both who took the key and who
    // did not.
    static std::vector<int> Backs(const std::vector<RecordingFrame*>& frames) {
        std::vector<int> out;
        for (auto* f : frames) out.push_back(f->backs);
        return out;
    }
};

}  // namespace

TEST_F(HudTest, BackKeyGoesToTheLowestOrderStackWithAnOpenFrame) {
    std::vector<RecordingFrame*> popups, pages;
    // The popup layer comes up before the manager, the home stack after it: both register.
    auto& popupLayer = MakeStack<game::HUDPopup>("HUDPopup", 0, popups, 1);
    HUDManager::Instance();
    auto& home = MakeStack<HomeStack>("Home", 5, pages, 2, /*showFirst=*/true);
    Frames(1);
    ASSERT_EQ(HUDManager::GetHudCount(), 2);
    EXPECT_EQ(HUDManager::GetHuds(), (std::vector<HUD*>{&home, &popupLayer})) << "descending order";
    EXPECT_EQ(home.GetFrameActiveOnTop(), pages[0]) << "the default frame is shown at start";

    // Home now has two open frames, the default pages[0] and pages[1] above it. RecordingFrame
    // hides itself in OnBack, so each press uses up one frame: the popup, then pages[1], then
    // pages[0].
    home.Show(pages[1]);
    popupLayer.Show(popups[0]);
    PressBack();
    EXPECT_EQ(Backs(popups), (std::vector<int>{1}));
    EXPECT_EQ(Backs(pages), (std::vector<int>{0, 0})) << "the popup took the key";

    PressBack();
    EXPECT_EQ(Backs(pages), (std::vector<int>{0, 1})) << "no popup open: the home stack's top";
    PressBack();
    EXPECT_EQ(Backs(pages), (std::vector<int>{1, 1}));
    PressBack();
    EXPECT_EQ(Backs(pages), (std::vector<int>{1, 1})) << "stacks with nothing open never take the key";
    EXPECT_EQ(Backs(popups), (std::vector<int>{1}));

    // The argument acts as an enable flag: after false a press reaches no frame, after true it
    // does. The ignored press is not replayed later, since the count goes from 1 to 2 and not to
    // 3.
    HUDManager::IgnoreInput(false);
    home.Show(pages[0]);
    PressBack();
    EXPECT_EQ(Backs(pages), (std::vector<int>{1, 1})) << "input ignored";
    HUDManager::IgnoreInput(true);
    PressBack();
    EXPECT_EQ(Backs(pages), (std::vector<int>{2, 1}));
}

// The lower order wins whichever stack was registered first, so orders 1 and 0 give the key to the
// second. With 3 and 3 the tie goes to the first one registered.
TEST_F(HudTest, EqualOrdersAreAskedInRegistrationOrder) {
    struct Case {
        int first, second;
        int expectedTaker;  // 0: the stack registered first
    };
    for (const Case& c : {Case{0, 1, 0}, Case{1, 0, 1}, Case{3, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << "orders " << c.first << ", " << c.second);
        HUDManager::Instance();
        std::vector<RecordingFrame*> a, b;
        auto& stackA = MakeStack<HomeStack>("A", c.first, a, 1, true);
        // A different class from stack A, since a second HomeStack would be treated as a duplicate
        // and removed.
        auto& stackB = MakeStack<GameStack>("B", c.second, b, 1, true);
        Frames(1);
        PressBack();
        EXPECT_EQ(a[0]->backs, c.expectedTaker == 0 ? 1 : 0);
        EXPECT_EQ(b[0]->backs, c.expectedTaker == 1 ? 1 : 0);
        // Both stacks must go before the next case, or they would stay registered and compete for
        // its back key.
        world.DestroyImmediate(stackA.gameObject());
        world.DestroyImmediate(stackB.gameObject());
        EXPECT_EQ(HUDManager::GetHudCount(), 0) << "destroyed stacks leave the manager";
    }
}

TEST_F(HudTest, OpenListFollowsTheFramesOwnEvents) {
    std::vector<RecordingFrame*> f;
    // No default frame is set, so the open list starts empty and each entry below comes from an
    // explicit Show.
    auto& stack = MakeStack<HomeStack>("Home", 0, f, 4);
    Frames(1);
    EXPECT_EQ(stack.GetActiveFrameCount(), 0);

    stack.Show(f[0]);
    stack.Show(f[1]);
    // The open list goes from {f0, f1} to {f0, f2}: f1 is the top at that moment, so f1 is the one
    // hidden.
    stack.Show(f[2], {}, /*hideCurrent=*/true);
    EXPECT_EQ(stack.GetActiveFrames(), (std::vector<game::Frame*>{f[0], f[2]})) << "the previous top was hidden first";

    stack.Show(f[0]);
    EXPECT_EQ(stack.GetActiveFrames(), (std::vector<game::Frame*>{f[0], f[2]})) << "an open frame keeps its place";
    // Four sibling pages have indices 0 to 3, so 3 is the last one, drawn over the others. Draw
    // order and open order can therefore differ.
    EXPECT_EQ(f[0]->transform().GetSiblingIndex(), 3) << "though it is drawn on top";

    // Paused by hand because showing another frame does not pause the one below. The log is
    // cleared afterwards so that it holds just what hiding f2 causes.
    f[0]->Pause();
    f[0]->log.clear();
    f[2]->Hide();
    EXPECT_EQ(f[0]->log, (std::vector<std::string>{"resumed", "OnResume"})) << "the paused frame below resumes";
    f[0]->log.clear();
    stack.Show(f[1]);
    f[1]->Hide();
    EXPECT_TRUE(f[0]->log.empty()) << "a frame below that is not paused is left alone";

    // This frame was never shown through the stack, so it is tied to the stack by hand before Hide
    // is called on it.
    f[3]->Initialize(&stack);
    f[3]->Hide();
    EXPECT_EQ(stack.GetActiveFrameCount(), 1) << "hiding a frame that is not open changes nothing";

    {
        engine::LogCapture log;
        EXPECT_EQ(stack.Resume(f[3]), nullptr);
        EXPECT_TRUE(log.Contains("[HUD] The frame HomePage3 has not been opened before."));
    }

    // With f0 still open this makes three open frames, which is the number HideAll returns. A
    // second call finds none and returns 0.
    stack.Show(f[1]);
    stack.Show(f[2]);
    f[2]->log.clear();
    EXPECT_EQ(stack.HideAll(), 3);
    EXPECT_EQ(stack.GetActiveFrameCount(), 0);
    EXPECT_EQ(stack.HideAll(), 0);
    // The stack holds plain RecordingFrame objects, and ShopPage is a type derived from that, so
    // the lookup by type finds no match.
    EXPECT_EQ(stack.Show<ShopPage>(), nullptr) << "no frame of that type: nothing";
}

TEST_F(HudTest, TypedStackIsOnePerClass) {
    std::vector<RecordingFrame*> f;
    auto& first = MakeStack<HomeStack>("Home", 0, f, 0);
    EXPECT_EQ(HomeStack::Instance(), &first);
    // Capturing starts before the duplicate is built, so the message is caught whether it is
    // logged on activation or in the frame that follows.
    engine::LogCapture log;
    // Held through a Ref because the object is destroyed during the test: the Ref then tests
    // false, where a plain reference would dangle.
    engine::Ref<SceneObject> second(MakeStack<HomeStack>("Home2", 0, f, 0).gameObject());
    Frames(1);
    EXPECT_TRUE(log.Contains("[SINGLETON] Có nhiều hơn một thể hiện của class HomeStack trong cảnh!"));
    EXPECT_FALSE(second) << "the duplicate destroyed itself";
    EXPECT_EQ(HomeStack::Instance(), &first) << "found again after the duplicate went";
    world.DestroyImmediate(first.gameObject());
    // Drops the earlier duplicate message, so what is found next must come from the failed lookup.
    log.Clear();
    EXPECT_EQ(HomeStack::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[SINGLETON] Không tìm thấy class HomeStack trong cảnh!"));
}

namespace {

// Stand-ins for the scene stacks and the loading page, under the names the templates use.
class UILoaderManager : public game::HUDSingleton<UILoaderManager> {};
class UIHomeManager : public game::HUDSingleton<UIHomeManager> {};
// Has a type of its own so that GetFrameActiveOnTop<LoadingPage> can tell it from other frames on
// top.
class LoadingPage : public game::Frame {};

}  // namespace

TEST_F(HudTest, AuthoredStacksLoadWithTheirOrdersAndDefaultFrames) {
    engine::AssetDatabase assets(std::string(ZENTRIX_SOURCE_DIR) + "/assets");
    world.templates().SetLoader([&](std::string_view path) { return assets.LoadJson(path); });
    engine::EffectLibrary::Install(world, assets);  // the stacks show skeletons (the battle's notice)
    auto& registry = world.components();
    zxtest::RegisterGameComponents(registry);  // the pages the stacks hold; the stacks are the stand-ins below
    registry.Register<UILoaderManager>("UILoaderManager");
    registry.Register<UIHomeManager>("UIHomeManager");
    registry.Register<LoadingPage>("LoadingPage");
    HUDManager::Instance();

    // Starts before the first template is built, because each line captured up to the end of the
    // test is reported as a failure.
    engine::LogCapture log;
    ASSERT_NE(world.templates().Instantiate("Prefabs/UI/HUDPopup"), nullptr);
    Frames(2);
    game::HUDPopup* popupLayer = game::HUDPopup::Instance();
    ASSERT_NE(popupLayer, nullptr);
    ASSERT_NE(popupLayer->goLockBehavior(), nullptr);
    EXPECT_FALSE(popupLayer->goLockBehavior()->activeSelf()) << "unlocked at start";
    // The popup layer has to outlast the scene stacks: the loop below destroys one after another
    // and still expects the layer in the list.
    EXPECT_TRUE(popupLayer->gameObject().persistent());

    // One scene at a time, as the scenes hold them (each is its scene's main canvas).
    struct Scene {
        const char* path;
        // A callable and not a pointer, since the stack does not exist until its template has been
        // instantiated inside the loop.
        std::function<HUD*()> stack;
        bool showsLoadingPage;
        int frames;
    };
    const Scene scenes[] = {
        {"Prefabs/UI/UILoaderManager", [] { return UILoaderManager::Instance(); }, true, 1},
        {"Prefabs/UI/UIHomeManager", [] { return UIHomeManager::Instance(); }, false, 22},
        {"Prefabs/UI/UIIngameManager", [] { return game::UIIngameManager::Instance(); }, false, 7},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.path);
        SceneObject* root = world.templates().Instantiate(scene.path);
        ASSERT_NE(root, nullptr);
        Frames(2);
        HUD* stack = scene.stack();
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stack->GetFrameCount(), scene.frames);
        EXPECT_EQ(stack->GetFrameActiveOnTop<LoadingPage>() != nullptr, scene.showsLoadingPage);
        // The list is in descending order and the key goes to the lowest order first, so being
        // last here means being asked first.
        EXPECT_EQ(HUDManager::GetHuds(), (std::vector<HUD*>{stack, popupLayer})) << "the popup layer is asked first";
        // Removed before the next scene is built, otherwise the list would hold three stacks
        // instead of the expected two.
        world.DestroyImmediate(*root);
        Frames(1);
    }
    for (const auto& line : log.Lines()) ADD_FAILURE() << "authored stacks load cleanly: " << line;
}
