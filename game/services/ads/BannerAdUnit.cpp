/*
 * Runs a banner on one flag: the first query or show requests a load, the load declares the banner
 * and sets view_, and later shows and hides go straight to the network.
 */
#include "game/services/ads/BannerAdUnit.h"

#include "engine/platform/AdNetwork.h"

namespace game {

std::shared_ptr<BannerAdUnit> BannerAdUnit::Create(engine::AdNetwork* network, std::string id, Type type,
                                                   AdPosition adPosition) {
    return std::make_shared<BannerAdUnit>(network, std::move(id), type, adPosition);
}

void BannerAdUnit::Initialize() {
    if (network_ == nullptr) return;
    // A repeated load hides the banner before declaring it again.
    if (view_) network_->HideBanner(AdUnitId());
    network_->AddUnit(AdUnitId(), engine::AdKind::Banner, Callbacks());
    view_ = true;
}

void BannerAdUnit::OnRequest() {
    Initialize();
    // StartLoad() has already ruled out a null network_.
    network_->Load(AdUnitId());
}

void BannerAdUnit::OnShow() {
    if (view_) network_->ShowBanner(AdUnitId());
    else Request();
}

bool BannerAdUnit::IsLoaded() {
    if (view_) return true;
    Request();
    return false;
}

void BannerAdUnit::Hide() {
    if (view_) network_->HideBanner(AdUnitId());
}

}  // namespace game
