#pragma once
// A full-screen interstitial: every request declares the unit with the network afresh and
// loads it; a close completes the show and asks for the next ad. Made through Create, which
// asks for the first ad at once.
#include "game/services/ads/FullScreenAdUnit.h"

namespace game {

class InterstitialAdUnit : public FullScreenAdUnit {
public:
    static std::shared_ptr<InterstitialAdUnit> Create(engine::AdNetwork* network, std::string id,
                                                      Type type = Type::Interstitial);
    // Use Create.
    InterstitialAdUnit(engine::AdNetwork* network, std::string id, Type type);

    void Hide() override {}

protected:
    void OnRequest() override;
};

}  // namespace game
