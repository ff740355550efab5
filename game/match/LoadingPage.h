#pragma once
// The loader scene's page. Each show (re)starts the start-up: wait 1 s; bring up, in order, the
// sound manager, the data hub (every table and save), the ad mediator, the analytics tracker
// and the reminder scheduler; wait 0.5 s (the next scene's templates are parsed, its pictures and glyphs
// made meanwhile);
// then enter the game: the battle scene with the
// tutorial level while the first-battle tutorial is pending, the home scene otherwise.
//
//     page.OnServiceReady().Add([](std::string_view name) { ... });   // "SFX", "ManagerData", ...
//
// Its progress bar (an optional filled image) fills over the start-up's waits.
//
// A start-up that throws never leaves the page waiting in silence: the error is logged, the
// page shows "The game could not start." with the reason, and the run is failed (a headless
// run then ends with exit code 1).
//
// Template fields: those of Frame, progressFill (child path of a filled Image).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/render/TextureCache.h"
#include "engine/task/TaskHandle.h"
#include "game/framework/pages/Frame.h"
#include "game/framework/events/MulticastEvent.h"
#include "game/match/IDScene.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Task;
}  // namespace engine

namespace game {

class ManagerGame;

class LoadingPage : public Frame {
public:
    // Seconds before the services come up, and after.
    static constexpr float kWaitBefore = 1.0f;
    static constexpr float kWaitAfter = 0.5f;
    // The frames of the wait after over which the next scene's pictures are rasterised (fewer
    // than the wait's 30 at 60 Hz, so they are done before it ends).
    static constexpr std::size_t kPictureFrames = 20;

    // Raised with each service's class name as it comes up.
    MulticastEvent<std::string_view>& OnServiceReady() { return onServiceReady_; }
    // The running start-up task (not running once the game has been entered).
    const engine::TaskHandle& IELoadDataHandle() const { return ieLoadData_; }
    // 0..1 across the start-up.
    float Progress() const { return progress_; }
    // Why the start-up could not finish (empty while it runs or once it has).
    const std::string& StartupFailure() const { return startupFailure_; }

    ZX_COMPONENT_FIELDS(Frame, progressFill_)

protected:
    void Awake() override;
    void Update() override;
    void OnShow(FrameCallback onCompleted, bool instant) override;

private:
    engine::Task IELoadData();
    void LoadData();
    // The next frame, the templates of the scene the start-up enters are parsed, so entering
    // it after the wait only builds them.
    engine::Task IEPrepareNextScene();
    IDScene NextScene() const;
    // The world pictures of the battle about to start (BattlePictures), at its camera's raster
    // scale, added to `asked` where not listed already; those only of backdrops it will not
    // pick taken out.
    void AddBattlePictures(std::vector<engine::TextureCache::Asked>& asked);
    static void LinkServicesToProfile();
    void EnterGame();
    // The battle asked for on the command line, when there is one and it exists: set up and
    // entered. False otherwise (start-up goes on as usual).
    bool EnterAskedBattle(ManagerGame& match);
    void ShowProgress();
    void ShowStartupFailure(std::string_view what);

    engine::TaskHandle ieLoadData_;
    engine::TaskHandle prepareNext_;
    MulticastEvent<std::string_view> onServiceReady_;
    float progress_ = 0.0f;
    std::string startupFailure_;
    engine::Ref<engine::Image> progressFill_;
};

}  // namespace game
