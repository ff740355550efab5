/*
 * Makes the home scene's pages, panels, cells and small widgets known to the component registry,
 * so that templates can name them. It keeps no state and creates no component: it sets up the
 * asked battle entry, then hands the registry two lists of types. A new home component needs its
 * header included here and a place in one of the lists.
 */
#include "game/home/HomeComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/home/boss/BossBattlePage.h"
#include "game/home/campaign/CampaignPage.h"
#include "game/home/campaign/AircraftPartShow.h"
#include "game/home/campaign/LevelItem.h"
#include "game/home/campaign/MapAuthoring.h"
#include "game/match/screens/ConfirmPage.h"
#include "game/home/dialogs/DecriptionPopup.h"
#include "game/home/prebattle/BattleStart.h"
#include "game/home/dialogs/Glitch.h"
#include "game/home/dialogs/RewardsReceipt.h"
#include "game/home/endless/EndlessPage.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/homepage/StartPage.h"
#include "game/home/prebattle/BoostersPanel.h"
#include "game/home/prebattle/ButtonUseItem.h"
#include "game/home/prebattle/BuyItemStartGameUI.h"
#include "game/home/prebattle/ModePlayButton.h"
#include "game/home/prebattle/ModePlayPanel.h"
#include "game/home/prebattle/PopupBuyItem.h"
#include "game/home/prebattle/PrebatlePage.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/CurrencyPanel.h"
#include "game/home/routing/FuelCountDownShow.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/home/settings/SettingPopup.h"
#include "game/home/settings/SettingsWidgets.h"
#include "game/home/settings/StoragePage.h"

namespace game {

// Has to run before a template that names one of these types is instantiated.
void HomeComponents::Register(engine::ComponentRegistry& registry) {
    RegisterAskedBattleEntry();
    // Templates refer to these type names, so renaming a class means changing the templates that
    // use it. Cells need their own entry beside their page: if StorageItem were left out,
    // HomeCells::Cell would find no such component on the copy, log an error, destroy the copy and
    // return nullptr.
    ZX_REGISTER_COMPONENTS(registry, UIHomeManager, TopPage, BotPage, OverlayItem, CurrencyPanel, UICurrencyItem,
                           ConfirmPage, Glitch, DecriptionPopup, NegativePopup, RewardsReceipt, HomePage, CampaignPage,
                           LevelItem, CreateLockImg, LevelSeclecMark, SelectLevelBg, PrebatlePage, ModePlayPanel,
                           ModePlayItem, BoostersPanel, ItemBooster, SettingPopup, SensitiveScript, ButtonMove,
                           StoragePage, StorageItem, EndlessPage, BossBattlePage, BossBattleBar, BossBattleBarPart);
    // Widgets and pages no screen of the game opens yet; authored screens can name them.
    ZX_REGISTER_COMPONENTS(registry, ModePlayButton, ButtonUseItem, BuyItemStartGameUI, PopupBuyItem, AircraftPartShow,
                           StartPage, FuelCountDownShow);
}

}  // namespace game
