#include "game/framework/pages/FrameworkUiComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/ComponentRegistry.h"
#include "game/framework/widgets/ActiveNoteBase.h"
#include "game/framework/widgets/AmountItem.h"
#include "game/framework/pages/AutoCanvasScaler.h"
#include "game/framework/widgets/AutoStartShinyEffect.h"
#include "game/framework/widgets/BackButtonEvent.h"
#include "game/framework/widgets/ButtonAnimation.h"
#include "game/framework/widgets/ButtonCountdown.h"
#include "game/framework/widgets/ButtonMusic.h"
#include "game/framework/pages/CanvasSetting.h"
#include "game/framework/widgets/CloseButton.h"
#include "game/framework/timers/CountDownCircle.h"
#include "game/framework/timers/CountDownTime.h"
#include "game/framework/timers/CountDownTimeUnScale.h"
#include "game/framework/pages/DataConfig.h"
#include "game/framework/widgets/DisableButtonWhen.h"
#include "game/framework/widgets/DisableWhen.h"
#include "game/framework/events/EvenDisableListener.h"
#include "game/framework/events/EventDestroyListener.h"
#include "game/framework/widgets/FlashBase.h"
#include "game/framework/widgets/FollowBase.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/pages/HUDManager.h"
#include "game/framework/pages/HUDPopup.h"
#include "game/framework/timers/LocalCountDown.h"
#include "game/framework/pages/MainCanvas.h"
#include "game/framework/pages/MainCanvasScaler.h"
#include "game/framework/pages/Panel.h"
#include "game/framework/widgets/PerfectSize.h"
#include "game/framework/widgets/SliderChangeOnOff.h"
#include "game/framework/widgets/TabScrip.h"
#include "game/framework/widgets/TextNotify.h"
#include "game/framework/widgets/TextScroll.h"
#include "game/framework/pages/Transition.h"
#include "game/framework/badges/UIntListener.h"

#include <memory>

namespace game {

void FrameworkUiComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<Frame>("Frame");
    registry.Register<Panel>("Panel");
    registry.Register<Transition>("Transition");
    registry.Register<HUD>("HUD");
    registry.Register<HUDPopup>("HUDPopup");
    registry.Register<HUDManager>("HUDManager");
    registry.Register<CloseButton>("CloseButton");
    registry.Register<BackButtonEvent>("BackButtonEvent");
    registry.Register<ButtonBase>("ButtonBase");
    registry.Register<ButtonAnimation>("ButtonAnimation");
    registry.Register<ButtonCountdown>("ButtonCountdown");
    registry.Register<SwichButton>("SwichButton");
    registry.Register<ButtonMusic>("ButtonMusic");
    registry.Register<SliderChangeOnOff>("SliderChangeOnOff");
    registry.Register<TabScrip>("TabScrip");
    registry.Register<DisableWhen>("DisableWhen");
    registry.Register<DisableButtonWhen>("DisableButtonWhen");
    registry.Register<TextNotify>("TextNotify");
    registry.Register<TextScroll>("TextScroll");
    registry.Register<CountDownCircle>("CountDownCircle");
    registry.Register<ActiveNoteBase>("ActiveNoteBase");
    registry.Register<FlashBase>("FlashBase");
    registry.Register<AutoStartShinyEffect>("AutoStartShinyEffect");
    registry.Register<AmountItem>("AmountItem");
    registry.Register<DataConfig>("DataConfig");
    registry.Register<DataShow>("DataShow");
    registry.Register<MainCanvas>("MainCanvas");
    registry.Register<MainCanvasScaler>("MainCanvasScaler");
    registry.Register<CanvasSetting>("CanvasSetting");
    registry.Register<AutoCanvasScaler>("AutoCanvasScaler");
    registry.Register<PerfectSize>("PerfectSize");
    registry.Register<CountDownTime>("CountDownTime");
    registry.Register<CountDownTimeUnScale>("CountDownTimeUnScale");
    // A count kept across runs needs the game's preference store.
    registry.Add<LocalCountDown>("LocalCountDown", [] { return std::make_unique<LocalCountDown>(GameServices::Prefs()); });
    registry.Register<EvenDisableListener>("EvenDisableListener");
    registry.Register<EventDestroyListener>("EventDestroyListener");
    registry.Register<FollowBase>("FollowBase");
    registry.Register<UIntListener>("UIntListener");
}

}  // namespace game
