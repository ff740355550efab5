#pragma once
// Analytics record: An endless match was set up.
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogEndlessStart {
    EventLogEndlessStart() = default;
    explicit EventLogEndlessStart(std::string level) : level(std::move(level)) {}

    std::string level;
};

}  // namespace game
