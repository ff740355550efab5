#pragma once
// The fly-icon effect of granted rewards (icons flying to their counter). The effect's owner
// registers itself as this World service; without one a claim grants without the effect.
#include <string_view>

namespace game {

class RewardData;

class ICollectedItems {
public:
    virtual ~ICollectedItems() = default;

    virtual void AddCollect(const RewardData& reward, float x, float y) = 0;

    static ICollectedItems* Find();

protected:
    ICollectedItems() = default;
    ICollectedItems(const ICollectedItems&) = default;
    ICollectedItems& operator=(const ICollectedItems&) = default;
};

}  // namespace game
