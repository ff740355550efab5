/*
 * Keeps reminders in a pending list stored as JSON, and moves each to the delivered tray once the
 * clock passes its fire time. Load and Update both find due entries through DeliverDue, which also
 * queues them; Update alone hands that queue to the callback. Scheduling, cancelling and
 * delivering save the list at once, while the tray and the queue live in memory only. Channels
 * have to be declared before Schedule accepts a notification naming them; Load doesn't check them.
 */
#include "engine/platform/LocalNotifications.h"

#include "engine/json/ParsedJson.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kFileVersion = 1;
// Wall times and intervals stay within the calendar (years 1 to 9999), which also
// keeps the repeat arithmetic far from overflowing.
constexpr Ticks kMaxTicks = 3'155'378'975'999'999'999;

bool InRange(Ticks t) { return t >= 0 && t <= kMaxTicks; }

// Reads one stored notification; on a problem names the field and says what is wrong.
std::optional<Notification> ReadEntry(const Json& e, std::size_t index, std::string& problem) {
    const std::string where = "pending[" + std::to_string(index) + "]";
    auto bad = [&](std::string_view field, std::string_view what) {
        problem = "field '" + where + std::string(field) + "' " + std::string(what);
        return std::nullopt;
    };
    if (!e.is_object()) return bad("", "is not an object");
    Notification n;
    const std::pair<const char*, std::string*> strings[] = {
        {"id", &n.id}, {"channel", &n.channel}, {"title", &n.title}, {"text", &n.text}};
    for (auto [field, target] : strings) {
        if (!e.contains(field) || !e[field].is_string()) return bad(std::string(".") + field, "must be a string");
        *target = e[field].get<std::string>();
    }
    if (n.id.empty()) return bad(".id", "is empty");
    if (!e.contains("fireTicks") || !e["fireTicks"].is_number_integer() || !InRange(e["fireTicks"].get<Ticks>()))
        return bad(".fireTicks", "must be an integer of local ticks in years 1 to 9999");
    n.fireTime = e["fireTicks"].get<Ticks>();
    if (e.contains("repeatTicks")) {
        if (!e["repeatTicks"].is_number_integer() || !InRange(e["repeatTicks"].get<Ticks>()))
            return bad(".repeatTicks", "must be an integer of ticks >= 0");
        n.repeatInterval = e["repeatTicks"].get<Ticks>();
    }
    return n;
}

}  // namespace

LocalNotifications::LocalNotifications(DataFolder folder, const Clock& clock)
    : folder_(std::move(folder)), clock_(clock) {}

void LocalNotifications::AddChannel(NotificationChannel channel) {
    for (auto& c : channels_) {
        if (c.id == channel.id) {
            c = std::move(channel);
            return;
        }
    }
    channels_.push_back(std::move(channel));
}

// Any fault in the file sets all of it aside, not just the one entry. The new list is built apart,
// so pending_ stays empty until each entry has passed. An absent file is an ordinary start with
// nothing pending.
void LocalNotifications::Load() {
    pending_.clear();
    if (!folder_.Exists(kFile)) return;
    if (const auto file = folder_.File(kFile)) {
        std::error_code sizeError;
        const std::uintmax_t size = std::filesystem::file_size(*file, sizeError);
        if (!sizeError && size > kMaxFileBytes)
            return SetAside("larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
    }
    std::string error;
    auto text = folder_.Read(kFile, &error);
    if (!text) return SetAside(error);
    if (JsonTooDeepAt(*text)) return SetAside("nested too deep");
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_discarded()) return SetAside("not valid JSON");
    if (!j.is_object()) return SetAside("not a JSON object");
    if (!j.contains("pending") || !j["pending"].is_array()) return SetAside("field 'pending' must be an array");
    std::vector<Notification> loaded;
    std::unordered_set<std::string> ids;
    for (std::size_t i = 0; i < j["pending"].size(); ++i) {
        std::string problem;
        auto n = ReadEntry(j["pending"][i], i, problem);
        if (!n) return SetAside(problem);
        // Schedule replaces the first match only, so two entries with one id would leave a stale
        // one behind.
        if (!ids.insert(n->id).second)
            return SetAside("field 'pending[" + std::to_string(i) + "].id' repeats id '" + n->id + "'");
        loaded.push_back(std::move(*n));
    }
    if (loaded.size() > kMaxPending) {
        Log::Warning("[Notifications] {} holds {} reminders, more than the {} the game keeps; the {} due first are kept",
                     folder_.File(kFile) ? folder_.File(kFile)->string() : std::string(kFile), loaded.size(), kMaxPending,
                     kMaxPending);
        std::stable_sort(loaded.begin(), loaded.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
        loaded.resize(kMaxPending);
    }
    pending_ = std::move(loaded);
    // The queue may already hold deliveries that no Update has announced yet. DeliverDue only adds
    // to it, so a changed size means pending_ changed as well and the file is out of date.
    const std::size_t before = toAnnounce_.size();
    DeliverDue();
    if (toAnnounce_.size() != before) Save();
}

bool LocalNotifications::Schedule(Notification n) {
    if (n.id.empty()) {
        Log::Error("[Notifications] cannot schedule '{}': empty id", n.title);
        return false;
    }
    auto channel = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == n.channel; });
    if (channel == channels_.end()) {
        Log::Error("[Notifications] cannot schedule '{}': unknown channel '{}'", n.id, n.channel);
        return false;
    }
    if (!InRange(n.fireTime) || !InRange(n.repeatInterval)) {
        Log::Error("[Notifications] cannot schedule '{}': fire time or repeat interval out of range", n.id);
        return false;
    }
    // A replaced notification keeps its place in the list, which decides the order between equal
    // fire times.
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.id == n.id; });
    if (it != pending_.end()) *it = std::move(n);
    else pending_.push_back(std::move(n));
    Save();
    return true;
}

