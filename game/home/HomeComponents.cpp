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

void HomeComponents::Register(engine::ComponentRegistry& registry) {
    RegisterAskedBattleEntry();
    registry.Register<UIHomeManager>("UIHomeManager");
    registry.Register<TopPage>("TopPage");
    registry.Register<BotPage>("BotPage");
    registry.Register<OverlayItem>("OverlayItem");
    registry.Register<CurrencyPanel>("CurrencyPanel");
    registry.Register<UICurrencyItem>("UICurrencyItem");
    registry.Register<ConfirmPage>("ConfirmPage");
    registry.Register<Glitch>("Glitch");
    registry.Register<DecriptionPopup>("DecriptionPopup");
    registry.Register<NegativePopup>("NegativePopup");
    registry.Register<RewardsReceipt>("RewardsReceipt");
    registry.Register<HomePage>("HomePage");
    registry.Register<CampaignPage>("CampaignPage");
    registry.Register<LevelItem>("LevelItem");
    registry.Register<CreateLockImg>("CreateLockImg");
    registry.Register<LevelSeclecMark>("LevelSeclecMark");
    registry.Register<SelectLevelBg>("SelectLevelBg");
    registry.Register<PrebatlePage>("PrebatlePage");
    registry.Register<ModePlayPanel>("ModePlayPanel");
    registry.Register<ModePlayItem>("ModePlayItem");
    registry.Register<BoostersPanel>("BoostersPanel");
    registry.Register<ItemBooster>("ItemBooster");
    registry.Register<SettingPopup>("SettingPopup");
    registry.Register<SensitiveScript>("SensitiveScript");
    registry.Register<ButtonMove>("ButtonMove");
    registry.Register<StoragePage>("StoragePage");
    registry.Register<StorageItem>("StorageItem");
    registry.Register<EndlessPage>("EndlessPage");
    registry.Register<BossBattlePage>("BossBattlePage");
    registry.Register<BossBattleBar>("BossBattleBar");
    registry.Register<BossBattleBarPart>("BossBattleBarPart");
    // Widgets and pages no screen of the game opens yet; authored screens can name them.
    registry.Register<ModePlayButton>("ModePlayButton");
    registry.Register<ButtonUseItem>("ButtonUseItem");
    registry.Register<BuyItemStartGameUI>("BuyItemStartGameUI");
    registry.Register<PopupBuyItem>("PopupBuyItem");
    registry.Register<AircraftPartShow>("AircraftPartShow");
    registry.Register<StartPage>("StartPage");
    registry.Register<FuelCountDownShow>("FuelCountDownShow");
}

}  // namespace game
