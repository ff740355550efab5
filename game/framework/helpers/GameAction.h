#pragma once
// GameAction: an authored step of an action queue (the home page's start-up popup
// checks derive from it). `user` is whatever the queue's owner passes along.
//     struct CheckDailyRewardAction : GameAction { void Execute(std::any user, Completed done) override; };
#include <any>
#include <functional>
#include <utility>

namespace game {

class GameAction {
public:
    using Completed = std::function<void()>;
    virtual ~GameAction() = default;

    virtual void Execute(std::any user, Completed onCompleted) = 0;
    void Execute() { Execute(std::any{}, nullptr); }
    void Execute(std::any user) { Execute(std::move(user), nullptr); }
};

// The same over a typed target.
template <class T>
class TargetedGameAction {
public:
    using Completed = std::function<void()>;
    virtual ~TargetedGameAction() = default;
    virtual void Execute(T& target, std::any user, Completed onCompleted) = 0;
};

}  // namespace game
