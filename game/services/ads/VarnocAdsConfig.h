#pragma once
// The ads settings asset (Database/VarnocAdsConfig), loaded on first use and kept for the run.
// The game reads enableTest and, in test mode, the test identifiers of the ad stand-in
// (androidTest, iosTest); the other fields belong to the authoring tools.
#include "engine/json/JsonRecord.h"
#include "game/framework/records/SelfLoadingDatabase.h"
#include "game/services/ads/AdsConfig.h"

#include <string>

namespace game {

class VarnocAdsConfig : public SelfLoadingDatabase<VarnocAdsConfig> {
public:
    bool enableAndroid = false;
    std::string androidApiLink;
    bool enableIos = false;
    std::string iosApiLink;
    std::string testDeviceId;
    bool useBannerTop = false;
    bool useBannerBottom = false;
    bool useInterstitial = false;
    bool useRewardVideo = false;
    bool enableTest = false;
    // The built-in test identifiers of each system.
    AdsConfig::NetworkInfo androidTest;
    AdsConfig::NetworkInfo iosTest;
};

ZX_RECORD_FIELDS(VarnocAdsConfig, enableAndroid, androidApiLink, enableIos, iosApiLink, testDeviceId, useBannerTop,
                 useBannerBottom, useInterstitial, useRewardVideo, enableTest, androidTest, iosTest)

}  // namespace game
