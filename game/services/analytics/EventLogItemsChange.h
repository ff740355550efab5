#pragma once
// Analytics record: An item change (no sender yet).
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include "game/services/analytics/ItemAmountChange.h"

#include <string>
#include <utility>

namespace game {

struct EventLogItemsChange : ItemAmountChange {
    EventLogItemsChange() = default;
    EventLogItemsChange(std::string action, std::string itemsName, std::string value, std::string location,
                        std::string gameMode, std::string level)
        : ItemAmountChange(std::move(itemsName), std::move(value), std::move(location), std::move(gameMode),
                           std::move(level)),
          action(std::move(action)) {}

    std::string action;
};

}  // namespace game
