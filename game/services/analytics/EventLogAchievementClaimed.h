#pragma once
// Analytics record: Any claim of an achievement step.
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogAchievementClaimed {
    EventLogAchievementClaimed() = default;
    EventLogAchievementClaimed(std::string achievementName, std::string achievementLevel) : achievementName(std::move(achievementName)), achievementLevel(std::move(achievementLevel)) {}

    std::string achievementName;
    std::string achievementLevel;
};

}  // namespace game
