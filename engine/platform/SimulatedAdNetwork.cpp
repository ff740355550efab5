/*
 * Plays the part of an ad network with timers. Load starts a unit's delay, Show opens a loaded ad
 * as the single overlay with its countdown, and Update runs both down and turns them into events.
 * The other calls don't run callbacks themselves: they queue events, which Update delivers once it
 * has released the lock. One mutex guards the settings, units, overlay and queue; methods ending
 * in Locked expect it to be held already. Without Update nothing loads, counts down or gets
 * reported.
 */
#include "engine/platform/SimulatedAdNetwork.h"

#include "engine/json/ParsedJson.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Timers end within a microsecond of their mark, so frame deltas that add up to a
// duration in floating point (60 x 1/60) end it on the frame they should.
constexpr double kTimerSlack = 1e-6;

// Reads a non-negative number of seconds; a wrong type or value keeps the default.
void ReadSeconds(const nlohmann::json& j, const char* field, const std::string& file, double& out) {
    if (!j.contains(field)) return;
    const auto& v = j[field];
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0) {
        Log::Error("[Ads] {}: field '{}' must be a number of seconds >= 0, got {}; keeping {}", file, field, QuoteJson(v),
                   out);
        return;
    }
    out = v.get<double>();
}

}  // namespace

std::optional<AdFillMode> SimulatedAdNetwork::ParseMode(std::string_view text) {
    if (text == "fill") return AdFillMode::Fill;
    if (text == "nofill") return AdFillMode::NoFill;
    if (text == "fail") return AdFillMode::Fail;
    return std::nullopt;
}

std::string_view SimulatedAdNetwork::ModeName(AdFillMode mode) {
    switch (mode) {
        case AdFillMode::Fill: return "fill";
        case AdFillMode::NoFill: return "nofill";
        case AdFillMode::Fail: return "fail";
    }
    return "?";
}

// A missing or unreadable file gives the defaults whole. Past that each field stands alone: a bad
// one is logged and keeps its default while the others still apply.
SimulatedAdNetwork::Settings SimulatedAdNetwork::LoadSettings(const DataFolder& folder, Settings defaults) {
    Settings s = std::move(defaults);
    if (!folder.Exists(kSettingsFile)) return s;
    const std::string file = folder.File(kSettingsFile)->string();
    std::string error;
    auto text = folder.Read(kSettingsFile, &error);
    if (!text) {
        Log::Error("[Ads] {}: {}; using default ad settings", file, error);
        return s;
    }
    // Text nested too deep never reaches the parser; it becomes a discarded value, the same as a
    // failed parse, and one test below handles both.
    nlohmann::json j = JsonTooDeepAt(*text) ? nlohmann::json(nlohmann::json::value_t::discarded)
                                            : nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("[Ads] {}: not a JSON object; using default ad settings", file);
        return s;
    }
    if (j.contains("mode")) {
        const auto& v = j["mode"];
        auto mode = v.is_string() ? ParseMode(v.get<std::string>()) : std::nullopt;
        if (mode) s.mode = *mode;
        else Log::Error("[Ads] {}: field 'mode' must be \"fill\", \"nofill\" or \"fail\", got {}", file, QuoteJson(v));
    }
    ReadSeconds(j, "loadDelaySeconds", file, s.loadDelaySeconds);
    ReadSeconds(j, "countdownSeconds", file, s.countdownSeconds);
    if (j.contains("autoClose")) {
        if (j["autoClose"].is_boolean()) s.autoClose = j["autoClose"].get<bool>();
        else Log::Error("[Ads] {}: field 'autoClose' must be true or false, got {}", file, QuoteJson(j["autoClose"]));
    }
    if (j.contains("units")) {
        const auto& units = j["units"];
        if (!units.is_object()) {
            Log::Error("[Ads] {}: field 'units' must be an object of unit id to mode", file);
        } else {
            for (const auto& [id, v] : units.items()) {
                auto mode = v.is_string() ? ParseMode(v.get<std::string>()) : std::nullopt;
                // Entries join the unit modes already in the defaults; for an id in both, the
                // file's wins.
                if (mode) s.unitModes[id] = *mode;
                else Log::Error("[Ads] {}: field 'units.{}' must be \"fill\", \"nofill\" or \"fail\", got {}", file, id,
                                QuoteJson(v));
            }
        }
    }
    return s;
}

bool SimulatedAdNetwork::ApplyModeArgument(Settings& settings, std::string_view mode) {
    auto parsed = ParseMode(mode);
    if (!parsed) {
        Log::Error("[Ads] --ads: '{}' is not fill, nofill or fail; keeping {}", mode, ModeName(settings.mode));
        return false;
    }
    settings.mode = *parsed;
    return true;
}

SimulatedAdNetwork::SimulatedAdNetwork(Settings settings) : settings_(std::move(settings)) {}

