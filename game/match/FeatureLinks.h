#pragma once
// The feature pages that the floors below the features open: the shop popup (the entry pages'
// and the home manager's energy offers, a booster's shop, the victory panel's energy offer), the
// single-spin offer after a won level, and the feature pages the home pages show by kind (the
// bottom bar's tabs, the home page's buttons, the start-up steps). The features floor fills the
// hooks in with its components (FeaturesComponentsB::RegisterLinks) for the running World; until
// it has, nothing opens, no page is found and each says so.
//
//     if (!FeatureLinks::OpenShopPopup(IDItem::Energy, afterShop)) afterShop();
//     home->Show(FeatureLinks::Page(*home, FeaturePage::DailyReward));
#include "game/data/core/EnumDefine.h"

#include <functional>

namespace game {

class Frame;
class HUD;

// The feature pages a home page reaches by kind.
enum class FeaturePage {
    Shop,
    Mission,
    Spin,
    Chest,
    BattlePass,
    DailyReward,
    OnlineRewards,
    LuckyWheel,
    Rate,           // on the popups' stack
    LocalShopPack,  // on the popups' stack
};

class FeatureLinks {
public:
    using OpenShop = std::function<bool(EnumDefine::IDItem typeShop, std::function<void()> onClosed)>;
    using ShopHas = std::function<bool(EnumDefine::IDItem typeShop)>;
    using OfferSpin = std::function<bool(bool raisedToFive)>;
    using FindPage = std::function<Frame*(const HUD& stack, FeaturePage page)>;
    using ChooseItem = std::function<bool(Frame& page, EnumDefine::IDItem id)>;

    struct Hooks {
        OpenShop openShop;
        ShopHas shopHas;
        OfferSpin offerSpin;
        FindPage findPage;
        ChooseItem selectItem;
    };

    FeatureLinks() = delete;
    static void Set(Hooks hooks);
    static void Clear();

    // The shop popup on the offers of typeShop; false when it did not open.
    static bool OpenShopPopup(EnumDefine::IDItem typeShop, std::function<void()> onClosed = {});
    // Whether the shop popup has offers of typeShop.
    static bool ShopHasEntries(EnumDefine::IDItem typeShop);
    // The single-spin page after a won level, when its odds and wait allow; true when it opened.
    static bool OfferSpinSingle(bool raisedToFive);
    // The feature page of that kind on the stack, or nullptr (not built, or not on that stack).
    static Frame* Page(const HUD& stack, FeaturePage page);
    // Turns a feature page to one item: the chest page to that chest, the shop to that item's
    // tab. False when the page has no such choice.
    static bool SelectItem(Frame& page, EnumDefine::IDItem id);
};

}  // namespace game
