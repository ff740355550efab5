/*
 * Creates interstitial units that start loading at once, declaring themselves to the network
 * before each load.
 */
#include "game/services/ads/InterstitialAdUnit.h"

#include "engine/platform/AdNetwork.h"

namespace game {

std::shared_ptr<InterstitialAdUnit> InterstitialAdUnit::Create(engine::AdNetwork* network, std::string id, Type type) {
    auto unit = std::make_shared<InterstitialAdUnit>(network, std::move(id), type);
    // Must follow make_shared: inside the constructor weak_from_this() is still empty, and the
    // request would be dropped.
    unit->Request();
    return unit;
}

InterstitialAdUnit::InterstitialAdUnit(engine::AdNetwork* network, std::string id, Type type)
    : FullScreenAdUnit(network, std::move(id), type, engine::AdKind::Interstitial) {}

void InterstitialAdUnit::OnRequest() {
    Initialize();
    if (network_ != nullptr) network_->Load(AdUnitId());
}

}  // namespace game