// The mode is looked up when a load's delay ends, not when it starts, so this also decides loads
// already in flight. A mode set for the unit itself still goes before it.
void SimulatedAdNetwork::SetMode(AdFillMode mode) {
    std::lock_guard lock(mutex_);
    settings_.mode = mode;
}

SimulatedAdNetwork::Settings SimulatedAdNetwork::CurrentSettings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void SimulatedAdNetwork::AddUnit(const std::string& unit, AdKind kind, AdCallbacks callbacks, AdReward reward) {
    std::lock_guard lock(mutex_);
    Unit& u = units_[unit];
    // Adding a unit again with the same kind swaps its callbacks and reward but keeps a running or
    // finished load; another kind starts it afresh. Events already queued go to the new callbacks,
    // as these are looked up at delivery.
    if (u.kind != kind) u = Unit{};
    u.kind = kind;
    u.callbacks = std::move(callbacks);
    u.reward = std::move(reward);
}

void SimulatedAdNetwork::Load(std::string_view unit) {
    std::lock_guard lock(mutex_);
    auto it = units_.find(unit);
    if (it == units_.end()) {
        Log::Warning("[Ads] load of unknown unit '{}' ignored", unit);
        return;
    }
    Unit& u = it->second;
    switch (u.state) {
        case LoadState::Loading: return;  // the request in flight answers this one too
        // A repeated request gets its Loaded answer without a new delay, and the ad stays ready.
        case LoadState::Ready: QueueLocked(it->first, EventType::Loaded); return;
        case LoadState::Idle:
            u.state = LoadState::Loading;
            u.loadLeft = settings_.loadDelaySeconds;
            return;
    }
}

bool SimulatedAdNetwork::IsReady(std::string_view unit) const {
    std::lock_guard lock(mutex_);
    auto it = units_.find(unit);
    return it != units_.end() && it->second.state == LoadState::Ready;
}

// Checks the kind, then for an open overlay, then the load, and reports the first that fails
// through failedToShow. A refused show leaves the unit's state alone, so a loaded ad is still
// ready for another try.
void SimulatedAdNetwork::Show(std::string_view unit) {
    std::lock_guard lock(mutex_);
    auto it = units_.find(unit);
    if (it == units_.end()) {
        Log::Warning("[Ads] show of unknown unit '{}' ignored", unit);
        return;
    }
    Unit& u = it->second;
    if (u.kind == AdKind::Banner) {
        QueueLocked(it->first, EventType::FailedToShow, AdError::WrongKind, "a banner is shown with ShowBanner");
        return;
    }
    if (overlay_) {
        QueueLocked(it->first, EventType::FailedToShow, AdError::AlreadyShowing,
                    "another ad is open: " + overlay_->unit);
        return;
    }
    if (u.state != LoadState::Ready) {
        QueueLocked(it->first, EventType::FailedToShow, AdError::NotReady, "no ad loaded");
        return;
    }
    // Showing uses the ad up: the unit needs a new Load, which may already run while the overlay
    // is open.
    u.state = LoadState::Idle;
    overlay_ = AdOverlay{it->first, u.kind, settings_.countdownSeconds, false, false};
    QueueLocked(it->first, EventType::Opened);
}

// Closes at once, even before the countdown ends. The reward is queued only when the countdown
// runs out, so closing earlier earns none.
bool SimulatedAdNetwork::Close() {
    std::lock_guard lock(mutex_);
    if (!overlay_) return false;
    CloseLocked();
    return true;
}

std::optional<AdOverlay> SimulatedAdNetwork::ActiveAd() const {
    std::lock_guard lock(mutex_);
    return overlay_;
}

// A banner stays Ready while visible, unlike an ad opened by Show, so it can be hidden and shown
// again on one load. It doesn't take the overlay either, and can be up along with one.
void SimulatedAdNetwork::ShowBanner(std::string_view unit) {
    std::lock_guard lock(mutex_);
    auto it = units_.find(unit);
    if (it == units_.end()) {
        Log::Warning("[Ads] banner show of unknown unit '{}' ignored", unit);
        return;
    }
    Unit& u = it->second;
    if (u.kind != AdKind::Banner) {
        QueueLocked(it->first, EventType::FailedToShow, AdError::WrongKind, "only a banner unit is shown as a banner");
        return;
    }
    if (u.state != LoadState::Ready) {
        QueueLocked(it->first, EventType::FailedToShow, AdError::NotReady, "no banner loaded");
        return;
    }
    if (u.bannerVisible) return;
    u.bannerVisible = true;
    QueueLocked(it->first, EventType::Opened);
}

void SimulatedAdNetwork::HideBanner(std::string_view unit) {
    std::lock_guard lock(mutex_);
    auto it = units_.find(unit);
    if (it == units_.end() || !it->second.bannerVisible) return;
    it->second.bannerVisible = false;
    QueueLocked(it->first, EventType::Closed);
}

