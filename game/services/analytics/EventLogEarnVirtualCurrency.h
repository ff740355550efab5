#pragma once
// Analytics record: A currency amount changed by 0 or more.
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include "game/services/analytics/ItemAmountChange.h"

namespace game {

struct EventLogEarnVirtualCurrency : ItemAmountChange {
    using ItemAmountChange::ItemAmountChange;
};

}  // namespace game
