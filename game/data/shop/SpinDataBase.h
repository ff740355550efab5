#pragma once
// A spin pack (Spin_01 ..): a rewarded-video price whose amount is the videos per grant (0 marks
// the free pack), the videos allowed per day, its contents text and card background.
#include "game/data/economy/PackDataBase.h"
#include <string>

namespace game {

class SpinDataBase : public PackDataBase {
public:
    using PackDataBase::PackDataBase;
    int MaxWatchAdInDay() const { return maxWatchAdInDay; }
    const std::string& DisplayContains() const { return displayContains; }
    const std::string& Background() const { return background; }

    int maxWatchAdInDay = 5;
    std::string displayContains;
    std::string background;
};
ZX_RECORD_FIELDS(SpinDataBase, id, type, rank, level, amount, displayName, displayDescription, iconsData, priceData, rewardsData, maxWatchAdInDay, displayContains, background)

}  // namespace game
