#pragma once
// GameCondition: an authored test on a target (the shop's pack and ship conditions).
// TypedGameCondition<T> answers false for a target that is not a T and otherwise
// asks its typed CheckCondition.
#include <any>

namespace game {

class GameCondition {
public:
    virtual ~GameCondition() = default;
    virtual bool CheckCondition(const std::any& target) const = 0;
};

template <class T>
class TypedGameCondition : public GameCondition {
public:
    bool CheckCondition(const std::any& target) const override {
        if (const auto* t = std::any_cast<T*>(&target); t != nullptr && *t != nullptr) return CheckTarget(**t);
        return false;
    }
    virtual bool CheckTarget(const T& target) const = 0;
};

}  // namespace game
