#pragma once
// Analytics record: A tutorial step completed.
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogTutorailComplete {
    EventLogTutorailComplete() = default;
    EventLogTutorailComplete(std::string tutorail_id, std::string duration) : tutorail_id(std::move(tutorail_id)), duration(std::move(duration)) {}

    std::string tutorail_id;
    std::string duration;
};

}  // namespace game
