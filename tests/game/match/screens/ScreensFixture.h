#pragma once
// A battle entered through the real start-up: the loader takes campaign level 2 (easy) of a
// player past the first battle, with the ad stand-in in a chosen mode. Frames also run the ad
// stand-in, as the program's loop does.
#include "integration/StartupFixture.h"

#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/ui/UiDump.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/match/LaunchBattle.h"
#include "game/match/ManagerGame.h"
#include "game/match/screens/UIIngameManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zxscreens {

class ScreensFixture : public zxtest::StartupFixture {
protected:
    std::unique_ptr<engine::SimulatedAdNetwork> ads;
    game::LaunchBattle battle{2, game::EnumDefine::IDGameMode::Easy};

    void UseAds(std::string_view mode, bool autoClose = true) {
        engine::SimulatedAdSettings settings;
        settings.autoClose = autoClose;
        settings.countdownSeconds = 0.5;
        settings.loadDelaySeconds = 0.1;
        ASSERT_TRUE(engine::SimulatedAdNetwork::ApplyModeArgument(settings, mode));
        ads = std::make_unique<engine::SimulatedAdNetwork>(settings);
        world.services().Set<engine::AdNetwork>(*ads);
    }

    void Play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (ads) ads->Update(1.0 / 60.0);
            Frames(1);
        }
    }

    // Into the battle; `tutorial` is the saved tutorial step (100: all done).
    game::UIIngameManager* EnterBattle(int tutorial = 100, bool launch = true) {
        prefs.SetString("ZRQ3", R"({"tutorialDatastage": {"curTutorial": )" + std::to_string(tutorial) + "}}");
        clock->Set(engine::TicksFromCivil({2026, 3, 14, 10, 0, 0}));
        if (launch) world.services().Set<game::LaunchBattle>(battle);
        world.scenes().LoadScene(0);
        Play(2.5);
        EXPECT_EQ(ActiveScene(), 2);
        return game::UIIngameManager::Instance();
    }

    game::ItemsDatastageSave& Save() { return *game::ManagerData::Instance()->dataSave; }
    game::ManagerGame& Match() { return *game::ManagerGame::Instance(); }
    int Owned(game::EnumDefine::IDItem id) {
        const game::ItemSaveData* item = Save().GetItemData(id);
        return item != nullptr ? item->Amount() : 0;
    }
    void SetOwned(game::EnumDefine::IDItem id, int amount) { Save().AddItemSoftData(id, amount - Owned(id), "test", false); }

    template <class T>
    T* Top() {
        game::UIIngameManager* stack = game::UIIngameManager::Instance();
        return stack != nullptr ? dynamic_cast<T*>(stack->GetFrameActiveOnTop()) : nullptr;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        const nlohmann::json dump = engine::UiDump::Collect(world);
        for (const auto& canvas : dump["canvases"])
            for (const auto& widget : canvas["widgets"])
                if (widget.contains("text")) out.push_back(widget["text"].get<std::string>());
        return out;
    }
    bool Shows(std::string_view text) const {
        const std::vector<std::string> all = Texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    void TearDown() override {
        StartupFixture::TearDown();
        world.services().Remove<engine::AdNetwork>();
        world.services().Remove<game::LaunchBattle>();
    }
};

}  // namespace zxscreens
