#pragma once
// The ad network of desktop and headless runs: loads complete after a delay
// with a fill, a no-fill or a failure depending on the mode, and a full-screen
// ad is an overlay with a countdown that the UI layer draws from ActiveAd().
//
// Settings come from the optional ads.json of the data folder:
//   {"mode": "fill" | "nofill" | "fail", "loadDelaySeconds": 1, "countdownSeconds": 5,
//    "autoClose": false, "units": {"unit id": "nofill", ...}}
// and the app's --ads MODE then overrides the mode.
#include "engine/platform/AdNetwork.h"

#include <map>
#include <mutex>
#include <vector>

namespace engine {

class DataFolder;

enum class AdFillMode { Fill, NoFill, Fail };

struct SimulatedAdSettings {
    AdFillMode mode = AdFillMode::Fill;
    double loadDelaySeconds = 1.0;
    double countdownSeconds = 5.0;
    bool autoClose = false;  // headless and scripted runs: close as soon as allowed
    std::map<std::string, AdFillMode, std::less<>> unitModes;  // per-unit overrides of mode
};

class SimulatedAdNetwork final : public AdNetwork {
public:
    using Settings = SimulatedAdSettings;

    static constexpr std::string_view kSettingsFile = "ads.json";

    static std::optional<AdFillMode> ParseMode(std::string_view text);
    static std::string_view ModeName(AdFillMode mode);
    // Reads ads.json over the given defaults. A missing file keeps them silently;
    // a broken file or field is reported in one error line and keeps its default.
    static Settings LoadSettings(const DataFolder& folder, Settings defaults = {});
    // Applies the app's "--ads MODE" argument; an unknown mode keeps the settings
    // and is reported in one error line.
    static bool ApplyModeArgument(Settings& settings, std::string_view mode);

    explicit SimulatedAdNetwork(Settings settings = {});

    void SetMode(AdFillMode mode);
    Settings CurrentSettings() const;

    void AddUnit(const std::string& unit, AdKind kind, AdCallbacks callbacks, AdReward reward = {}) override;
    void Load(std::string_view unit) override;
    bool IsReady(std::string_view unit) const override;
    void Show(std::string_view unit) override;
    bool Close() override;
    std::optional<AdOverlay> ActiveAd() const override;
    void ShowBanner(std::string_view unit) override;
    void HideBanner(std::string_view unit) override;
    bool IsBannerVisible(std::string_view unit) const override;
    void Update(double unscaledDt) override;

private:
    enum class LoadState { Idle, Loading, Ready };
    enum class EventType { Loaded, FailedToLoad, Opened, Closed, Rewarded, FailedToShow };

    struct Unit {
        AdKind kind = AdKind::Interstitial;
        AdCallbacks callbacks;
        AdReward reward;
        LoadState state = LoadState::Idle;
        double loadLeft = 0;
        bool bannerVisible = false;
    };
    struct Event {
        std::string unit;
        EventType type;
        AdError code = AdError::NoFill;
        std::string message;
        AdReward reward;
    };

    // All private helpers expect mutex_ to be held.
    void QueueLocked(std::string unit, EventType type, AdError code = AdError::NoFill, std::string message = {});
    void CloseLocked();
    AdFillMode ModeForLocked(const std::string& unit) const;

    mutable std::mutex mutex_;
    Settings settings_;
    std::map<std::string, Unit, std::less<>> units_;
    std::optional<AdOverlay> overlay_;
    std::vector<Event> events_;
};

}  // namespace engine
