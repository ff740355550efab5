/*
 * Turns events into one-line JSON records, gathers them in a memory buffer and appends that to a
 * file, which is renamed aside when it would grow past a size limit. LogEvent fills the buffer and
 * flushes once it reaches flushBytes; Flush and the destructor write out the rest. One mutex
 * guards the buffer, the user properties and the enabled flag, and FlushLocked must be called with
 * it held.
 */
#include "engine/platform/AnalyticsLog.h"

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// "2026-01-01T12:00:00.000+01:00": local time with the zone offset the clock reports.
std::string IsoLocalTime(const Clock& clock) {
    const Ticks local = clock.Now();
    const CivilTime c = CivilFromTicks(local);
    // The clock is read twice, a moment apart, so the difference can fall just short of a whole
    // minute; rounding keeps +01:00 from becoming +00:59.
    const std::int64_t offsetMinutes =
        static_cast<std::int64_t>(std::llround(static_cast<double>(local - clock.UtcNow()) / (60.0 * kTicksPerSecond)));
    // The sign is printed apart from the digits: -210 minutes gives '-', 3 and 30, so -03:30.
    const std::int64_t abs = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}{:02}:{:02}", c.year, c.month, c.day, c.hour,
                       c.minute, c.second, c.millisecond, offsetMinutes < 0 ? '-' : '+', abs / 60, abs % 60);
}

// Whole numbers are written as integers ("level":3), the rest as they are.
nlohmann::ordered_json NumberJson(double v) {
    // The bound lies below 2^53, so the cast fits and is exact: 3.0 becomes 3, while 2.5 stays a
    // double.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e15) return static_cast<std::int64_t>(v);
    return v;  // NaN and infinities come out as null
}

}  // namespace

AnalyticsLog::AnalyticsLog(DataFolder folder, std::shared_ptr<const Clock> clock, AnalyticsSettings settings)
    : folder_(std::move(folder)), clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()), settings_(settings) {}

// The shared_ptr made here owns nothing, so the caller's clock must outlive the logging.
AnalyticsLog::AnalyticsLog(DataFolder folder, const Clock& clock, AnalyticsSettings settings)
    : AnalyticsLog(std::move(folder), std::shared_ptr<const Clock>(std::shared_ptr<void>(), &clock), settings) {}

AnalyticsLog::~AnalyticsLog() { Flush(); }

bool AnalyticsLog::IsValidEventName(std::string_view name) {
    if (name.empty() || name.size() > 40) return false;
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(name.front())) return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
    return true;
}

void AnalyticsLog::LogEvent(std::string_view name, std::vector<AnalyticsParam> params) {
    if (!IsValidEventName(name)) {
        Log::Warning("[Analytics] event name '{}' is not 1-40 letters, digits or '_' from a letter; dropped", name);
        return;
    }
    std::lock_guard lock(mutex_);
    if (!enabled_) return;
    nlohmann::ordered_json line;
    line["event"] = std::string(name);
    line["time"] = IsoLocalTime(*clock_);
    line["ticks"] = clock_->Now();
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    for (auto& param : params) {
        if (const auto* s = std::get_if<std::string>(&param.value)) p[param.key] = std::move(*s);
        else p[param.key] = NumberJson(std::get<double>(param.value));
    }
    line["params"] = std::move(p);
    if (!userProperties_.empty()) {
        nlohmann::ordered_json user = nlohmann::ordered_json::object();
        for (const auto& [k, v] : userProperties_) user[k] = v;
        line["user"] = std::move(user);
    }
    // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw. Newlines
    // inside strings come out escaped, so the '\n' added next is the only one in a record.
    buffer_ += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    buffer_ += '\n';
    if (buffer_.size() >= settings_.flushBytes) FlushLocked();
}

void AnalyticsLog::SetUserProperty(std::string_view name, std::string_view value) {
    std::lock_guard lock(mutex_);
    for (auto& [k, v] : userProperties_) {
        if (k == name) {
            v = value;
            return;
        }
    }
    userProperties_.emplace_back(std::string(name), std::string(value));
}

void AnalyticsLog::SetEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

bool AnalyticsLog::Enabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

void AnalyticsLog::Flush() {
    std::lock_guard lock(mutex_);
    FlushLocked();
}

std::size_t AnalyticsLog::BufferedBytes() const {
    std::lock_guard lock(mutex_);
    return buffer_.size();
}

void AnalyticsLog::FlushLocked() {
    if (buffer_.empty()) return;
    std::string pending = std::move(buffer_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly. From here a
    // failure loses the pending events rather than letting the buffer grow.
    buffer_.clear();

    const auto path = *folder_.File(kFile);
    std::string error;
    auto fail = [&](const std::string& why) {
        // Warns once per run of failures; a successful flush resets warned_.
        if (!warned_) Log::Warning("[Analytics] cannot write {}: {}; events are dropped", path.string(), why);
        warned_ = true;
    };
    if (!folder_.Ensure(&error)) return fail(error);

    std::error_code ec;
    std::uintmax_t size = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    if (ec) size = 0;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return fail("cannot open the file");

    std::size_t start = 0;
    while (start < pending.size()) {
        // Each record ends in '\n', so find succeeds; end is one past it.
        const std::size_t end = pending.find('\n', start) + 1;
        const std::string_view line(pending.data() + start, end - start);
        // With a limit of 100, 80 bytes plus 20 still fit, while 90 plus 20 rotate first. The size
        // > 0 test lets a record longer than the limit go into an empty file.
        if (size > 0 && size + line.size() > settings_.rotateBytes) {
            out.close();
            if (!folder_.Rename(kFile, kRotatedFile, &error)) return fail(error);
            out.open(path, std::ios::binary | std::ios::trunc);
            if (!out) return fail("cannot open the file after rotating it");
            size = 0;
        }
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        size += line.size();
        start = end;
    }
    out.flush();
    if (!out) return fail("write failed");
    warned_ = false;
}

}  // namespace engine
