/*
 * Passes the three framework component types to the engine's registry in one macro call. It keeps
 * no state; the registry comes from the caller and receives the registrations.
 */
#include "game/framework/helpers/FrameworkCoreComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/ComponentRegistry.h"
#include "game/framework/pools/AutoRecycle.h"
#include "game/framework/console/IngameConsole.h"
#include "game/framework/pools/PoolRegister.h"

namespace game {

void FrameworkCoreComponents::Register(engine::ComponentRegistry& registry) {
    ZX_REGISTER_COMPONENTS(registry, PoolRegister, AutoRecycle, IngameConsole);
}

}  // namespace game