bool LocalNotifications::ScheduleAfter(Notification n, double seconds) {
    // NaN, infinity and negative delays all become 0, which makes the notification due at once.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    seconds = std::min(seconds, 1e10);  // a few centuries at most
    n.fireTime = clock_.Now() + static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
    return Schedule(std::move(n));
}

bool LocalNotifications::Cancel(std::string_view id) {
    const auto removed = std::erase_if(pending_, [&](const auto& p) { return p.id == id; });
    if (removed) Save();
    return removed > 0;
}

void LocalNotifications::CancelAll() {
    if (pending_.empty()) return;
    pending_.clear();
    Save();
}

// Touches only the tray, which isn't stored, so nothing is saved; a repeating notification stays
// pending.
bool LocalNotifications::Dismiss(std::string_view id) {
    return std::erase_if(delivered_, [&](const auto& d) { return d.id == id; }) > 0;
}

void LocalNotifications::DismissAll() { delivered_.clear(); }

std::vector<Notification> LocalNotifications::Pending() const {
    std::vector<Notification> out = pending_;
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    return out;
}

// The list is saved before the callbacks run, so a reminder already delivered isn't delivered
// again should the game stop in one of them. The parameter is ignored because the clock's wall
// time decides what is due.
void LocalNotifications::Update(double) {
    const std::size_t before = toAnnounce_.size();
    DeliverDue();
    if (toAnnounce_.size() != before) Save();
    // Taken out first: the callback may schedule or cancel.
    auto announce = std::exchange(toAnnounce_, {});
    // With no callback set the queue has still been emptied, so one set later isn't told of these.
    if (onDelivered_)
        for (const auto& n : announce) onDelivered_(n);
}

// Splits pending_ at the current time: one-off entries leave it, repeating ones stay with a later
// fire time. The copies in `due` are taken before that time moves, so the tray and the callback
// show when each was meant to fire.
void LocalNotifications::DeliverDue() {
    const Ticks now = clock_.Now();
    std::vector<Notification> due;
    // One pass: the ones that stay move up in place (no erase from the middle of the list).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Notification& n = pending_[i];
        if (n.fireTime <= now) {
            due.push_back(n);
            if (n.repeatInterval <= 0) continue;
            // Missed repeats collapse into one delivery; the next is the first still ahead.
            const Ticks missed = (now - n.fireTime) / n.repeatInterval + 1;
            // Fire time 100, interval 30, now 175: 75 / 30 + 1 = 3 intervals, so the next is 190.
            // With now at exactly 160 it is 60 / 30 + 1 = 3, again 190: the + 1 puts the result
            // past now even on an exact hit. The division relies on the check above having sent
            // zero intervals away.
            n.fireTime += missed * n.repeatInterval;
        }
        // An entry already in its place is skipped, as moving a string onto itself may lose its
        // contents.
        if (kept != i) pending_[kept] = std::move(n);
        ++kept;
    }
    pending_.resize(kept);
    // The tray and the callbacks go by fire time, not by the order of scheduling.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    for (auto& n : due) {
        Log::Info("[Notifications] delivered {}: {}", n.id, n.title);
        std::erase_if(delivered_, [&](const auto& d) { return d.id == n.id; });  // the tray shows the latest
        delivered_.push_back(n);
        toAnnounce_.push_back(std::move(n));
    }
}

void LocalNotifications::Save() {
    Json j;
    j["version"] = kFileVersion;
    Json list = Json::array();
    // Written in fire-time order. A one-off leaves out repeatTicks, which reads back as 0.
    for (const auto& n : Pending()) {
        Json e;
        e["id"] = n.id;
        e["channel"] = n.channel;
        e["title"] = n.title;
        e["text"] = n.text;
        e["fireTicks"] = n.fireTime;
        if (n.repeatInterval > 0) e["repeatTicks"] = n.repeatInterval;
        list.push_back(std::move(e));
    }
    j["pending"] = std::move(list);
    std::string error;
    // The replace handler turns invalid UTF-8 in a title or text into replacement characters; the
    // default one would throw.
    if (!folder_.WriteAtomically(kFile, j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", &error))
        Log::Error("[Notifications] cannot save: {}", error);
}

// Load ends here for each file it refuses. The rename comes first, so that the empty list saved at
// the end goes to a new file and the damaged one can still be looked at.
void LocalNotifications::SetAside(const std::string& problem) {
    const std::string file = folder_.File(kFile)->string();
    std::string error;
    if (folder_.Rename(kFile, kCorruptFile, &error))
        Log::Error("[Notifications] {}: {}; set aside as {} and starting with no notifications", file, problem,
                   std::string(kCorruptFile));
    else
        Log::Error("[Notifications] {}: {}; could not set it aside ({}), starting with no notifications", file,
                   problem, error);
    pending_.clear();
    Save();
}

}  // namespace engine
