#pragma once
// Analytics record: A boss-battle match ended (no sender yet).
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogBossFinish {
    EventLogBossFinish() = default;
    EventLogBossFinish(std::string bossID, std::string difficultyLevel, std::string status, std::string duration, std::string mainShip) : bossID(std::move(bossID)), difficultyLevel(std::move(difficultyLevel)), status(std::move(status)), duration(std::move(duration)), mainShip(std::move(mainShip)) {}

    std::string bossID;
    std::string difficultyLevel;
    std::string status;
    std::string duration;
    std::string mainShip;
};

}  // namespace game
