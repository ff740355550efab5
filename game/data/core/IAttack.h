#pragma once
// A weapon of a ship or drone: its fire loop starts and pauses.

namespace game {

class IAttack {
public:
    virtual ~IAttack() = default;
    virtual void StartAttack() = 0;
    virtual void PauseAttack() = 0;

protected:
    IAttack() = default;
    IAttack(const IAttack&) = default;
    IAttack& operator=(const IAttack&) = default;
};

}  // namespace game
