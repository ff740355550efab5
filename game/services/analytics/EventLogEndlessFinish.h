#pragma once
// Analytics record: An endless match ended (no sender yet).
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogEndlessFinish {
    EventLogEndlessFinish() = default;
    EventLogEndlessFinish(std::string level, std::string wave, std::string duration, std::string mainShip) : level(std::move(level)), wave(std::move(wave)), duration(std::move(duration)), mainShip(std::move(mainShip)) {}

    std::string level;
    std::string wave;
    std::string duration;
    std::string mainShip;
};

}  // namespace game
