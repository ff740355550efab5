#pragma once
// The online-time chain of the configuration root ("onlineRewardsDatastage"), in chain order.
// The largest int marks the finished chain.
#include "game/data/saves/GSDatastageBase.h"
#include "game/data/features/OnlineRewardsDataBase.h"
#include <limits>

namespace game {

class OnlineRewardsDatastageBase : public GSDatastageBase<OnlineRewardsDataBase, int> {
public:
    static constexpr int kFinished = std::numeric_limits<int>::max();

    // The first gift's id, or kFinished for an empty chain.
    int IDFirst() const { return datastage.empty() ? kFinished : datastage.front().id; }
    // The id after curID's gift; kFinished after the last (or for an id not in the chain).
    int IDNext(int curID) const {
        for (std::size_t i = 0; i + 1 < datastage.size(); ++i)
            if (datastage[i].id == curID) return datastage[i + 1].id;
        return kFinished;
    }
};

}  // namespace game
