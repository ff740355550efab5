/*
 * Fills a component registry with the framework's page, widget, timer and listener types, so that
 * templates can create them by name. Most types go in through a macro that takes just the class;
 * the countdown that persists gets a factory of its own, because its constructor needs an
 * argument. Nothing is kept here: the result lives entirely in the registry passed in.
 */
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

// Runs before templates that use these names are loaded, since a name has to be in the registry to
// be created from data.
void FrameworkUiComponents::Register(engine::ComponentRegistry& registry) {
    // The class name doubles as the name used in templates, so spellings such as SwichButton and
    // TabScrip are part of the data format, and renaming a class here breaks the templates that
    // mention it. A type added to the list needs its header included above.
    ZX_REGISTER_COMPONENTS(registry, Frame, Panel, Transition, HUD, HUDPopup, HUDManager, CloseButton,
        BackButtonEvent, ButtonBase, ButtonAnimation, ButtonCountdown, SwichButton, ButtonMusic,
        SliderChangeOnOff, TabScrip, DisableWhen, DisableButtonWhen, TextNotify, TextScroll, CountDownCircle,
        ActiveNoteBase, FlashBase, AutoStartShinyEffect, AmountItem, DataConfig, DataShow, MainCanvas,
        MainCanvasScaler, CanvasSetting, AutoCanvasScaler, PerfectSize, CountDownTime, CountDownTimeUnScale);
    // A count kept across runs needs the game's preference store.
    registry.Add<LocalCountDown>("LocalCountDown", [] { return std::make_unique<LocalCountDown>(GameServices::Prefs()); });
    // These take no constructor argument, so they go back to the macro form. LocalCountDown
    // differs: its lambda asks for the preference store each time a component is created, not
    // while registering.
    ZX_REGISTER_COMPONENTS(registry, EvenDisableListener, EventDestroyListener, FollowBase, UIntListener);
}

}  // namespace game
