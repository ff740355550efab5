#pragma once
// TweenSystem: puts a TweenManager on the app's World as a service and plays it
// in the frame's Tweens stage with the frame's scaled and unscaled delta times.
//
//     TweenManager& tweens = TweenSystem::Install(app);
//     DOMove(ship.transform(), {0, 4}, 0.5f);                  // finds it through the World
//     World::Current().services().Get<TweenManager>();          // the same manager
namespace engine {

class Application;
class TweenManager;
class World;

class TweenSystem {
public:
    // Adds the manager and its stage callback (once; a second call returns the first).
    static TweenManager& Install(Application& app);
    // The World's manager, or nullptr when none was installed.
    static TweenManager* Of(World& world);
};

}  // namespace engine
