// The services as the running game wires them at start-up: a video price paid through the real
// mediator and the ad stand-in, the notice on screen, the reminders handed over on leaving, the
// persistent popup layer, notice, cover and console, and the canvas rule without a camera.
#include "StartupFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiDump.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/economy/PriceData.h"
#include "game/framework/pages/CanvasSetting.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/console/IngameConsole.h"
#include "game/framework/widgets/TextNotify.h"
#include "game/framework/pages/Transition.h"
#include "game/services/notifications/GameNotificationsManager.h"
#include "game/services/notifications/IGameNotification.h"
#include "game/services/notifications/PendingNotification.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace zxtest;

namespace {

class WiringTest : public StartupFixture {
public:
    using StartupFixture::app;
    using StartupFixture::clock;
    using StartupFixture::prefs;
    using StartupFixture::world;

    using StartupFixture::ads;
    using StartupFixture::Play;
    using StartupFixture::Texts;
    using StartupFixture::UseAds;
    // Starts the loader scene of a player who has played the first battle.
    void StartLoader() {
        SaveTutorialStep(100);
        world.scenes().LoadScene(0);
    }
    // Through start-up into the home scene.
    void BootHome() {
        StartLoader();
        Play(2.0);
        ASSERT_EQ(ActiveScene(), 1);
    }
    // A data folder of this test's own, as the program has one (reminders and logs go there).
    void UseDataFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto root = std::filesystem::path(ZENTRIX_BUILD_DIR) / "test_tmp" / "wiring" / info->name();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        folder = std::make_unique<engine::DataFolder>(root);
        world.services().Set<engine::DataFolder>(*folder);
    }
    std::unique_ptr<engine::DataFolder> folder;
    std::vector<std::string> Canvases() const {
        std::vector<std::string> out;
        const nlohmann::json dump = engine::UiDump::Collect(world);
        for (const auto& canvas : dump["canvases"]) out.push_back(canvas["name"]);
        return out;
    }
    static bool Has(const std::vector<std::string>& list, std::string_view text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    }

    void TearDown() override {
        StartupFixture::TearDown();
        world.services().Remove<engine::DataFolder>();
    }
};

// A video price bought in the home scene; true when the stand-in filled.
void BuyVideo(WiringTest& t, std::string_view mode, bool fills);

TEST_F(WiringTest, AVideoPricePlaysTheStandInsVideoWhenItFills) { BuyVideo(*this, "fill", true); }

TEST_F(WiringTest, AVideoPriceWithoutAFillShowsTheNoticeOnScreen) { BuyVideo(*this, "nofill", false); }

TEST_F(WiringTest, ThePopupLayerNoticeAndCoverComeFromTheLoaderAndLiveOnInHome) {
    StartLoader();
    Frames(2);
    ASSERT_NE(game::HUDPopup::Instance(), nullptr);
    engine::SceneObject* popupLayer = &game::HUDPopup::Instance()->gameObject();
    Play(2.0);
    ASSERT_EQ(ActiveScene(), 1);
    EXPECT_EQ(&game::HUDPopup::Instance()->gameObject(), popupLayer);
    // Every popup the layer's template lists is one of its frames.
    const nlohmann::json* layer = assets.LoadJson("Prefabs/UI/HUDPopup");
    ASSERT_NE(layer, nullptr);
    std::size_t listed = 0;
    for (const auto& component : (*layer)["components"])
        if (component.value("type", "") == "HUDPopup") listed = component["frames"].size();
    EXPECT_GE(listed, 8u);
    EXPECT_EQ(game::HUDPopup::Instance()->GetFrameCount(), static_cast<int>(listed));
    EXPECT_TRUE(game::TextNotify::Initialized());
    EXPECT_TRUE(game::Transition::Initialized());
    // The debug console is no part of the scenes: only the program adds it, when asked for.
    EXPECT_EQ(world.FindObjectOfType<game::IngameConsole>(true), nullptr);
    for (const char* canvas : {"HUDPopup", "TextNotify", "Transition"}) EXPECT_TRUE(Has(Canvases(), canvas)) << canvas;
    // Popups and the notice are hidden at rest.
    EXPECT_FALSE(Has(Texts(), game::PriceData::kNotReadyNotice));
    EXPECT_EQ(game::HUDPopup::Instance()->GetActiveFrameCount(), 0);
}

