#pragma once
// Analytics record: An item change (no sender yet).
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogItemsChange {
    EventLogItemsChange() = default;
    EventLogItemsChange(std::string action, std::string itemsName, std::string value, std::string location, std::string gameMode, std::string level) : action(std::move(action)), itemsName(std::move(itemsName)), value(std::move(value)), location(std::move(location)), gameMode(std::move(gameMode)), level(std::move(level)) {}

    std::string action;
    std::string itemsName;
    std::string value;
    std::string location;
    std::string gameMode;
    std::string level;
};

}  // namespace game
