#pragma once
// The app's services as game code reaches them: the preference store and the asset database.
// In the program they are the running world's services (the runtime registers them); an
// explicit Set overrides them, for code that runs without a runtime.
//
// Tests use a Scope, which restores what was set before when it ends:
//
//     engine::MemoryPreferenceStore prefs;
//     game::GameServices::Scope services(&prefs, &assets);
//
// Main thread only. Code that finds a service missing logs an error and goes on without it.
namespace engine {
class PreferenceStore;
class AssetDatabase;
}  // namespace engine

namespace game {

class GameServices {
public:
    GameServices() = delete;

    // Non-owning; nullptr clears a service.
    static void Set(engine::PreferenceStore* prefs, engine::AssetDatabase* assets);
    static engine::PreferenceStore* Prefs();
    static engine::AssetDatabase* Assets();

    class Scope {
    public:
        Scope(engine::PreferenceStore* prefs, engine::AssetDatabase* assets);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        engine::PreferenceStore* previousPrefs_;
        engine::AssetDatabase* previousAssets_;
    };
};

}  // namespace game
