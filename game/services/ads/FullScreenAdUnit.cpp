/*
 * Declares a full-screen ad with the network and lets a show through only when an ad is ready;
 * otherwise the show ends in a load request.
 */
#include "game/services/ads/FullScreenAdUnit.h"

#include "engine/platform/AdNetwork.h"

namespace game {

FullScreenAdUnit::FullScreenAdUnit(engine::AdNetwork* network, std::string id, Type type, engine::AdKind kind)
    : AdUnit(network, std::move(id), type), kind_(kind) {}

void FullScreenAdUnit::Initialize() {
    if (network_ == nullptr) return;
    network_->AddUnit(AdUnitId(), kind_, Callbacks());
    declared_ = true;
}

bool FullScreenAdUnit::IsLoaded() {
    if (declared_ && network_ != nullptr && network_->IsReady(AdUnitId())) return true;
    Request();
    return false;
}

void FullScreenAdUnit::OnShow() {
    // A true answer also means that network_ is set.
    if (IsLoaded()) network_->Show(AdUnitId());
}

}  // namespace game
