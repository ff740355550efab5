#pragma once
// Analytics record: A daily quest step was claimed and the quest is done.
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogDailyQuestComplete {
    EventLogDailyQuestComplete() = default;
    EventLogDailyQuestComplete(std::string questName, std::string questLevel) : questName(std::move(questName)), questLevel(std::move(questLevel)) {}

    std::string questName;
    std::string questLevel;
};

}  // namespace game
