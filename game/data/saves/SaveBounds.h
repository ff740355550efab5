#pragma once
// Bounds for values read back from a saved record: a value outside what the tables allow (a
// campaign level past the last one, a negative count, a gift that does not exist) is put at the
// nearest end and logged with the record and field it came from. Each returns true when it
// changed the value, for the record's RepairImpossibleValues to report.
//
//     changed = BoundValue(levelUnlock, 0, lastLevel, "playerData", "levelUnlock") || changed;
#include "engine/log/Log.h"

#include <string_view>

namespace game {

template <class T>
bool BoundValue(T& value, T low, T high, std::string_view record, std::string_view field) {
    if (high < low) high = low;
    if (value >= low && value <= high) return false;
    const T repaired = value < low ? low : high;
    engine::Log::Warning("[Saves] '{}' held {} = {}, outside {} to {}; it is {} now", record, field, value, low, high,
                         repaired);
    value = repaired;
    return true;
}

}  // namespace game
