#pragma once
// The feature pages that the floors below the features open: the shop popup (the entry pages'
// and the home manager's energy offers, a booster's shop, the victory panel's energy offer) and
// the single-spin offer after a won level. The features floor registers them with its
// components (FeaturesComponentsB::RegisterLinks); until it has, nothing opens and each says so.
//
//     if (!FeatureLinks::OpenShopPopup(IDItem::Energy, afterShop)) afterShop();
#include "game/data/core/EnumDefine.h"

#include <functional>

namespace game {

class FeatureLinks {
public:
    using OpenShop = std::function<bool(EnumDefine::IDItem typeShop, std::function<void()> onClosed)>;
    using ShopHas = std::function<bool(EnumDefine::IDItem typeShop)>;
    using OfferSpin = std::function<bool(bool raisedToFive)>;

    FeatureLinks() = delete;
    static void SetShopPopup(OpenShop open, ShopHas hasEntries);
    static void SetSpinSingle(OfferSpin offer);

    // The shop popup on the offers of typeShop; false when it did not open.
    static bool OpenShopPopup(EnumDefine::IDItem typeShop, std::function<void()> onClosed = {});
    // Whether the shop popup has offers of typeShop.
    static bool ShopHasEntries(EnumDefine::IDItem typeShop);
    // The single-spin page after a won level, when its odds and wait allow; true when it opened.
    static bool OfferSpinSingle(bool raisedToFive);
};

}  // namespace game
