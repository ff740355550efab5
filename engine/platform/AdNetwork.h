#pragma once
// What the game's ad mediator needs from an ad network: full-screen units
// (interstitials and rewarded videos) and banners, addressed by unit id.
// Callbacks are delivered only from Update on the main thread, never from
// inside the call that caused them; the other calls may come from any thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AdKind { Interstitial, RewardedVideo, Banner };

enum class AdError {
    NoFill,          // the network had no ad to give
    NetworkError,    // the request failed
    NotReady,        // shown before it was loaded
    AlreadyShowing,  // another full-screen ad is open
    WrongKind,       // a banner shown as full-screen, or the other way round
};

struct AdReward {
    std::string type = "reward";
    double amount = 1;
};

// One unit's callbacks. Any of them may be empty.
struct AdCallbacks {
    std::function<void(const std::string& unit)> loaded;
    std::function<void(const std::string& unit, AdError code, const std::string& message)> failedToLoad;
    std::function<void(const std::string& unit)> opened;
    std::function<void(const std::string& unit)> closed;
    std::function<void(const std::string& unit, const AdReward& reward)> rewarded;
    std::function<void(const std::string& unit, AdError code, const std::string& message)> failedToShow;
};

// The full-screen ad on screen, for the UI layer to draw.
struct AdOverlay {
    std::string unit;
    AdKind kind = AdKind::Interstitial;
    double secondsLeft = 0;  // countdown until the close button appears
    bool canClose = false;   // the countdown has run out
    bool rewardEarned = false;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Declares a unit; declaring it again replaces its kind, reward and callbacks.
    virtual void AddUnit(const std::string& unit, AdKind kind, AdCallbacks callbacks, AdReward reward = {}) = 0;

    // Requests an ad; loaded or failedToLoad follows from a later Update.
    virtual void Load(std::string_view unit) = 0;
    virtual bool IsReady(std::string_view unit) const = 0;

    // Opens a loaded full-screen unit (which uses up the loaded ad), or reports failedToShow.
    virtual void Show(std::string_view unit) = 0;
    // Closes the open full-screen ad. A rewarded video closed before its countdown
    // ends grants nothing. False when no ad is open.
    virtual bool Close() = 0;
    virtual std::optional<AdOverlay> ActiveAd() const = 0;

    // Banners stay loaded while shown and hidden again.
    virtual void ShowBanner(std::string_view unit) = 0;
    virtual void HideBanner(std::string_view unit) = 0;
    virtual bool IsBannerVisible(std::string_view unit) const = 0;

    // Advances loads and the countdown by real (unscaled) seconds and delivers callbacks.
    virtual void Update(double unscaledDt) = 0;

    static std::string_view KindName(AdKind kind);
    static std::string_view ErrorName(AdError error);
};

}  // namespace engine
