#pragma once
// One ad unit of the ad network (an interstitial, a rewarded video or a banner) behind a small
// life cycle: a request waits a growing delay after failures (2 s first, up to 600 s), a show
// stores the caller's completion and failure callbacks, and every close asks for the next ad.
//
//     auto unit = InterstitialAdUnit::Create(network, id, AdUnit::Type::Interstitial);
//     if (unit->IsLoaded()) unit->Show([] { Next(); }, [] { Next(); });
//
// The network may call back on its own thread: those handlers touch only the atomic fields
// (retry, requesting, the earned reward) and hand everything else to the main thread through
// Excutor, where the callbacks run. Units are shared objects; work queued for a unit that is
// gone by then is dropped.
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AdNetwork;
struct AdCallbacks;
struct AdReward;
}  // namespace engine

namespace game {

class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    enum class Type { Rewarded = 0, Interstitial = 1, BannerBottom = 2, BannerTop = 3 };
    using Action = std::function<void()>;
    using OnlineCheck = std::function<bool()>;

    // Seconds before the next load, by failed loads since the last success.
    static constexpr std::array<double, 13> retryTimes{2, 5, 10, 20, 60, 60, 120, 120, 240, 240, 400, 400, 600};

    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    const std::string& AdUnitId() const { return adUnitId_; }
    Type type() const { return type_; }
    static std::string_view TypeName(Type type);

    // Asks for a load; safe from any thread (the request runs on the main thread).
    void Request();
    // Stores both callbacks (empty ones are skipped), then shows.
    void Show(Action complete, Action fail);
    static double GetRetryTime(int retry);

    virtual void Hide() {}
    // True when an ad is ready; otherwise asks for one and answers false.
    virtual bool IsLoaded() = 0;

    int retry() const { return retry_.load(); }
    bool requesting() const { return requesting_.load(); }
    // Whether the device has a network (requests are dropped without one). Default: the
    // device's answer.
    void SetOnlineCheck(OnlineCheck check) { online_ = std::move(check); }

protected:
    AdUnit(engine::AdNetwork* network, std::string adUnitId, Type type);

    virtual void Initialize() = 0;
    // Starts a load with the network.
    virtual void OnRequest() = 0;
    virtual void OnShow() = 0;

    // Network events (any thread).
    virtual void OnAdFailedToLoad(const std::string& message);
    virtual void OnAdClosed();
    virtual void OnAdLoaded();
    virtual void OnAdOpened() {}
    virtual void OnAdLeavingApplication() {}
    virtual void OnAdRewarded() {}
    virtual void OnAdFailedToShow(const std::string& message);

    // The handlers of this unit for the network; they do nothing once the unit is gone.
    engine::AdCallbacks Callbacks();
    // Runs the stored completion (or failure) callback on the main thread.
    void QueueCallback(bool complete);

    engine::AdNetwork* network_;
    Action OnComplete;
    Action OnFail;

private:
    void RequestStep();
    void StartLoad();

    std::string adUnitId_;
    Type type_;
    OnlineCheck online_;
    std::atomic<bool> requesting_{false};
    std::atomic<int> retry_{0};
};

}  // namespace game
