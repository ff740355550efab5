#pragma once
// Analytics record: A tutorial step started.
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogTutorailBegin {
    EventLogTutorailBegin() = default;
    explicit EventLogTutorailBegin(std::string tutorail_id) : tutorail_id(std::move(tutorail_id)) {}

    std::string tutorail_id;
};

}  // namespace game
