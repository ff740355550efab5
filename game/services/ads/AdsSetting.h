#pragma once
// Where the ad network identifiers come from: in test mode (VarnocAdsConfig.enableTest) the
// test identifiers of the settings asset; otherwise the configuration cached as JSON under
// "VarnocAds" in the enciphered preference store, filled on first use from the enciphered
// fallback text asset (Database/VarnocAdsConfig). When neither gives a configuration the
// empty one is used (no units, so every show fails) and nothing is cached.
//
// The cipher key is the game's setting: the enciphered stores' default for the package id.
// Main thread only.
#include "game/framework/records/Encryption.h"
#include "game/services/ads/AdsConfig.h"

#include <optional>
#include <string_view>

namespace game {

class AdsSetting {
public:
    AdsSetting() = delete;

    static constexpr std::string_view AndroidConfigFileName = "VarnocAdsConfig";
    static constexpr std::string_view IosConfigFileName = "VarnocAdsIosConfig";
    static constexpr std::string_view AdsConfigKey = "VarnocAds";
    // The folder of the fallback text assets.
    static constexpr std::string_view kAssetFolder = "Database/";

    // The identifiers the game uses.
    static AdsConfig::NetworkInfo LoadLocalNetworkInfo();
    static AdsConfig::ApiInfo LoadLocalApiInfo();
    // The deciphered fallback asset; nothing (logged) when it is missing or unreadable.
    static std::optional<AdsConfig::ApiInfo> LoadConfigFromResouceFolder(std::string_view fileName);
    static std::optional<AdsConfig::ApiInfo> LoadAndroidConfigFromResouceFolder();
    static std::optional<AdsConfig::ApiInfo> LoadIosConfigFromResouceFolder();
    static std::string_view GetConfigFileName() { return AndroidConfigFileName; }
    static void SaveToLocalConfig(const AdsConfig::ApiInfo& config);

    // The test identifiers of each system, from the settings asset.
    static AdsConfig::NetworkInfo AndroidNetworkInfo();
    static AdsConfig::NetworkInfo IosNetworkInfo();

    static Encryption Cipher();
};

}  // namespace game
