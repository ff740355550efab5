/*
 * Hands the shop's component types to the engine's registry in one call: the entry cells, the
 * section panels and tab, the page, the popup and the local sale views. It keeps no state of its
 * own; the caller supplies the registry.
 */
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
    // A component type added to the shop has to join this list, and its full definition must be
    // included above.
    ZX_REGISTER_COMPONENTS(registry, ShopItem, ShopItemPopup, HotDealShopItem, ShopPanel, ShopTag, ShopPage,
        ShopPopup, LocalShopSaleView, LocalShopShipPopup, LocalShopPackPopup, LocalSaleShopPanel,
        ValueShopPanel);
}

}  // namespace game::ShopComponents
