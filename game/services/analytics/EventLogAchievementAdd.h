#pragma once
// Analytics record: An achievement step was claimed and the achievement goes on.
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogAchievementAdd {
    EventLogAchievementAdd() = default;
    EventLogAchievementAdd(std::string achievementName, std::string achievementLevel) : achievementName(std::move(achievementName)), achievementLevel(std::move(achievementLevel)) {}

    std::string achievementName;
    std::string achievementLevel;
};

}  // namespace game