bool SimulatedAdNetwork::IsBannerVisible(std::string_view unit) const {
    std::lock_guard lock(mutex_);
    auto it = units_.find(unit);
    return it != units_.end() && it->second.bannerVisible;
}

// Works in two halves. Under the lock it advances the load delays and the countdown, then takes
// the queue away together with copies of the callbacks. After that the callbacks run without the
// lock, in the order the events were queued.
void SimulatedAdNetwork::Update(double unscaledDt) {
    // A NaN, infinite or negative step counts as 0; a single NaN subtracted from a timer would
    // keep it from ever ending.
    const double dt = std::isfinite(unscaledDt) && unscaledDt > 0 ? unscaledDt : 0.0;
    std::vector<std::pair<Event, AdCallbacks>> deliveries;
    {
        std::lock_guard lock(mutex_);
        for (auto& [id, u] : units_) {
            if (u.state != LoadState::Loading) continue;
            u.loadLeft -= dt;
            // A delay of 0.5 with steps of 0.2 leaves 0.3, 0.1, then -0.1, so it ends on the third
            // Update.
            if (u.loadLeft > kTimerSlack) continue;
            switch (ModeForLocked(id)) {
                case AdFillMode::Fill:
                    u.state = LoadState::Ready;
                    QueueLocked(id, EventType::Loaded);
                    break;
                case AdFillMode::NoFill:
                    u.state = LoadState::Idle;
                    QueueLocked(id, EventType::FailedToLoad, AdError::NoFill, "no fill");
                    break;
                case AdFillMode::Fail:
                    u.state = LoadState::Idle;
                    QueueLocked(id, EventType::FailedToLoad, AdError::NetworkError, "simulated network error");
                    break;
            }
        }
        if (overlay_) {
            overlay_->secondsLeft -= dt;
            if (overlay_->secondsLeft <= kTimerSlack) overlay_->secondsLeft = 0;
            // canClose also marks that the end has been handled, so a rewarded ad left open earns
            // its reward once and not again on each later frame.
            if (overlay_->secondsLeft <= 0 && !overlay_->canClose) {
                overlay_->canClose = true;
                if (overlay_->kind == AdKind::RewardedVideo) {
                    overlay_->rewardEarned = true;
                    QueueLocked(overlay_->unit, EventType::Rewarded);
                    // back() is the Rewarded event queued just above: the lock keeps other threads
                    // from adding one in between.
                    if (auto it = units_.find(overlay_->unit); it != units_.end()) events_.back().reward = it->second.reward;
                }
            }
            // Comes after the reward, so that Rewarded is delivered before Closed.
            if (overlay_->canClose && settings_.autoClose) CloseLocked();
        }
        deliveries.reserve(events_.size());
        for (auto& e : events_) {
            auto it = units_.find(e.unit);
            // The callbacks are copied, so AddUnit may replace them while this batch is being
            // delivered. A unit that isn't found gets empty ones, which the checks below skip.
            deliveries.emplace_back(std::move(e), it != units_.end() ? it->second.callbacks : AdCallbacks{});
        }
        events_.clear();
    }
    // Outside the lock: a callback may call back in (load the next ad, say); what it
    // causes is delivered on the next Update.
    for (auto& [e, cb] : deliveries) {
        switch (e.type) {
            case EventType::Loaded:
                if (cb.loaded) cb.loaded(e.unit);
                break;
            case EventType::FailedToLoad:
                if (cb.failedToLoad) cb.failedToLoad(e.unit, e.code, e.message);
                break;
            case EventType::Opened:
                if (cb.opened) cb.opened(e.unit);
                break;
            case EventType::Closed:
                if (cb.closed) cb.closed(e.unit);
                break;
            case EventType::Rewarded:
                if (cb.rewarded) cb.rewarded(e.unit, e.reward);
                break;
            case EventType::FailedToShow:
                if (cb.failedToShow) cb.failedToShow(e.unit, e.code, e.message);
                break;
        }
    }
}

void SimulatedAdNetwork::QueueLocked(std::string unit, EventType type, AdError code, std::string message) {
    events_.push_back(Event{std::move(unit), type, code, std::move(message), {}});
}

// Needs an open overlay. The event takes the unit's name before the reset destroys it.
void SimulatedAdNetwork::CloseLocked() {
    QueueLocked(overlay_->unit, EventType::Closed);
    overlay_.reset();
}

// A unit's own mode goes before the general one: with the mode at fill and "x" set to nofill, only
// "x" gets no ad.
AdFillMode SimulatedAdNetwork::ModeForLocked(const std::string& unit) const {
    auto it = settings_.unitModes.find(unit);
    return it != settings_.unitModes.end() ? it->second : settings_.mode;
}

}  // namespace engine
