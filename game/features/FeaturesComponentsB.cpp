/*
 * Connects callers that know only FeatureLinks to the concrete shop, spin and page classes, and
 * registers the chest, wheel and spin components. The links are callbacks without captures, so
 * they hold no page or popup: findPage searches the HUD it is given at each call, and selectItem
 * works on the frame it is given. Register installs the links before it touches the registry.
 */
#include "game/features/FeaturesComponentsB.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/fx/components/SkeletonGraphic.h"
#include "game/features/chests/ChestItem.h"
#include "game/features/chests/ChestPage.h"
#include "game/features/chests/ChestPanels.h"
#include "game/features/spinpacks/SpinPage.h"
#include "game/features/wheels/LuckyWheelPage.h"
#include "game/features/wheels/SpinSinglePage.h"
#include "game/features/shop/ShopPopup.h"
#include "game/features/daily/DailyRewardPage.h"
#include "game/features/missions/MissionPage.h"
#include "game/features/online/OnlineRewardsPage.h"
#include "game/features/pass/BattlePassPage.h"
#include "game/features/rating/RatePopup.h"
#include "game/features/shop/LocalShopPackPopup.h"
#include "game/features/shop/ShopPage.h"
#include "game/framework/pages/HUD.h"
#include "game/match/FeatureLinks.h"

#include <functional>
#include <utility>
#include "game/features/wheels/WheelSlotItem.h"

namespace game::FeaturesComponentsB {

void RegisterLinks() {
    // openShop reduces the popup pointer to a bool: true means that Open returned a popup.
    FeatureLinks::Set({
        .openShop = [](EnumDefine::IDItem typeShop,
                       std::function<void()> onClosed) { return ShopPopup::Open(typeShop, std::move(onClosed)) != nullptr; },
        .shopHas = &ShopPopup::HasEntries,
        .offerSpin = &SpinSinglePage::Offer,
        .findPage = [](const HUD& stack, FeaturePage page) -> Frame* {
            // No default case, so a compiler that warns about unhandled enumerators can point at a
            // new FeaturePage value; until it has a case, such a value ends at the nullptr below.
            switch (page) {
            case FeaturePage::Shop: return stack.GetFrame<ShopPage>();
            case FeaturePage::Mission: return stack.GetFrame<MissionPage>();
            case FeaturePage::Spin: return stack.GetFrame<SpinPage>();
            case FeaturePage::Chest: return stack.GetFrame<ChestPage>();
            case FeaturePage::BattlePass: return stack.GetFrame<BattlePassPage>();
            case FeaturePage::DailyReward: return stack.GetFrame<DailyRewardPage>();
            case FeaturePage::OnlineRewards: return stack.GetFrame<OnlineRewardsPage>();
            case FeaturePage::LuckyWheel: return stack.GetFrame<LuckyWheelPage>();
            case FeaturePage::Rate: return stack.GetFrame<RatePopup>();
            case FeaturePage::LocalShopPack: return stack.GetFrame<LocalShopPackPopup>();
            }
            return nullptr;
        },
        .selectItem = [](Frame& page, EnumDefine::IDItem id) {
            // The cast takes an address, so a page of another type gives null instead of throwing.
            // True means that the page type was recognised, not that the id was found: ChestPage
            // ignores an id without a card.
            if (auto* chests = dynamic_cast<ChestPage*>(&page)) {
                chests->OnSelectItem(id);
                return true;
            }
            if (auto* shop = dynamic_cast<ShopPage*>(&page)) {
                shop->OnSelectTab(id);
                return true;
            }
            return false;
        },
    });
}

void Register(engine::ComponentRegistry& registry) {
    RegisterLinks();
    registry.Register<engine::SkeletonGraphic>("SkeletonGraphic");
    ZX_REGISTER_COMPONENTS(registry, ChestPage, ChestItem, ChestUltimateItem, ContainsChestPanel,
        OpenChestPanel, LuckyWheelPage, LuckyWheelItem, SpinSinglePage, SpinSingleItem, SpinPage, SpinItem,
        ProcessPanel);
}

}  // namespace game::FeaturesComponentsB
