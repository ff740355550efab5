#pragma once
// Analytics record: A currency amount changed by less than 0.
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include "game/services/analytics/ItemAmountChange.h"

namespace game {

struct EventSpendEarnVirtualCurrency : ItemAmountChange {
    using ItemAmountChange::ItemAmountChange;
};

}  // namespace game
