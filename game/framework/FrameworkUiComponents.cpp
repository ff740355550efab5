/*
 * Fills the component registry with the framework's interface parts: pages and HUD layers,
 * buttons, text and small effects, and canvas fitting. Each call ties a C++ class to a string that
 * equals its class name.
 */
#include "game/framework/FrameworkUiComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/ComponentRegistry.h"
#include "game/framework/ActiveNoteBase.h"
#include "game/framework/AmountItem.h"
#include "game/framework/AutoCanvasScaler.h"
#include "game/framework/AutoStartShinyEffect.h"
#include "game/framework/BackButtonEvent.h"
#include "game/framework/ButtonAnimation.h"
#include "game/framework/ButtonCountdown.h"
#include "game/framework/ButtonMusic.h"
#include "game/framework/CanvasSetting.h"
#include "game/framework/CloseButton.h"
#include "game/framework/CountDownCircle.h"
#include "game/framework/DataConfig.h"
#include "game/framework/DisableButtonWhen.h"
#include "game/framework/DisableWhen.h"
#include "game/framework/FlashBase.h"
#include "game/framework/HUDManager.h"
#include "game/framework/HUDPopup.h"
#include "game/framework/MainCanvas.h"
#include "game/framework/MainCanvasScaler.h"
#include "game/framework/Panel.h"
#include "game/framework/PerfectSize.h"
#include "game/framework/SliderChangeOnOff.h"
#include "game/framework/TabScrip.h"
#include "game/framework/TextNotify.h"
#include "game/framework/TextScroll.h"
#include "game/framework/Transition.h"

namespace game {

void FrameworkUiComponents::Register(engine::ComponentRegistry& registry) {
    // Frame has no include of its own; it comes in through another header, as do HUD, ButtonBase,
    // SwichButton and DataShow, so dropping an include that looks unneeded can break this
    // function.
    registry.Register<Frame>("Frame");
    registry.Register<Panel>("Panel");
    registry.Register<Transition>("Transition");
    registry.Register<HUD>("HUD");
    // HUDPopup builds on HUD but has an entry of its own, since each call names just one type.
    registry.Register<HUDPopup>("HUDPopup");
    registry.Register<HUDManager>("HUDManager");
    registry.Register<CloseButton>("CloseButton");
    registry.Register<BackButtonEvent>("BackButtonEvent");
    registry.Register<ButtonBase>("ButtonBase");
    registry.Register<ButtonAnimation>("ButtonAnimation");
    registry.Register<ButtonCountdown>("ButtonCountdown");
    // The spelling is part of the registered name, as with TabScrip below; changing it in the
    // string alone would cut off anything that uses the present name.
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
}

}  // namespace game
