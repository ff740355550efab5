#pragma once
// A banner at the top or the bottom of the screen. The game creates none; the unit is here
// for the mediator's banner operations.
#include "game/services/ads/AdUnit.h"

namespace game {

class BannerAdUnit : public AdUnit {
public:
    enum class AdPosition { Top, Bottom };

    static std::shared_ptr<BannerAdUnit> Create(engine::AdNetwork* network, std::string id, Type type,
                                                AdPosition adPosition);
    // Use Create.
    BannerAdUnit(engine::AdNetwork* network, std::string id, Type type, AdPosition adPosition)
        : AdUnit(network, std::move(id), type), adPosition_(adPosition) {}

    AdPosition adPosition() const { return adPosition_; }
    void Hide() override;
    bool IsLoaded() override;

protected:
    void Initialize() override;
    void OnRequest() override;
    void OnShow() override;

private:
    AdPosition adPosition_;
    bool view_ = false;  // the network knows the banner
};

}  // namespace game
