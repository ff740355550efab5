#pragma once
// The analytics service as the game sees it: events go to the engine's device analytics log
// (analytics.jsonl in the data folder) while the service is available, and are dropped with a
// warning while it is not. An unavailable service never stops the game.
//
// Availability: when the service wakes it looks for an analytics log among the World's services
// (tests and tools set one), else makes its own in the World's data folder when that folder
// exists. When neither works it tries to repair on a worker thread (creating the data folder);
// the outcome reaches the main thread through Excutor, which then makes the log and
// initialises, or logs that the dependencies could not be resolved. Until then events are
// dropped. The status is the only state the worker and the main thread share (atomic).
//
// Initialisation: data collection on, the standard "app_open" event, then the actions queued
// by CallWhenInitialized in order. An action queued after initialisation never runs.
//
//     AnalyticsService::Instance()->Log("campaignStart", params);   // usually via Tracking
#include "engine/platform/AnalyticsLog.h"
#include "game/framework/helpers/SingletonFreeAlive.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace game {

class AnalyticsService : public SingletonFreeAlive<AnalyticsService> {
public:
    enum class DependencyStatus : int { UnavailableOther = 0, Available = 1, UnavailableMissing = 2 };
    static constexpr std::string_view kAppOpenEvent = "app_open";

    AnalyticsService() = default;
    ~AnalyticsService() override;

    // Debug line, then the event goes to the log, or is dropped with a warning while the
    // service is unavailable.
    void Log(std::string_view name, std::vector<engine::AnalyticsParam> parameters);
    void Log(std::string_view name) { Log(name, {}); }

    void CallWhenInitialized(std::function<void()> action);
    void SetUserProperty(std::string_view key, std::string_view value);

    bool IsAvailable() const { return dependencyStatus.load() == DependencyStatus::Available; }
    DependencyStatus Status() const { return dependencyStatus.load(); }
    // Waits for a running repair to end (tools and tests; the game never waits).
    void JoinRepair();

    bool isInitialize = false;
    std::string lastOpenScreenName;

    void OnDestroy() override;
    // Buffered events reach the file at least once a second of real time and at every pause,
    // focus change and quit, so a killed game loses at most the last second of them.
    static constexpr double kFlushIntervalSeconds = 1.0;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

protected:
    void OnAwake() override;

private:
    DependencyStatus CheckDependencies();
    void InitializeService();
    void OnRepairFinished(bool repaired);

    std::atomic<DependencyStatus> dependencyStatus{DependencyStatus::UnavailableOther};
    std::vector<std::function<void()>> waitForInitializeds;
    engine::AnalyticsLog* log_ = nullptr;            // the log in use (owned or a World service)
    std::unique_ptr<engine::AnalyticsLog> ownLog_;   // made in the data folder
    std::thread repair_;
    double lastFlush_ = 0.0;
};

}  // namespace game
