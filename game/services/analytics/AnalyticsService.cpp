/*
 * Finds or makes an analytics log, then passes events and user properties to it. OnAwake tries at
 * once and, if the data folder is the obstacle, starts a repair thread whose result returns to
 * OnRepairFinished on the main thread. Both paths end in InitializeService, which expects the
 * status to be Available and log_ to be set. Update and the application events flush whichever log
 * is in use.
 */
#include "game/services/analytics/AnalyticsService.h"

#include "engine/core/Ref.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/time/Time.h"
#include "game/framework/timers/Excutor.h"

#include <filesystem>
#include <system_error>

namespace game {

// Destroying a std::thread that is still joinable ends the program, so the join is repeated here
// in case OnDestroy did not run.
AnalyticsService::~AnalyticsService() { JoinRepair(); }

void AnalyticsService::OnDestroy() {
    JoinRepair();
    if (ownLog_ != nullptr) ownLog_->Flush();
    SingletonFreeAlive<AnalyticsService>::OnDestroy();
}

void AnalyticsService::Update() {
    const double now = world().time().realtimeSinceStartup();
    if (now - lastFlush_ < kFlushIntervalSeconds) return;
    // The time is stored even when nothing is buffered. After an empty check at 5.0, an event
    // logged at 5.1 is flushed by the first update at 6.0 or later.
    lastFlush_ = now;
    if (log_ != nullptr && log_->BufferedBytes() > 0) log_->Flush();
}

void AnalyticsService::OnApplicationPause(bool /*paused*/) {
    if (log_ != nullptr) log_->Flush();
}
void AnalyticsService::OnApplicationFocus(bool /*focused*/) {
    if (log_ != nullptr) log_->Flush();
}
void AnalyticsService::OnApplicationQuit() {
    if (log_ != nullptr) log_->Flush();
}

void AnalyticsService::JoinRepair() {
    if (repair_.joinable()) repair_.join();
}

// Runs again after a repair; once log_ is set it changes nothing. A log from the World is
// preferred and stays the World's, so ownLog_ remains null.
AnalyticsService::DependencyStatus AnalyticsService::CheckDependencies() {
    if (log_ != nullptr) return DependencyStatus::Available;
    engine::ServiceRegistry& services = world().services();
    if (auto* shared = services.Get<engine::AnalyticsLog>()) {
        log_ = shared;
        return DependencyStatus::Available;
    }
    const engine::DataFolder* folder = services.Get<engine::DataFolder>();
    if (folder == nullptr || folder->Root().empty()) return DependencyStatus::UnavailableMissing;
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_directory(folder->Root(), ec)) return DependencyStatus::UnavailableOther;
    ownLog_ = std::make_unique<engine::AnalyticsLog>(*folder, world().time().sharedClock());
    log_ = ownLog_.get();
    return DependencyStatus::Available;
}

void AnalyticsService::OnAwake() {
    dependencyStatus.store(CheckDependencies());
    if (IsAvailable()) {
        InitializeService();
        return;
    }
    const engine::DataFolder* folder = world().services().Get<engine::DataFolder>();
    if (folder == nullptr || folder->Root().empty()) {
        engine::Log::Warning("[AnalyticsService] No data folder for the analytics log; events are dropped");
        return;
    }
    // The repair runs off the main thread; only its outcome comes back, through Excutor.
    Excutor::Instance();
    engine::Ref<AnalyticsService> self(this);
    // The worker gets its own copy of the folder and only carries self along. The reference is
    // resolved in the scheduled action, where a null means the service has gone and the result is
    // dropped.
    repair_ = std::thread([copy = *folder, self] {
        const bool repaired = copy.Ensure();
        Excutor::Schedule([self, repaired] {
            if (AnalyticsService* service = self.Get()) service->OnRepairFinished(repaired);
        });
    });
}

void AnalyticsService::OnRepairFinished(bool repaired) {
    // A successful repair only promises the folder, so the full check runs again and makes the
    // log.
    DependencyStatus status = repaired ? CheckDependencies() : DependencyStatus::UnavailableOther;
    dependencyStatus.store(status);
    if (status == DependencyStatus::Available) {
        InitializeService();
        return;
    }
    engine::Log::Error("[AnalyticsService] Could not resolve all analytics dependencies: {}; events are dropped",
                       static_cast<int>(status));
}

void AnalyticsService::InitializeService() {
    engine::Log::Info("[AnalyticsService] Analytics is available");
    isInitialize = true;
    log_->SetEnabled(true);
    Log(kAppOpenEvent);
    // The queue is moved out before it runs, so an action that calls CallWhenInitialized adds to
    // the emptied member and does not disturb this loop.
    std::vector<std::function<void()>> actions = std::move(waitForInitializeds);
    waitForInitializeds.clear();
    for (auto& action : actions)
        if (action) action();
}

void AnalyticsService::CallWhenInitialized(std::function<void()> action) {
    waitForInitializeds.push_back(std::move(action));
}

void AnalyticsService::Log(std::string_view name, std::vector<engine::AnalyticsParam> parameters) {
    engine::Log::Debug("[AnalyticsService] {} ({} parameters)", name, parameters.size());
    if (!IsAvailable() || log_ == nullptr) {
        engine::Log::Warning("[AnalyticsService] Analytics is not available; event '{}' dropped", name);
        return;
    }
    log_->LogEvent(name, std::move(parameters));
}

void AnalyticsService::SetUserProperty(std::string_view key, std::string_view value) {
    if (!IsAvailable() || log_ == nullptr) {
        engine::Log::Warning("[AnalyticsService] Analytics is not available; user property '{}' not set", key);
        return;
    }
    log_->SetUserProperty(key, value);
}

}  // namespace game
