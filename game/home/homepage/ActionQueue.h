#pragma once
// The home page's start-up popup queue: steps run one after another, each deciding whether to
// show its popup and calling its completion when done. Empty entries are skipped. The queue
// holds the running step, and the step's completion holds the queue, so the queue lives while
// a step holds its completion; a step that never completes (a daily reward waiting during a
// tutorial step) holds the rest of the queue. Whoever starts it keeps the returned queue for
// as long as it may run (the home page keeps its one queue for the run).
//
//     auto queue = ActionQueue::Start(steps, [] { ... });   // the completion: queue empty
#include "game/framework/helpers/GameAction.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class ActionQueue : public std::enable_shared_from_this<ActionQueue> {
public:
    using Steps = std::vector<std::shared_ptr<GameAction>>;

    explicit ActionQueue(const Steps& steps) : queue_(steps.begin(), steps.end()) {}

    // Makes a queue of the steps and runs it.
    static std::shared_ptr<ActionQueue> Start(const Steps& steps, std::function<void()> onCompleted = {}) {
        auto queue = std::make_shared<ActionQueue>(steps);
        queue->onCompleted_ = std::move(onCompleted);
        queue->Next();
        return queue;
    }

    void Next() {
        while (!queue_.empty()) {
            current_ = std::move(queue_.front());
            queue_.pop_front();
            if (!current_) continue;
            // The step may complete inside Execute; hold it until Execute has returned.
            std::shared_ptr<GameAction> running = current_;
            running->Execute(std::any{}, [self = shared_from_this()] { self->Next(); });
            return;
        }
        current_.reset();
        if (auto done = std::move(onCompleted_)) done();
    }

    // Drops the steps left and the running one (with the completion it holds): the queue ends
    // without running its completion.
    void Abandon() {
        queue_.clear();
        current_.reset();
        onCompleted_ = nullptr;
    }

private:
    std::deque<std::shared_ptr<GameAction>> queue_;
    std::shared_ptr<GameAction> current_;
    std::function<void()> onCompleted_;
};

}  // namespace game