// Whether a start with that many earlier starts hands the 20:00 "Come and claim your rewards!"
// reminder of the same day to the platform when the player leaves.
bool EveningReminder(WiringTest& t, int earlierStarts) {
    t.UseDataFolder();
    t.prefs.SetString("playerData", R"({"timeOpenGame": )" + std::to_string(earlierStarts) + "}");
    t.clock->Set(engine::TicksFromCivil({2026, 3, 14, 10, 0, 0}));
    t.world.scenes().LoadScene(0);
    t.Play(2.0);
    t.app.BroadcastFocus(false);
    bool found = false;
    for (const auto& pending : game::GameNotificationsManager::Instance()->PendingNotifications()) {
        const auto& n = pending->Notification;
        if (n && n->Body() == "Come and claim your rewards!" && n->DeliveryTime() &&
            *n->DeliveryTime() == engine::TicksFromCivil({2026, 3, 14, 20, 0, 0}))
            found = n->Scheduled();
    }
    return found;
}

TEST_F(WiringTest, TheFirstStartSchedulesTheEveningReminder) { EXPECT_TRUE(EveningReminder(*this, 0)); }

TEST_F(WiringTest, ALaterStartSchedulesNoEveningReminder) { EXPECT_FALSE(EveningReminder(*this, 1)); }

// Ad pacing and the no-ads rule read the live profile from start-up on.
TEST_F(WiringTest, TheServicesReadTheLiveProfileFromStartUpOn) {
    EXPECT_EQ(game::ServicesProfile::LevelUnlock(), 0);
    prefs.SetString("playerData", R"({"levelUnlock": 12, "remodeAds": true})");
    BootHome();
    EXPECT_EQ(game::ServicesProfile::LevelUnlock(), 12);
    EXPECT_TRUE(game::ServicesProfile::RemodeAds());
    EXPECT_EQ(game::ServicesProfile::TimeOpenGame(), 1);
    game::ManagerData* data = game::ManagerData::Instance();
    data->playerInfo.levelUnlock = 13;
    data->playerInfo.SetRemoveAds(false);
    EXPECT_EQ(game::ServicesProfile::LevelUnlock(), 13);
    EXPECT_FALSE(game::ServicesProfile::RemodeAds());
}

TEST_F(WiringTest, CanvasSettingPicksWidthOrHeightByAspectInASceneWithoutACamera) {
    struct Case {
        engine::SizeI screen;
        float match;
    };
    for (const Case& c : {Case{{1080, 1920}, 0.0f}, Case{{1536, 2048}, 1.0f}, Case{{1000, 1600}, 0.0f},
                          Case{{960, 540}, 1.0f}}) {
        SCOPED_TRACE(c.screen.w);
        ui.SetScreenSize(c.screen);
        world.scenes().LoadScene(0);
        Frames(1);
        // The loader's own canvas (the popup, notice and transition canvases made earlier kept
        // the screen they were made on).
        game::CanvasSetting* setting = nullptr;
        for (game::CanvasSetting* each : world.FindObjectsOfType<game::CanvasSetting>())
            if (each->gameObject().name() == "UILoaderManager") setting = each;
        ASSERT_NE(setting, nullptr);
        EXPECT_FLOAT_EQ(setting->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(), c.match);
    }
}

void BuyVideo(WiringTest& t, std::string_view mode, bool fills) {
    t.UseAds(mode);
    t.BootHome();
    t.Play(3.0);  // the rewarded unit's first request goes out after 2 s and loads (or finds no fill)

    int completed = 0, failed = 0, notReady = 0;
    const game::PriceData video(1, 0.0f);
    video.Buy([&] { ++completed; }, [&] { ++failed; }, [&] { ++notReady; }, false, "", "test", false);
    t.Play(0.2);
    EXPECT_EQ(WiringTest::Has(t.Texts(), game::PriceData::kNotReadyNotice), !fills);
    EXPECT_EQ(t.ads->ActiveAd().has_value(), fills);
    t.Play(2.5);  // the video runs out its countdown and closes; the notice has risen away
    EXPECT_EQ(completed, fills ? 1 : 0);
    EXPECT_EQ(failed, fills ? 0 : 1);
    EXPECT_EQ(notReady, fills ? 0 : 1);
    EXPECT_FALSE(WiringTest::Has(t.Texts(), game::PriceData::kNotReadyNotice));
}

}  // namespace
