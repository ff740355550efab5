#pragma once
// Analytics record: A campaign match ended (status "Complete" or "Fail").
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogCampaignFinish {
    EventLogCampaignFinish() = default;
    EventLogCampaignFinish(std::string level, std::string wave, std::string difficultyLevel, std::string status, std::string firstWinCount, std::string duration, std::string mainShip) : level(std::move(level)), wave(std::move(wave)), difficultyLevel(std::move(difficultyLevel)), status(std::move(status)), firstWinCount(std::move(firstWinCount)), duration(std::move(duration)), mainShip(std::move(mainShip)) {}

    std::string level;
    std::string wave;
    std::string difficultyLevel;
    std::string status;
    std::string firstWinCount;
    std::string duration;
    std::string mainShip;
};

}  // namespace game
