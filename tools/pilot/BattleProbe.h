#pragma once
// What a player reads off the battle screen, taken from the world without changing it: the
// ship, the enemy bullets and bodies (where they are, how they move, how big they are), the
// pickups falling, the bosses' health and how the battle ended.
//
//     BattleProbe probe;
//     const BattleView& view = probe.Read(world, time.deltaTime(), time.unscaledDeltaTime());
//     for (const Threat& t : view.bullets) ...
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace pilot {

// A hostile shape in world units: a circle, or a box turned by `angle` degrees.
struct Shape {
    bool box = false;
    engine::Vec2 centre{};
    float radius = 0.0f;
    engine::Vec2 half{};
    float angle = 0.0f;

    // Distance from p to the shape's edge (negative inside).
    float Distance(engine::Vec2 p) const;
};

struct Threat {
    const engine::SceneObject* key = nullptr;
    Shape shape;
    engine::Vec2 velocity{};
    int age = 0;          // frames since it was first seen
    float seconds = 0.0f;  // the player's time since it was first seen, whatever the frame rate or slow motion
};

struct Body {
    const engine::SceneObject* key = nullptr;  // the hostile body (its owner)
    engine::Vec2 position{};
    float hp = 0.0f;
    float totalHp = 0.0f;
    bool live = false;
    bool boss = false;  // a boss, mini boss or boss part
    bool miniBoss = false;  // of those, a mini boss: not the boss the level ends on
    bool target = true;  // worth shooting at (not a gift box that only drops coins: those too)
};

struct BattleView {
    bool battle = false;     // the battle scene's player side is there
    bool shipLive = false;   // a ship flies and can be steered
    bool touching = false;   // the ship's movement holds the finger
    engine::Vec2 ship{};
    float shipRadius = 0.25f;
    float shipHealth = 0.0f;
    engine::Vec2 half{5.0f, 9.6f};
    std::vector<Threat> threats;  // enemy bullets and bodies
    std::vector<Body> bodies;     // enemy bodies with their health
    std::vector<engine::Vec2> pickups;
    bool ended = false;
    bool won = false;
    int wave = 0;
    int waveCount = 0;
    int revives = 0;
    bool paused = false;
};

class BattleProbe {
public:
    // deltaTime moves the battle (its velocities); realDeltaTime is the player's clock (how long
    // a threat has been on screen).
    const BattleView& Read(const engine::World& world, float deltaTime, float realDeltaTime);
    const BattleView& View() const { return view_; }

private:
    struct Seen {
        engine::Vec2 position{};
        int age = 0;
        float seconds = 0.0f;
        std::int64_t frame = 0;
    };
    BattleView view_;
    std::unordered_map<const engine::SceneObject*, Seen> seen_;
    std::int64_t frame_ = 0;
};

}  // namespace pilot
