#pragma once
// A ship or drone of the squad as a battle entity: entering play and leaving it.

namespace game {

class IEntility {
public:
    virtual ~IEntility() = default;
    virtual void StartEntility() = 0;
    virtual void RemoveEntility() = 0;

protected:
    IEntility() = default;
    IEntility(const IEntility&) = default;
    IEntility& operator=(const IEntility&) = default;
};

}  // namespace game
