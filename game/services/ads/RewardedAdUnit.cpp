/*
 * Turns the network's opened, rewarded and closed events into one result per video. The reward
 * only sets a flag; the close event reads it, queues the outcome and asks for the next video.
 */
#include "game/services/ads/RewardedAdUnit.h"

#include "engine/platform/AdNetwork.h"

namespace game {

std::shared_ptr<RewardedAdUnit> RewardedAdUnit::Create(engine::AdNetwork* network, std::string id, Type type) {
    auto unit = std::make_shared<RewardedAdUnit>(network, std::move(id), type);
    unit->Initialize();
    unit->Request();
    return unit;
}

RewardedAdUnit::RewardedAdUnit(engine::AdNetwork* network, std::string id, Type type)
    : FullScreenAdUnit(network, std::move(id), type, engine::AdKind::RewardedVideo) {}

void RewardedAdUnit::OnRequest() { network_->Load(AdUnitId()); }

void RewardedAdUnit::OnAdOpened() { getRewarded_ = false; }

void RewardedAdUnit::OnAdRewarded() { getRewarded_ = true; }

void RewardedAdUnit::OnAdClosed() {
    // The exchange reads and clears the flag in one step, so a reward counts for one close only.
    QueueCallback(getRewarded_.exchange(false));
    Request();
}

}  // namespace game
