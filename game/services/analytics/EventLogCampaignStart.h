#pragma once
// Analytics record: A campaign match was set up.
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogCampaignStart {
    EventLogCampaignStart() = default;
    EventLogCampaignStart(std::string level, std::string difficultyLevel) : level(std::move(level)), difficultyLevel(std::move(difficultyLevel)) {}

    std::string level;
    std::string difficultyLevel;
};

}  // namespace game
