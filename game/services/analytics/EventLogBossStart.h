#pragma once
// Analytics record: A boss-battle match was set up.
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogBossStart {
    EventLogBossStart() = default;
    EventLogBossStart(std::string bossID, std::string difficultyLevel) : bossID(std::move(bossID)), difficultyLevel(std::move(difficultyLevel)) {}

    std::string bossID;
    std::string difficultyLevel;
};

}  // namespace game
