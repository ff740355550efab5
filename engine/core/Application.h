#pragma once
// Application: owns the World and runs frames.
//
// RunFrame() runs the stages in this order; callbacks attached to a stage run
// after the engine's own work for that stage, by ascending order value, then in
// the order they were added:
//   BeforeFrame  -
//   Input        (input facility polls events here)
//   Time         the frame clock advances (no engine work besides)
//   Update       Start for new components, then Update
//   Tasks        waiting tasks resume, interval timers fire
//   Tweens       (tween facility)
//   Physics      (physics facility: fixed 1/60 s steps, each dispatching its contacts)
//   LateUpdate   LateUpdate
//   Destroy      deferred destroys are torn down, the pending scene load advances
//   Render       (render facility)
//   EndOfFrame   tasks waiting on EndOfFrame() resume
//   AfterFrame   -  (then the memory of destroyed objects is released)
//
// Headless runs use fixed steps of 1/60 s (deterministic); a windowed run sets
// fixedStep false and measures real frame time (clamped to maxDeltaTime).
//
//     Application app;
//     int id = app.AddStageCallback(FrameStage::Physics, owner, [&](const Time& t) { physics.Step(t.deltaTime()); });
//     app.RunFrames(60);
//     app.RemoveStageCallbacks(owner);
#include "engine/core/World.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Time;

enum class FrameStage {
    BeforeFrame,
    Input,
    Time,
    Update,
    Tasks,
    Tweens,
    Physics,
    LateUpdate,
    Destroy,
    Render,
    EndOfFrame,
    AfterFrame,
};
inline constexpr std::size_t kFrameStageCount = static_cast<std::size_t>(FrameStage::AfterFrame) + 1;

struct ApplicationConfig {
    bool fixedStep = true;              // headless: every frame is exactly fixedDeltaTime
    float fixedDeltaTime = 1.0f / 60.0f;
    float maxDeltaTime = 0.25f;         // windowed: longer frames (breakpoints, stalls) are clamped
};

class Application {
public:
    using StageCallback = std::function<void(const Time& time)>;
    // Identifies whoever attached callbacks, so all of them can be removed together.
    using HookOwner = std::uint64_t;

    explicit Application(ApplicationConfig config = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    World& world() { return *world_; }

    // A fresh owner id (never 0).
    HookOwner NewHookOwner() { return nextOwner_++; }
    // Returns an id for RemoveStageCallback. Safe to call from inside a callback
    // (the new callback first runs next time its stage comes).
    int AddStageCallback(FrameStage stage, HookOwner owner, StageCallback callback, int order = 0);
    void RemoveStageCallback(int id);
    void RemoveStageCallbacks(HookOwner owner);

    // One frame: fixed step, or the measured time since the previous frame.
    void RunFrame();
    // One frame of the given real length in seconds.
    void RunFrame(float unscaledDeltaTime);
    void RunFrames(int count);
    // Runs frames until RequestQuit (or maxFrames when >= 0), then broadcasts quit.
    // Returns the number of frames run.
    std::int64_t Run(std::int64_t maxFrames = -1);

    bool fixedStep() const { return config_.fixedStep; }
    void SetFixedStep(bool fixed) { config_.fixedStep = fixed; }
    const ApplicationConfig& config() const { return config_; }

    // Sent to every awake component of every object (active or not).
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    struct Hook {
        int id;
        HookOwner owner;
        int order;
        StageCallback callback;
        bool removed;
    };
    void Dispatch(FrameStage stage);
    void Broadcast(const std::function<void(Component&)>& send);

    ApplicationConfig config_;
    std::unique_ptr<World> world_;
    std::array<std::vector<Hook>, kFrameStageCount> hooks_;
    int nextHookId_ = 1;
    HookOwner nextOwner_ = 1;
    int dispatching_ = 0;
    bool quitRequested_ = false;
    bool quitBroadcast_ = false;
    bool haveLastFrame_ = false;
    std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace engine
