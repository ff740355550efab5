#include "game/features/shop/ShopComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/shop/LocalShopPackPopup.h"
#include "game/features/shop/LocalShopSaleView.h"
#include "game/features/shop/SalePanels.h"
#include "game/features/shop/ShopItem.h"
#include "game/features/shop/ShopPage.h"
#include "game/features/shop/ShopPanel.h"
#include "game/features/shop/ShopPopup.h"

namespace game::ShopComponents {

void Register(engine::ComponentRegistry& registry) {
    registry.Register<ShopItem>("ShopItem");
    registry.Register<ShopItemPopup>("ShopItemPopup");
    registry.Register<HotDealShopItem>("HotDealShopItem");
    registry.Register<ShopPanel>("ShopPanel");
    registry.Register<ShopTag>("ShopTag");
    registry.Register<ShopPage>("ShopPage");
    registry.Register<ShopPopup>("ShopPopup");
    registry.Register<LocalShopSaleView>("LocalShopSaleView");
    registry.Register<LocalShopShipPopup>("LocalShopShipPopup");
    registry.Register<LocalShopPackPopup>("LocalShopPackPopup");
    registry.Register<LocalSaleShopPanel>("LocalSaleShopPanel");
    registry.Register<ValueShopPanel>("ValueShopPanel");
}

}  // namespace game::ShopComponents
