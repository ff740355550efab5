/*
 * Fans one registry out to the register function of each engine and game module, engine modules
 * first, and does the same for node kinds with a second, shorter list. Nothing is stored here; the
 * caller owns both the registry and the kinds.
 */
#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/fx/components/FxComponents.h"
#include "engine/physics/components/Physics2DSystem.h"
#include "engine/render/components/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/data/views/DataViewComponents.h"
#include "game/enemies/EnemiesComponents.h"
#include "game/features/FeaturesComponentsA.h"
#include "game/features/FeaturesComponentsB.h"
#include "game/features/badges/FeatureNodes.h"
#include "game/features/rating/RatingComponents.h"
#include "game/features/shop/ShopComponents.h"
#include "game/framework/helpers/FrameworkCoreComponents.h"
#include "game/framework/pages/FrameworkUiComponents.h"
#include "game/home/HomeComponents.h"
#include "game/home/hangar/HangarComponents.h"
#include "game/match/MatchComponents.h"
#include "game/services/audio/ServicesComponents.h"

namespace game {

// A new module's components reach the registry through this function only once its Register call
// is added to this list. Modules that add components to their own existing Register need no change
// here.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::UiComponents::Register(registry);
    engine::RenderComponents::Register(registry);
    engine::FxComponents::Register(registry);
    engine::Physics2DSystem::RegisterComponents(registry);
    FrameworkCoreComponents::Register(registry);
    FrameworkUiComponents::Register(registry);
    ServicesComponents::Register(registry);
    HomeComponents::Register(registry);
    HangarComponents::Register(registry);
    MatchComponents::Register(registry);
    DataViewComponents::Register(registry);
    EnemiesComponents::Register(registry);
    FeaturesComponentsA::Register(registry);
    FeaturesComponentsB::Register(registry);
    RatingComponents::Register(registry);
    ShopComponents::Register(registry);
}

// Separate from component registration because it fills a different object: HangarComponents takes
// part in both passes, while FeatureNodes appears only in this one.
void RegisterGameNodeKinds(UNodeKinds& kinds) {
    HangarComponents::RegisterNodeKinds(kinds);
    FeatureNodes::Register(kinds);
}

}  // namespace game
