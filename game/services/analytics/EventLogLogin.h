#pragma once
// Analytics record: A sign-in (no sender yet).
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogLogin {
    EventLogLogin() = default;
    EventLogLogin(std::string snsID, std::string method) : snsID(std::move(snsID)), method(std::move(method)) {}

    std::string snsID;
    std::string method;
};

}  // namespace game
