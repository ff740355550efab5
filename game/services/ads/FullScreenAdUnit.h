#pragma once
// What the interstitial and the rewarded video share: the unit is declared with the network as
// its kind of ad, it is ready when the network has an ad for it (otherwise a load is asked for),
// and a show goes to the network only when it is ready.
#include "game/services/ads/AdUnit.h"

namespace engine {
enum class AdKind;
}

namespace game {

class FullScreenAdUnit : public AdUnit {
public:
    bool IsLoaded() override;

protected:
    FullScreenAdUnit(engine::AdNetwork* network, std::string id, Type type, engine::AdKind kind);

    // Declares the unit with the network (nothing without one).
    void Initialize() override;
    void OnShow() override;

private:
    engine::AdKind kind_;
    bool declared_ = false;  // the network knows the unit
};

}  // namespace game
