#include "game/framework/helpers/GameServices.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/prefs/PreferenceStore.h"

namespace game {
namespace {

struct Services {
    engine::PreferenceStore* prefs = nullptr;
    engine::AssetDatabase* assets = nullptr;
};

Services& Current() {
    static Services services;  // the app's services, the one process-wide holder of the game
    return services;
}

}  // namespace

void GameServices::Set(engine::PreferenceStore* prefs, engine::AssetDatabase* assets) {
    Current().prefs = prefs;
    Current().assets = assets;
}

// What was set explicitly wins (tests); otherwise the running world's services, which the
// program's runtime registers.
engine::PreferenceStore* GameServices::Prefs() {
    if (Current().prefs) return Current().prefs;
    engine::World* world = engine::World::TryCurrent();
    return world ? world->services().Get<engine::PreferenceStore>() : nullptr;
}

engine::AssetDatabase* GameServices::Assets() {
    if (Current().assets) return Current().assets;
    engine::World* world = engine::World::TryCurrent();
    return world ? world->services().Get<engine::AssetDatabase>() : nullptr;
}

GameServices::Scope::Scope(engine::PreferenceStore* prefs, engine::AssetDatabase* assets)
    : previousPrefs_(Prefs()), previousAssets_(Assets()) {
    Set(prefs, assets);
}

GameServices::Scope::~Scope() { Set(previousPrefs_, previousAssets_); }

}  // namespace game
