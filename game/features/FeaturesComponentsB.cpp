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
#include "game/match/FeatureLinks.h"

#include <functional>
#include <utility>
#include "game/features/wheels/WheelSlotItem.h"

namespace game::FeaturesComponentsB {

void RegisterLinks() {
    FeatureLinks::SetShopPopup(
        [](EnumDefine::IDItem typeShop, std::function<void()> onClosed) {
            return ShopPopup::Open(typeShop, std::move(onClosed)) != nullptr;
        },
        &ShopPopup::HasEntries);
    FeatureLinks::SetSpinSingle(&SpinSinglePage::Offer);
}

void Register(engine::ComponentRegistry& registry) {
    RegisterLinks();
    registry.Register<engine::SkeletonGraphic>("SkeletonGraphic");
    registry.Register<ChestPage>("ChestPage");
    registry.Register<ChestItem>("ChestItem");
    registry.Register<ChestUltimateItem>("ChestUltimateItem");
    registry.Register<ContainsChestPanel>("ContainsChestPanel");
    registry.Register<OpenChestPanel>("OpenChestPanel");
    registry.Register<LuckyWheelPage>("LuckyWheelPage");
    registry.Register<LuckyWheelItem>("LuckyWheelItem");
    registry.Register<SpinSinglePage>("SpinSinglePage");
    registry.Register<SpinSingleItem>("SpinSingleItem");
    registry.Register<SpinPage>("SpinPage");
    registry.Register<SpinItem>("SpinItem");
    registry.Register<ProcessPanel>("ProcessPanel");
}

}  // namespace game::FeaturesComponentsB
