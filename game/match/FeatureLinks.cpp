#include "game/match/FeatureLinks.h"

#include <utility>

namespace game {

namespace {
// The process's one set of links, as the features floor registered them.
struct Links {
    FeatureLinks::OpenShop openShop;
    FeatureLinks::ShopHas shopHas;
    FeatureLinks::OfferSpin offerSpin;
};
Links& Current() {
    static Links links;
    return links;
}
}  // namespace

void FeatureLinks::SetShopPopup(OpenShop open, ShopHas hasEntries) {
    Current().openShop = std::move(open);
    Current().shopHas = std::move(hasEntries);
}

void FeatureLinks::SetSpinSingle(OfferSpin offer) { Current().offerSpin = std::move(offer); }

bool FeatureLinks::OpenShopPopup(EnumDefine::IDItem typeShop, std::function<void()> onClosed) {
    const OpenShop& open = Current().openShop;
    return open ? open(typeShop, std::move(onClosed)) : false;
}

bool FeatureLinks::ShopHasEntries(EnumDefine::IDItem typeShop) {
    const ShopHas& has = Current().shopHas;
    return has ? has(typeShop) : false;
}

bool FeatureLinks::OfferSpinSingle(bool raisedToFive) {
    const OfferSpin& offer = Current().offerSpin;
    return offer ? offer(raisedToFive) : false;
}

}  // namespace game
