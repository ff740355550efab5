#pragma once
// The ads configuration: the JSON records of the cached copy (enciphered preference entry
// "VarnocAds") and of the enciphered fallback asset. Field names are the JSON keys, in the
// order written. Only ads.network is read by the game; the rest belongs to the tools that
// write the configuration and is kept so that their files load.
#include "engine/json/JsonRecord.h"

#include <string>

namespace game {

struct AdsConfig {
    AdsConfig() = delete;

    struct GameInfo {
        std::string type;
        std::string name;
        std::string package;
        std::string version_name;
        std::string version_code;
        std::string tracking_id;
        std::string push_app_id;    // a push-message service
        std::string push_sender_id;
        std::string social_app_id;  // a social network
        std::string developer;
    };

    // The ad network identifiers: the app and its units.
    struct NetworkInfo {
        std::string banner;
        std::string network_id;
        std::string interstitial;
        std::string video;

        NetworkInfo() = default;
        NetworkInfo(std::string networkId, std::string bannerId, std::string interstitialId, std::string videoId)
            : banner(std::move(bannerId)), network_id(std::move(networkId)), interstitial(std::move(interstitialId)),
              video(std::move(videoId)) {}
        bool operator==(const NetworkInfo&) const = default;
    };

    // Unit identifiers for two backup ad networks.
    struct BackupInfo {
        std::string first;
        std::string second;
    };

    struct ControlInfo {
        std::string interstitial;
        std::string video;
    };

    struct ShowInfo {
        int x1 = 0;
        int x2 = 0;
        int x3 = 0;
        int x4 = 0;
        int x5 = 0;
    };

    struct AdsInfo {
        NetworkInfo network;
        BackupInfo backup;
        ControlInfo control;
        ShowInfo show;
    };

    struct ApiInfo {
        GameInfo info;
        AdsInfo ads;
    };
};

ZX_RECORD_FIELDS(AdsConfig::GameInfo, type, name, package, version_name, version_code, tracking_id, push_app_id,
                 push_sender_id, social_app_id, developer)
ZX_RECORD_FIELDS(AdsConfig::NetworkInfo, banner, network_id, interstitial, video)
ZX_RECORD_FIELDS(AdsConfig::BackupInfo, first, second)
ZX_RECORD_FIELDS(AdsConfig::ControlInfo, interstitial, video)
ZX_RECORD_FIELDS(AdsConfig::ShowInfo, x1, x2, x3, x4, x5)
ZX_RECORD_FIELDS(AdsConfig::AdsInfo, network, backup, control, show)
ZX_RECORD_FIELDS(AdsConfig::ApiInfo, info, ads)

}  // namespace game
