#include "game/services/ads/RewardedAdUnit.h"

#include "engine/platform/AdNetwork.h"

namespace game {

std::shared_ptr<RewardedAdUnit> RewardedAdUnit::Create(engine::AdNetwork* network, std::string id, Type type) {
    auto unit = std::make_shared<RewardedAdUnit>(network, std::move(id), type);
    unit->Initialize();
    unit->Request();
    return unit;
}

void RewardedAdUnit::Initialize() {
    if (network_ != nullptr) network_->AddUnit(AdUnitId(), engine::AdKind::RewardedVideo, Callbacks());
}

void RewardedAdUnit::OnRequest() { network_->Load(AdUnitId()); }

bool RewardedAdUnit::IsLoaded() {
    if (network_ != nullptr && network_->IsReady(AdUnitId())) return true;
    Request();
    return false;
}

void RewardedAdUnit::OnShow() {
    if (IsLoaded()) network_->Show(AdUnitId());
}

void RewardedAdUnit::OnAdOpened() { getRewarded_ = false; }

void RewardedAdUnit::OnAdRewarded() { getRewarded_ = true; }

void RewardedAdUnit::OnAdClosed() {
    QueueCallback(getRewarded_.exchange(false));
    Request();
}

}  // namespace game
