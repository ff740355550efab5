/*
 * Registers the pool setup, the timed recycle and the log console with the component registry. The
 * strings are names in their own right, so renaming a class doesn't rename its registration.
 */
#include "game/framework/FrameworkCoreComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/ComponentRegistry.h"
#include "game/framework/AutoRecycle.h"
#include "game/framework/IngameConsole.h"
#include "game/framework/PoolRegister.h"

namespace game {

void FrameworkCoreComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<PoolRegister>("PoolRegister");
    registry.Register<AutoRecycle>("AutoRecycle");
    registry.Register<IngameConsole>("IngameConsole");
}

}  // namespace game
