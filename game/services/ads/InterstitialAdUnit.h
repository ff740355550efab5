#pragma once
// A full-screen interstitial: every request declares the unit with the network afresh and
// loads it; a close completes the show and asks for the next ad. Made through Create, which
// asks for the first ad at once.
#include "game/services/ads/AdUnit.h"

namespace game {

class InterstitialAdUnit : public AdUnit {
public:
    static std::shared_ptr<InterstitialAdUnit> Create(engine::AdNetwork* network, std::string id,
                                                      Type type = Type::Interstitial);
    // Use Create.
    InterstitialAdUnit(engine::AdNetwork* network, std::string id, Type type) : AdUnit(network, std::move(id), type) {}

    void Hide() override {}
    bool IsLoaded() override;

protected:
    void Initialize() override;
    void OnRequest() override;
    void OnShow() override;

private:
    bool created_ = false;  // the network knows the unit
};

}  // namespace game
