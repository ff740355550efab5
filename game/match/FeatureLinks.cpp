/*
 * Passes each request for a shop, spin or feature page through one WorldLink to the matching hook
 * that Set stored. The second argument of each call is the answer given when no hook can take it.
 */
#include "game/match/FeatureLinks.h"

#include "game/framework/helpers/WorldLink.h"

#include <utility>

namespace game {

namespace {
using Link = WorldLink<FeatureLinks::Hooks>;
}  // namespace

void FeatureLinks::Set(Hooks hooks) { Link::Set(std::move(hooks)); }

void FeatureLinks::Clear() { Link::Clear(); }

bool FeatureLinks::OpenShopPopup(EnumDefine::IDItem typeShop, std::function<void()> onClosed) {
    return Link::Call(&Hooks::openShop, false, typeShop, std::move(onClosed));
}

bool FeatureLinks::ShopHasEntries(EnumDefine::IDItem typeShop) { return Link::Call(&Hooks::shopHas, false, typeShop); }

bool FeatureLinks::OfferSpinSingle(bool raisedToFive) { return Link::Call(&Hooks::offerSpin, false, raisedToFive); }

Frame* FeatureLinks::Page(const HUD& stack, FeaturePage page) {
    // The cast gives the fallback the hook's own return type, Frame*; a bare nullptr has type
    // std::nullptr_t.
    return Link::Call(&Hooks::findPage, static_cast<Frame*>(nullptr), stack, page);
}

bool FeatureLinks::SelectItem(Frame& page, EnumDefine::IDItem id) { return Link::Call(&Hooks::selectItem, false, page, id); }

}  // namespace game
