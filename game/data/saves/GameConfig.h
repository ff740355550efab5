#pragma once
// The game's fixed constants: page show and hide time, the energy regeneration interval, the
// enemy formation grid, the default move mode and a few colours; the stored touch sensitivity;
// and the test switch, a setting of the data hub (off unless start-up turns it on).
#include "engine/core/Math.h"

#include <string_view>

namespace game {

struct Cell;

class GameConfig {
public:
    GameConfig() = delete;

    static constexpr float timeShowHide = 0.3f;
    static constexpr float BulletMoveRangX = 3.0f;
    static constexpr float BulletMoveRangY = 3.0f;
    static constexpr int numberNodeX = 7;
    static constexpr int numberNodeY = 7;
    static constexpr int timeRegenEnergy = 150;  // seconds per regenerated energy point
    static constexpr float distanceY = 0.8f;
    static constexpr int MoveMode = 1;
    static constexpr engine::Color colorON{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color colorOFF{0.24705882f, 0.24705882f, 0.24705882f, 1.0f};
    static constexpr engine::Color colorLevelCantPlay{0.22666667f, 0.22666667f, 0.22666667f, 1.0f};
    static constexpr std::string_view PageShowAnim = "Show";
    static constexpr std::string_view PageHideAnim = "Hide";
    static constexpr engine::Vec3 customCenter{0.0f, 0.0f, 0.0f};
    static constexpr std::string_view kSensitiveKey = "Sensitive";

    // The data hub's test switch.
    static bool testEnable();

    // The preference float "Sensitive" (default 1); setting writes it at once.
    static float Sensitive();
    static void SetSensitive(float value);

    // The position of a formation cell for the battle view's half width (see FormationGrid).
    static engine::Vec3 GetRowCollPosition(const Cell& cell, float viewHalfWidth);
};

}  // namespace game
