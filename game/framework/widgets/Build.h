#pragma once
// Build: the build flags, constant in this build. No game code reads them at run time; the
// components that switch controls off by flag (DisableWhen, DisableButtonWhen) are authored.
namespace game {

class Build {
public:
    Build() = delete;
    static constexpr bool IsEditor = false;
    static constexpr bool IsDebug = true;
    static constexpr bool IsRelease = false;
    static constexpr bool IsAdsEnable = true;
    static constexpr bool IsAnalyticsEnable = true;
};

}  // namespace game
