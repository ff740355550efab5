#pragma once
// Analytics record: Any claim of a daily quest step.
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogDailyQuestClaimed {
    EventLogDailyQuestClaimed() = default;
    EventLogDailyQuestClaimed(std::string questName, std::string questLevel) : questName(std::move(questName)), questLevel(std::move(questLevel)) {}

    std::string questName;
    std::string questLevel;
};

}  // namespace game
