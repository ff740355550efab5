/*
 * Enters the UI classes in a registry under their type names, with RectTransform going through a
 * separate call because it is a transform rather than an ordinary component.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void UiComponents::Register(ComponentRegistry& registry) {
    registry.RegisterTransform<RectTransform>("RectTransform", true);
    // A new UI component needs its header included above and its class name added to this list.
    // Selectable, the base that Toggle extends, is not listed, so this call does not register it
    // as a type of its own.
    ZX_REGISTER_COMPONENTS(registry, Canvas, CanvasScaler, GraphicRaycaster, CanvasGroup, RectMask, Image,
        Text, Button, Toggle, ToggleGroup, Slider, ScrollRect, VerticalLayoutGroup, HorizontalLayoutGroup,
        GridLayoutGroup, ContentSizeFitter, AspectRatioFitter, LayoutElement);
}

}  // namespace engine
