#pragma once
// Analytics record: A rewarded video paid as a price has closed.
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogVideoAds {
    EventLogVideoAds() = default;
    EventLogVideoAds(std::string adsType, std::string location, std::string status, std::string gameMode, std::string level) : adsType(std::move(adsType)), location(std::move(location)), status(std::move(status)), gameMode(std::move(gameMode)), level(std::move(level)) {}

    std::string adsType;
    std::string location;
    std::string status;
    std::string gameMode;
    std::string level;
};

}  // namespace game
