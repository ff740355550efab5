#include "game/services/ads/InterstitialAdUnit.h"

#include "engine/platform/AdNetwork.h"

namespace game {

std::shared_ptr<InterstitialAdUnit> InterstitialAdUnit::Create(engine::AdNetwork* network, std::string id, Type type) {
    auto unit = std::make_shared<InterstitialAdUnit>(network, std::move(id), type);
    unit->Request();
    return unit;
}

void InterstitialAdUnit::Initialize() {
    if (network_ == nullptr) return;
    network_->AddUnit(AdUnitId(), engine::AdKind::Interstitial, Callbacks());
    created_ = true;
}

void InterstitialAdUnit::OnRequest() {
    Initialize();
    if (network_ != nullptr) network_->Load(AdUnitId());
}

bool InterstitialAdUnit::IsLoaded() {
    if (created_ && network_ != nullptr && network_->IsReady(AdUnitId())) return true;
    Request();
    return false;
}

void InterstitialAdUnit::OnShow() {
    if (IsLoaded()) network_->Show(AdUnitId());
}

}  // namespace game
