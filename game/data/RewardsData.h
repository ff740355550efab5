#pragma once
// A reward list: {"datastage": [reward, ...]}.
//
// This header carries the record's fields; claiming a list belongs to the economy code, which
// owns the full class under this same name.
#include "engine/json/JsonRecord.h"
#include "game/data/RewardData.h"

#include <vector>

namespace game {

class RewardsData {
public:
    RewardsData() = default;
    explicit RewardsData(std::vector<RewardData> list) : datastage(std::move(list)) {}

    const std::vector<RewardData>& Datastage() const { return datastage; }

    std::vector<RewardData> datastage;
};
ZX_RECORD_FIELDS(RewardsData, datastage)

}  // namespace game
