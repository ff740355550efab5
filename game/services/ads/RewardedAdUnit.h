#pragma once
// The rewarded video: the network's unit is declared once; a video closed after its reward
// completes the show, one closed before it fails it. Made through Create, which declares the
// unit and asks for the first ad.
#include "game/services/ads/FullScreenAdUnit.h"

#include <atomic>

namespace game {

class RewardedAdUnit : public FullScreenAdUnit {
public:
    static std::shared_ptr<RewardedAdUnit> Create(engine::AdNetwork* network, std::string id,
                                                  Type type = Type::Rewarded);
    // Use Create.
    RewardedAdUnit(engine::AdNetwork* network, std::string id, Type type);

    bool getRewarded() const { return getRewarded_.load(); }

protected:
    void OnRequest() override;
    void OnAdOpened() override;
    void OnAdRewarded() override;
    // The video closed: complete when the reward was earned, else fail.
    void OnAdClosed() override;

private:
    std::atomic<bool> getRewarded_{false};
};

}  // namespace game
