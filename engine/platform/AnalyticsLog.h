#pragma once
// Game analytics kept on the device: each event is one JSON object per line in
// analytics.jsonl of the data folder, e.g.
//   {"event":"level_start","time":"2026-01-01T12:00:00.000+01:00","ticks":6390...,
//    "params":{"level":3,"mode":"campaign"},"user":{"tier":"gold"}}
// Parameters keep the order they were given in; "user" holds the user properties
// set so far. Lines are buffered and written on Flush() (the app calls it on pause
// and quit) or when the buffer grows large. At the size limit the file moves to
// analytics.1.jsonl (replacing the older one). A folder that cannot be written
// drops the events with one warning. Safe to call from any thread.
#include <concepts>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/DataFolder.h"

namespace engine {

class Clock;

// One event parameter: a string or a number.
struct AnalyticsParam {
    AnalyticsParam(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
    AnalyticsParam(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
    AnalyticsParam(std::string k, std::string_view v) : key(std::move(k)), value(std::string(v)) {}
    template <typename N>
        requires(std::is_arithmetic_v<N> && !std::same_as<N, bool>)
    AnalyticsParam(std::string k, N v) : key(std::move(k)), value(static_cast<double>(v)) {}

    std::string key;
    std::variant<std::string, double> value;
};

struct AnalyticsSettings {
    std::size_t flushBytes = 16 * 1024;     // buffered lines are written once they reach this size
    std::size_t rotateBytes = 1024 * 1024;  // the file is rotated before it would pass this size
};

class AnalyticsLog {
public:
    static constexpr std::string_view kFile = "analytics.jsonl";
    static constexpr std::string_view kRotatedFile = "analytics.1.jsonl";

    // The log shares the clock it stamps events with, so a clock the world replaces later
    // (Time::SetClock) stays alive for it: events keep the clock the log was made with.
    AnalyticsLog(DataFolder folder, std::shared_ptr<const Clock> clock, AnalyticsSettings settings = {});
    // A clock the caller keeps alive for as long as the log lives.
    AnalyticsLog(DataFolder folder, const Clock& clock, AnalyticsSettings settings = {});
    ~AnalyticsLog();  // flushes
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // Event names are 1 to 40 letters, digits and underscores, starting with a letter;
    // any other name is dropped with a warning. Strings that are not UTF-8 are repaired.
    void LogEvent(std::string_view name, std::vector<AnalyticsParam> params = {});

    // Adds or replaces a user property; it rides along on every later event.
    void SetUserProperty(std::string_view name, std::string_view value);

    // While disabled, events are dropped (already buffered ones are still written).
    void SetEnabled(bool enabled);
    bool Enabled() const;

    void Flush();
    std::size_t BufferedBytes() const;

    static bool IsValidEventName(std::string_view name);

private:
    void FlushLocked();

    mutable std::mutex mutex_;
    DataFolder folder_;
    std::shared_ptr<const Clock> clock_;  // never empty
    AnalyticsSettings settings_;
    bool enabled_ = true;
    bool warned_ = false;
    std::vector<std::pair<std::string, std::string>> userProperties_;
    std::string buffer_;  // complete lines, each ending in '\n'
};

}  // namespace engine
