/*
 * Checks the parts of a boss template's JSON that certain late phase kinds rely on: child objects,
 * bullet templates, fire points and speeds. Check first walks the phases and picks the rules by
 * component type, then turns to the root's controller and programme, whose phase order it tests
 * only when both are there. The class keeps no state: children, templates and animation names come
 * through the caller's callbacks, and each broken rule goes to fail as one message.
 */
#include "game/data/validate/LateBossRules.h"
#include "game/data/validate/ComponentType.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <set>

namespace game {

namespace {

// Some kinds here, such as B16ProcessAttack and B18ProcessAttack, have no branch of their own in
// Check; being in this set is what makes IsPhase accept them.
const std::set<std::string> kLatePhases{"B15ProcessAttack2", "B16ProcessAttack",  "B16ProcessAttack2",
                                        "B16ProcessAttack3", "B16ProcessAttack4", "B17ProcessAttack",
                                        "B17ProcessAttack2", "B17ProcessAttack3", "B17ProcessAttack4",
                                        "B18ProcessAttack"};
// The order matters: Check expects name i at programme entry 2 * i.
constexpr std::array<const char*, 3> kPartStarts{"Part1_Start", "Part2_Start", "Part3_Start"};

// Anything that is not an object gives an empty string, which matches none of the type names used
// here.
std::string TypeOf(const nlohmann::json& c) { return c.is_object() ? ComponentType(c) : std::string(); }

// A null node counts as lacking the component, so callers can pass a failed lookup straight in.
bool HasComponent(const nlohmann::json* node, const std::string& type) {
    if (node == nullptr) return false;
    if (auto c = node->find("components"); c != node->end() && c->is_array())
        for (const nlohmann::json& component : *c)
            if (TypeOf(component) == type) return true;
    return false;
}

// Looks at the root's own components only, not at its children, and the first match wins. The
// result points into root.
const nlohmann::json* RootComponent(const nlohmann::json& root, const std::string& type) {
    if (auto c = root.find("components"); c != root.end() && c->is_array())
        for (const nlohmann::json& component : *c)
            if (TypeOf(component) == type) return &component;
    return nullptr;
}

// The fallback stands in for a missing key and also for a value that is not a number.
float Number(const nlohmann::json& c, const char* key, float fallback) {
    auto v = c.find(key);
    return v != c.end() && v->is_number() ? v->get<float>() : fallback;
}

// A missing or non-array attackPoints counts as 0 points. Only the length is taken; the entries
// themselves are not looked at.
std::size_t FirePoints(const nlohmann::json& phase) {
    auto points = phase.find("attackPoints");
    return points != phase.end() && points->is_array() ? points->size() : 0;
}

std::string Where(const nlohmann::json& phase) {
    return fmt::format("phase {} '{}'", TypeOf(phase), phase.value("nameProcess", std::string()));
}

}  // namespace

bool LateBossRules::IsPhase(const std::string& type) { return kLatePhases.count(type) > 0; }
bool LateBossRules::IsLaserPhase(const std::string& type) { return type == "B17ProcessAttack3"; }
bool LateBossRules::IsBeamPhase(const std::string& type) { return type == "B15ProcessAttack2"; }

// Only a B15AnimationController turns parts; with a null or different controller, even
// "Part1_Start" gives false.
bool LateBossRules::TurnsPart(const nlohmann::json* controller, const std::string& name) {
    if (controller == nullptr || TypeOf(*controller) != "B15AnimationController") return false;
    for (const char* start : kPartStarts)
        if (name == start) return true;
    return false;
}

void LateBossRules::Check(const nlohmann::json& root, const std::vector<const nlohmann::json*>& phases,
                          const Lookup& child, const Lookup& load,
                          const std::function<bool(const std::string&)>& isAnimation, const Fail& fail) {
    // The bullet template of a phase must carry the bullet kind the phase shapes.
    auto bulletKind = [&](const nlohmann::json& phase, const std::string& kind) -> const nlohmann::json* {
        const std::string path = phase.value("bulletPre", std::string());
        const nlohmann::json* bullet = path.empty() ? nullptr : load(path);
        if (bullet == nullptr) return nullptr;  // reported by the general rules
        if (auto c = bullet->find("components"); c != bullet->end() && c->is_array())
            for (const nlohmann::json& component : *c)
                if (TypeOf(component) == kind) return &component;
        // Reached only when the template loaded but lacks the component. On success the component
        // itself is returned, so the caller can read further fields from it.
        fail(fmt::format("{} bullet '{}' is no {}", Where(phase), path, kind));
        return nullptr;
    };
    auto namedChild = [&](const nlohmann::json& c, const char* key, const std::string& type, const std::string& where) {
        const std::string path = c.value(key, std::string());
        // An empty path fails without calling child, and a path that finds nothing fails through
        // HasComponent's null case.
        if (path.empty() || !HasComponent(child(path), type))
            fail(fmt::format("{} {} '{}' is no child of the boss with a {}", where, key, path, type));
    };
    auto outward = [&](const nlohmann::json& c, const std::string& where) {
        // A missing speedRadius is taken as 2 and passes, while 0 or a negative number fails.
        if (!(Number(c, "speedRadius", 2.0f) > 0.0f))
            fail(where + " needs speedRadius above 0: an arrow at its centre has no direction");
    };

    for (const nlohmann::json* phase : phases) {
        const std::string type = TypeOf(*phase);
        const std::string where = Where(*phase);
        if (type == "B15ProcessAttack2") {
            for (const char* key : {"bulletLaserC", "bulletLaserL", "bulletLaserR"})
                namedChild(*phase, key, "BulletLaser", where);
        } else if (type == "B16ProcessAttack2") {
            namedChild(*phase, "enemyCollider", "EnemyCollider2D", where);
        } else if (type == "B16ProcessAttack3") {
            if (FirePoints(*phase) < 3) fail(where + " needs three fire points: the third fires the full rows");
        } else if (type == "B16ProcessAttack4") {
            if (FirePoints(*phase) < 4) fail(where + " needs four fire points, one per weave");
            bulletKind(*phase, "B16BulletSin");
        } else if (type == "B17ProcessAttack") {
            outward(*phase, where);
            // Follows two links: the phase's bulletPre to the growing bullet, then that bullet's
            // own bulletPref to the arrow. An arrow path that is empty or does not load leaves
            // null, which fails the component test.
            if (const nlohmann::json* grow = bulletKind(*phase, "B17BulletGrowUp")) {
                const std::string arrow = grow->value("bulletPref", std::string());
                const nlohmann::json* arrowJson = arrow.empty() ? nullptr : load(arrow);
                if (!HasComponent(arrowJson, "B17BulletArrow"))
                    fail(fmt::format("{} growing bullet's bulletPref '{}' is no B17BulletArrow template", where, arrow));
            }
        } else if (type == "B17ProcessAttack2") {
            bulletKind(*phase, "B17BulletDelay");
        } else if (type == "B17ProcessAttack4") {
            outward(*phase, where);
            bulletKind(*phase, "B17BulletArrow");
        }
    }

    const nlohmann::json* controller = RootComponent(root, "B15AnimationController");
    const nlohmann::json* programme = RootComponent(root, "B15AttackProcess");
    // With neither component this is a different boss and the remaining rules do not apply. With
    // only one, the check must stop, because the steps below dereference both.
    if (controller == nullptr && programme == nullptr) return;
    if (controller == nullptr || programme == nullptr) {
        fail("boss 15 needs both a B15AnimationController and a B15AttackProcess");
        return;
    }
    namedChild(*controller, "autoRotate", "RotateBase", "B15AnimationController");
    for (const char* key : {"part1All", "part2All"}) {
        const std::string name = programme->value(key, std::string());
        if (name.empty() || !isAnimation(name))
            fail(fmt::format("B15AttackProcess {} '{}' is no animation of the boss's skeleton", key, name));
    }
    // The programme's entries, resolved to their phases.
    std::vector<const nlohmann::json*> entries;
    // An entry is a reference such as "[3]": the brackets are cut off and 3 selects phases[3]. A
    // number past the end, or an entry that is not in brackets, leaves the phase null.
    for (const nlohmann::json& entry : programme->value("processAttacks", nlohmann::json::array())) {
        const std::string ref = entry.is_string() ? entry.get<std::string>() : std::string();
        const nlohmann::json* phase = nullptr;
        if (ref.size() > 2 && ref.front() == '[' && ref.back() == ']') {
            const std::size_t n = std::stoul(ref.substr(1, ref.size() - 2));
            if (n < phases.size()) phase = phases[n];
        }
        // Null is stored too, so that later entries keep their positions for the index rules
        // below.
        entries.push_back(phase);
    }
    // The rules below read entries up to index 4, so a shorter list has to return here.
    if (entries.size() < 5) {
        fail(fmt::format("boss 15 needs at least five phases, has {}", entries.size()));
        return;
    }
    for (std::size_t part = 0; part < kPartStarts.size(); ++part) {
        // Parts 0, 1 and 2 look at entries 0, 2 and 4. An unresolved entry fails just like a wrong
        // start name.
        const nlohmann::json* phase = entries[2 * part];
        if (phase == nullptr || phase->value("startAnim", std::string()) != kPartStarts[part])
            fail(fmt::format("boss 15 phase entry {} must start with \"{}\"", 2 * part, kPartStarts[part]));
    }
    for (std::size_t index : {1u, 2u, 4u}) {
        const nlohmann::json* phase = entries[index];
        const std::string type = phase != nullptr ? TypeOf(*phase) : std::string();
        // These kinds shoot beams instead of bullets from fire points, so having no attackPoints
        // is no error for them.
        const bool beams = IsBeamPhase(type) || IsLaserPhase(type) || type == "ProcessAttackLaser";
        if (phase == nullptr || (!beams && FirePoints(*phase) == 0))
            fail(fmt::format("boss 15 phase entry {} fires in the super attack and needs fire points", index));
    }
}

}  // namespace game
