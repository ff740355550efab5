#pragma once
// The asset validator's rules for the phases and parts of bosses 15 to 18, beside the general
// boss-template rules: boss 15's five phases (entries 0, 2 and 4 turning its part with
// "Part1_Start", "Part2_Start" and "Part3_Start"; entries 1, 2 and 4 able to fire in its super
// attack), its spinning part and three beams; boss 16's weak point, its three-point and
// four-point phases and its weaving bullet; boss 17's bullets (growing, arrow, hovering) and an
// outward speed above 0 for its arrows.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace game {

class LateBossRules {
public:
    LateBossRules() = delete;

    using Fail = std::function<void(const std::string&)>;
    // A JSON object by path: a child of the boss ("Guns/Core"), or a template ("Prefabs/...").
    using Lookup = std::function<const nlohmann::json*(const std::string&)>;

    static bool IsPhase(const std::string& type);
    // A laser phase: its turn is the beams of lstBulletLaser.
    static bool IsLaserPhase(const std::string& type);
    // A phase that fires the boss's own named beams and no bullets.
    static bool IsBeamPhase(const std::string& type);
    // A start name the controller turns a part for, rather than an animation of the skeleton.
    static bool TurnsPart(const nlohmann::json* controller, const std::string& name);

    // phases: the root's phase components in order (what "[n]" selects).
    static void Check(const nlohmann::json& root, const std::vector<const nlohmann::json*>& phases,
                      const Lookup& child, const Lookup& load, const std::function<bool(const std::string&)>& isAnimation,
                      const Fail& fail);
};

}  // namespace game
