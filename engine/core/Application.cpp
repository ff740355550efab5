/*
 * Drives a World through its frames and lets other code hook into each stage. RunFrame alternates
 * the World's own steps with Dispatch, which calls the hooks of one stage in order. Hooks may be
 * added or removed while others run, so removal only marks them, and lists are erased from and
 * sorted only when no dispatch is under way. Run repeats frames until a quit is requested or the
 * limit is reached, then sends the quit broadcast.
 */
#include "engine/core/Application.h"

#include "engine/core/SceneManager.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

#include <algorithm>

namespace engine {

Application::Application(ApplicationConfig config) : config_(config), world_(std::make_unique<World>()) {}

// Members are destroyed in reverse order, so without this hooks_ would be gone before world_.
Application::~Application() {
    // The world goes first so its teardown hooks may still remove callbacks.
    world_.reset();
}

// Outside a dispatch the hook goes after those of equal order: adding order 0 to 0, 0, 5 puts it
// third. During one it is appended, so the running loop's indices still hold.
int Application::AddStageCallback(FrameStage stage, HookOwner owner, StageCallback callback, int order) {
    auto& list = hooks_[static_cast<std::size_t>(stage)];
    const int id = nextHookId_++;
    Hook hook{id, owner, order, std::move(callback), false};
    if (dispatching_ > 0) {
        list.push_back(std::move(hook));  // sorted at the next dispatch
    } else {
        auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
        list.insert(at, std::move(hook));
    }
    return id;
}

// A hook marked while its stage runs is skipped if its turn has not come. The callback and what it
// captured live on until a later Dispatch of that stage erases them.
void Application::RemoveStageCallback(int id) {
    for (auto& list : hooks_) {
        for (Hook& h : list) {
            if (h.id == id) h.removed = true;
        }
    }
}

void Application::RemoveStageCallbacks(HookOwner owner) {
    for (auto& list : hooks_) {
        for (Hook& h : list) {
            if (h.owner == owner) h.removed = true;
        }
    }
}

void Application::Dispatch(FrameStage stage) {
    auto& list = hooks_[static_cast<std::size_t>(stage)];
    // A nested dispatch must not erase or sort, as that would move hooks under the loop that is
    // running.
    if (dispatching_ == 0) {
        std::erase_if(list, [](const Hook& h) { return h.removed; });
        std::stable_sort(list.begin(), list.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
    }
    if (list.empty()) return;
    ++dispatching_;
    const Time& time = world_->time();
    // Fixed before the loop, so hooks added by these callbacks wait for the next dispatch.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (list[i].removed) continue;
        StageCallback callback = list[i].callback;  // the list may grow while it runs
        callback(time);
    }
    --dispatching_;
}

void Application::RunFrame() {
    float dt = config_.fixedDeltaTime;
    if (!config_.fixedStep) {
        const auto now = std::chrono::steady_clock::now();
        // The first measured frame has nothing to measure from and uses fixedDeltaTime. Later, a 2
        // s stall counts as 0.25 s by default.
        if (haveLastFrame_) {
            dt = std::chrono::duration<float>(now - lastFrame_).count();
            dt = std::clamp(dt, 0.0f, config_.maxDeltaTime);
        }
        lastFrame_ = now;
        haveLastFrame_ = true;
    }
    RunFrame(dt);
}

void Application::RunFrame(float unscaledDeltaTime) {
    World& w = *world_;
    Dispatch(FrameStage::BeforeFrame);
    Dispatch(FrameStage::Input);
    // BeforeFrame and Input callbacks have already run, so they still see the previous frame's
    // time.
    w.time().BeginFrame(unscaledDeltaTime);
    Dispatch(FrameStage::Time);
    w.RunUpdate();
    Dispatch(FrameStage::Update);
    w.tasks().Tick();
    w.timers().Tick(w.time().realtimeSinceStartup());
    Dispatch(FrameStage::Tasks);
    Dispatch(FrameStage::Tweens);
    Dispatch(FrameStage::Physics);
    w.RunLateUpdate();
    Dispatch(FrameStage::LateUpdate);
    w.ProcessDestroyQueue();
    w.scenes().Update();
    Dispatch(FrameStage::Destroy);
    Dispatch(FrameStage::Render);
    w.tasks().RunEndOfFrame();
    Dispatch(FrameStage::EndOfFrame);
    Dispatch(FrameStage::AfterFrame);
    w.ReleaseDestroyed();
}

void Application::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

// The request is checked between frames, so the current one finishes. A maxFrames of 0 runs none
// but still broadcasts quit.
std::int64_t Application::Run(std::int64_t maxFrames) {
    std::int64_t frames = 0;
    while (!quitRequested_ && (maxFrames < 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
    }
    BroadcastQuit();
    return frames;
}

// Collects the targets first, since a handler may create or destroy objects during the sending.
// Components gone by their turn are skipped, and new ones are not sent to.
void Application::Broadcast(const std::function<void(Component&)>& send) {
    std::vector<Ref<Component>> targets;
    world_->ForEachObject(
        [&](SceneObject& o) {
            for (std::size_t i = 0; i < o.componentCount(); ++i) targets.emplace_back(o.componentAt(i));
            return true;
        },
        true);
    for (const Ref<Component>& r : targets) {
        if (Component* c = r.Get()) send(*c);
    }
}

void Application::BroadcastPause(bool paused) {
    Broadcast([&](Component& c) { if (c.awoken_) c.OnApplicationPause(paused); });
}

void Application::BroadcastFocus(bool focused) {
    Broadcast([&](Component& c) { if (c.awoken_) c.OnApplicationFocus(focused); });
}

void Application::BroadcastQuit() {
    if (quitBroadcast_) return;
    // Set before sending, so a handler that calls this again does not start a second broadcast.
    quitBroadcast_ = true;
    Broadcast([](Component& c) { if (c.awoken_) c.OnApplicationQuit(); });
}

}  // namespace engine
