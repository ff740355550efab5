/*
 * Holds the process-wide pointers to the preference store and asset database, and lets a Scope
 * swap them for a while. The pointers aren't owned, so the services must outlive their use here;
 * both are null until Set.
 */
#include "game/framework/GameServices.h"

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

engine::PreferenceStore* GameServices::Prefs() { return Current().prefs; }
engine::AssetDatabase* GameServices::Assets() { return Current().assets; }

GameServices::Scope::Scope(engine::PreferenceStore* prefs, engine::AssetDatabase* assets)
    : previousPrefs_(Prefs()), previousAssets_(Assets()) {
    Set(prefs, assets);
}

// Nested scopes have to end in reverse order of creation, or a stale pair is put back.
GameServices::Scope::~Scope() { Set(previousPrefs_, previousAssets_); }

}  // namespace game
