/*
 * Moves work from any thread to the main thread through one locked queue, which Update drains.
 * Schedule puts undelayed actions straight into it; delayed ones wait in a Delayed task on the
 * Excutor's object and enter the queue when their time is up. Both kinds therefore run in
 * ExcuteTasks, under its exception handling and frame limit. OnAwake records the main thread's id,
 * which Schedule needs to tell when a delay has to be handed over.
 */
#include "game/framework/timers/Excutor.h"

#include "engine/task/Task.h"
#include "engine/time/Time.h"

#include <exception>
#include <string>

namespace game {

Excutor::Queue& Excutor::Tasks() {
    static Queue queue;  // shared with every thread for the whole run
    return queue;
}

bool Excutor::OnMainThread() {
    // Before the Excutor exists the caller is start-up code on the main thread.
    const std::thread::id main = Tasks().mainThread.load();
    return main == std::thread::id{} || main == std::this_thread::get_id();
}

void Excutor::OnAwake() { Tasks().mainThread.store(std::this_thread::get_id()); }

void Excutor::Schedule(Action task, float delayTime, bool ignoreTimeScale) {
    if (delayTime <= 0.0f) {
        Queue& queue = Tasks();
        std::lock_guard lock(queue.mutex);
        queue.tasks.push_back(std::move(task));
        return;
    }
    if (!OnMainThread()) {
        // The waiting task may only be started on the main thread: hand the delay over first.
        Schedule([task = std::move(task), delayTime, ignoreTimeScale]() mutable {
            // Runs in a drain on the main thread, so this second call takes the path below; the
            // delay counts from then, not from the first call.
            Schedule(std::move(task), delayTime, ignoreTimeScale);
        });
        return;
    }
    if (Excutor* excutor = Instance()) excutor->StartTask(excutor->Delayed(std::move(task), delayTime, ignoreTimeScale));
}

engine::TaskHandle Excutor::RunCoroutine(engine::Task task) {
    Excutor* excutor = Instance();
    return excutor ? excutor->StartTask(std::move(task)) : engine::TaskHandle{};
}

std::size_t Excutor::QueuedCount() {
    Queue& queue = Tasks();
    std::lock_guard lock(queue.mutex);
    return queue.tasks.size();
}

engine::Task Excutor::Delayed(Action task, float delayTime, bool ignoreTimeScale) {
    float elapsed = 0.0f;
    while (elapsed < delayTime) {
        // Waits before adding, so a frame's time counts only once it has passed: a 0.05 s delay at
        // 0.02 s per frame ends on the third frame.
        co_await engine::NextFrame();
        elapsed += ignoreTimeScale ? time().unscaledDeltaTime() : time().deltaTime();
    }
    // Queued instead of called here, so it runs behind actions already waiting and the drain
    // catches its exceptions.
    Schedule(std::move(task), 0.0f, false);
}

void Excutor::Update() { ExcuteTasks(); }

void Excutor::ExcuteTasks() {
    Queue& queue = Tasks();
    for (std::size_t run = 0; run < kMaxActionsPerFrame; ++run) {
        Action task;
        {
            // Held only while one action is taken out. The action runs unlocked, because it may
            // call Schedule, which locks this same non-recursive mutex.
            std::lock_guard lock(queue.mutex);
            if (queue.tasks.empty()) return;
            task = std::move(queue.tasks.front());
            queue.tasks.pop_front();
        }
        // Calling an empty function would throw and end the drain; skipping it still uses up one
        // of the frame's runs.
        if (!task) continue;
        try {
            task();
        } catch (const std::exception& e) {
            Varnoc::Logs::LogError(std::string("[Excutor] A queued action failed: ") + e.what() +
                                       "; the remaining actions run next frame",
                                   true);
            // The failed action has already left the queue, so it is not tried again.
            return;
        } catch (...) {
            Varnoc::Logs::LogError("[Excutor] A queued action failed; the remaining actions run next frame", true);
            return;
        }
    }
}

}  // namespace game
