#pragma once
// One cost row of the start-item table.
#include "engine/json/JsonRecord.h"

#include <string>

namespace game {

struct ItemPackInfo {
    std::string Description;
    std::string SubDescription;
    int Cost = 0;
    int NumberItem = 0;
};
ZX_RECORD_FIELDS(ItemPackInfo, Description, SubDescription, Cost, NumberItem)

}  // namespace game
