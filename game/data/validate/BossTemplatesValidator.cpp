/*
 * Checks each boss template in Prefabs/Bosses and reports every broken rule as one error line
 * instead of stopping at the first. For each template it looks for the body, attack programme,
 * mover and animation controller, then walks the object tree for hittable parts and skeletons. The
 * animation and skin names gathered from the skeletons are what the later phase, part and
 * controller checks compare against, so that walk has to come first. Rules particular to one boss
 * run last, some here and some in LateBossRules. All checks share one fail callback, which adds
 * the error and turns the template's result false.
 */
#include "game/data/validate/BossTemplatesValidator.h"
#include "game/data/validate/ComponentType.h"

#include "engine/assets/AssetDatabase.h"
#include "game/data/validate/AssetValidator.h"
#include "game/data/validate/LateBossRules.h"
#include "game/data/validate/TemplateTree.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

namespace game {

namespace {

// A root whose body type is missing from this set fails at once, so a new body class has to be
// added here before its template can pass.
const std::set<std::string> kBodies{"BossBase", "Boss7", "Boss11", "Boss13", "Boss14"};
const std::set<std::string> kProgrammes{"BossAttackBase", "B14AttackProcess", "B15AttackProcess"};
const std::set<std::string> kControllers{"AnimationController", "B7AnimationController", "B15AnimationController"};
// Membership decides which components count as phases, both for the "[n]" numbering in Phases and
// for the checks in ValidateBoss. ValidateBoss also accepts the types that LateBossRules::IsPhase
// knows.
const std::set<std::string> kPhases{"ProcessAttack",    "ProcessAttackLaser", "E8ProcessAttack",  "E11ProcessAttack",
                                    "B6ProcessAttack2", "B7ProcessAttack1",   "B7ProcessAttack2", "B9ProcessAttack3",
                                    "B10ProcessAttack3", "B13ProcessAttack", "B14ProcessAttack1", "B14ProcessAttack2"};
// Phases that move the boss or send out minions and fire nothing of their own.
const std::set<std::string> kNoFire{"B14ProcessAttack1", "B14ProcessAttack2"};
// For these phases an empty liveAnim is an error; for the other phases an empty animation name
// simply means there is nothing to check.
const std::set<std::string> kNeedLive{"B6ProcessAttack2", "B9ProcessAttack3"};

using templates::Child;
using templates::FindComponent;

// Every component of the tree with its object, depth first.
void EachComponent(const nlohmann::json& node, const std::function<void(const nlohmann::json&)>& visit) {
    // An object's own components are visited before those of its children, and entries that are
    // not objects are skipped, so visitors may read keys without testing the type first.
    if (auto c = node.find("components"); c != node.end() && c->is_array())
        for (const nlohmann::json& component : *c)
            if (component.is_object()) visit(component);
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children)
            if (child.is_object()) EachComponent(child, visit);
}

// Every object of the tree with its path of names below the root ("Guns/Left"), depth first.
void EachNode(const nlohmann::json& node, const std::string& path,
              const std::function<void(const nlohmann::json&, const std::string&)>& visit) {
    visit(node, path);
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children)
            if (child.is_object()) {
                // The "?" stands in for a missing name so that an error about a nameless object
                // still shows where it sits in the tree.
                const std::string name = child.value("name", std::string("?"));
                // The root passes an empty path, so its direct children get a bare name without a
                // leading slash: "Guns" first, then "Guns/Left" one level down.
                EachNode(child, path.empty() ? name : path + "/" + name, visit);
            }
}

// The battle's enemy physics layer: the squad's bullets meet no other, so a hittable part of a
// boss on any other layer can never be shot.
constexpr int kEnemyLayer = 9;

// Accepts null, so the result of a Child or LoadJson lookup can be passed straight in and a failed
// lookup reads as "no such component".
bool HasComponent(const nlohmann::json* node, const char* type) {
    return node != nullptr && FindComponent(*node, {type}) != nullptr;
}

// The phase components of the root in order ("[n]" in processAttacks is entry n).
std::vector<const nlohmann::json*> Phases(const nlohmann::json& root) {
    // The pointers refer into the caller's JSON, so they hold only while that tree stays alive and
    // unchanged. Components that are not phases are left out and take no number: with a body, a
    // phase, a mover and a phase on the root, the second phase is entry 1.
    std::vector<const nlohmann::json*> phases;
    if (auto c = root.find("components"); c != root.end() && c->is_array())
        for (const nlohmann::json& component : *c)
            if (component.is_object() && kPhases.count(ComponentType(component)) > 0)
                phases.push_back(&component);
    return phases;
}

// The parts that bosses 11, 13 and 14 carry beside their body: falling pieces, guns, claws and
// the minion phase.
void CheckParts(const nlohmann::json& root, const nlohmann::json& body, const std::set<std::string>& skins,
                engine::AssetDatabase& assets, const std::function<void(const std::string&)>& fail) {
    const std::string type = ComponentType(body);
    // Checks one reference from a component to a child object: the path stored under the key must
    // lead to an object carrying the given component. A missing key reads as an empty path and is
    // reported too, so these references are mandatory.
    auto partRef = [&](const nlohmann::json& c, const char* key, const char* component) {
        const std::string path = c.value(key, std::string());
        if (!HasComponent(path.empty() ? nullptr : Child(root, path), component))
            fail(fmt::format("{} {} '{}' is no child carrying a {}", ComponentType(c), key, path, component));
    };
    // A Boss11 without a Paths array passes, since only the entries that exist are checked.
    if (type == "Boss11") {
        auto paths = body.find("Paths");
        // Starts at the top of the allowed range, so the first piece may have any health from 0 to
        // 1. Afterwards it holds the last accepted value.
        float last = 1.0f;
        if (paths != body.end() && paths->is_array()) {
            for (const nlohmann::json& entry : *paths) {
                if (!entry.is_object()) {
                    fail("Boss11 Paths entry is no {path, health} record");
                    continue;
                }
                partRef(entry, "path", "E11BodyBullet");
                // A missing health becomes -1 and so fails the range test rather than passing as a
                // real threshold.
                const float health = entry.value("health", -1.0f);
                // Equal neighbours are allowed; only a rise is an error. With 0.7, 0.4, 0.5 the
                // third piece is reported and last stays 0.4, so a following 0.3 still passes. A
                // value outside the range does not move last either.
                if (!(health >= 0.0f && health <= 1.0f)) fail(fmt::format("Boss11 piece health {} is outside 0..1", health));
                // The drop check stops at the first piece that does not drop: thresholds fall.
                else if (health > last) fail(fmt::format("Boss11 piece health {} comes after a lower one", health));
                else last = health;
            }
        }
    }
    const std::vector<const nlohmann::json*> phases = Phases(root);
    if (type == "Boss13") {
        // The body and each B13ProcessAttack hold their own gun references, so both sets are
        // checked.
        partRef(body, "gunLeft", "GunBoss13");
        partRef(body, "gunRight", "GunBoss13");
        for (const nlohmann::json* phase : phases) {
            if (ComponentType(*phase) != "B13ProcessAttack") continue;
            partRef(*phase, "gunLeft", "GunBoss13");
            partRef(*phase, "gunRight", "GunBoss13");
            partRef(*phase, "enemyCollider2D", "EnemyCollider2D");
            if (Child(root, phase->value("shield", std::string())) == nullptr) fail("B13ProcessAttack shield names no child");
            // Each column fires from the gun above its point.
            for (const nlohmann::json& point : phase->value("attackPoints", nlohmann::json::array())) {
                // A point that is not a string becomes an empty path, which has no slash and is
                // therefore reported as lying under no gun.
                const std::string path = point.is_string() ? point.get<std::string>() : std::string();
                bool underGun = false;
                // Tests each ancestor on the path from the top down, cutting at every slash: for
                // "Guns/Left/P1" it tries "Guns", then "Guns/Left", and stops at the first that
                // carries a GunBoss13. The point itself is not tried, so a path without a slash
                // fails.
                for (std::size_t slash = path.find('/'); slash != std::string::npos && !underGun; slash = path.find('/', slash + 1))
                    underGun = HasComponent(Child(root, path.substr(0, slash)), "GunBoss13");
                if (!underGun) fail(fmt::format("B13ProcessAttack fire point '{}' lies under no gun", path));
            }
        }
    }
    if (type == "Boss14") {
        partRef(body, "rightClaws", "B14Claws");
        partRef(body, "leftClaws", "B14Claws");
        // Each key must name a skin from the set the caller collected. A missing key is looked up
        // as an empty name, so leaving one out is not treated as optional.
        for (const char* key : {"fullAlll", "lostRight", "lostLeft", "lostboth"}) {
            const std::string skin = body.value(key, std::string());
            if (skins.count(skin) == 0) fail(fmt::format("Boss14 {} '{}' is no skin of the boss's skeleton", key, skin));
        }
        const nlohmann::json* programme = FindComponent(root, {"B14AttackProcess"});
        if (programme == nullptr) fail("boss 14 needs a B14AttackProcess, which keeps its last phase for the minions");
        // Without a programme the list is empty, so the template also gets the error about its
        // last phase.
        const nlohmann::json list = programme != nullptr ? programme->value("processAttacks", nlohmann::json::array())
                                                         : nlohmann::json::array();
        const std::string lastRef = !list.empty() && list.back().is_string() ? list.back().get<std::string>() : "";
        // Starting one past the end means "no phase": a reference not in the "[n]" form leaves it
        // there and the lookup below gives null.
        std::size_t index = phases.size();
        // The length must exceed 2 so that "[]" is not read as a number. For "[2]" the substring
        // is "2", which picks the third phase in component order.
        if (lastRef.size() > 2 && lastRef.front() == '[' && lastRef.back() == ']')
            index = static_cast<std::size_t>(std::atoi(lastRef.substr(1, lastRef.size() - 2).c_str()));
        const nlohmann::json* minions = index < phases.size() ? phases[index] : nullptr;
        if (minions == nullptr || ComponentType(*minions) != "B14ProcessAttack2") {
            fail("boss 14's last phase is no B14ProcessAttack2 (the minions)");
        } else {
            // Without an end animation the boss would wait above the screen for good.
            if (minions->value("endAnim", std::string()).empty()) fail("B14ProcessAttack2 needs an endAnim");
            // The minion is a template of its own, loaded by its asset path, and not a child of
            // the boss.
            const std::string minion = minions->value("prefEnemy", std::string());
            const nlohmann::json* tree = minion.empty() ? nullptr : assets.LoadJson(minion);
            if (tree == nullptr || !HasComponent(tree, "B14EnemySp"))
                fail(fmt::format("B14ProcessAttack2 prefEnemy '{}' is no template with a B14EnemySp", minion));
            // A missing count reads as 0 and is reported.
            if (minions->value("numberEnemy", 0) < 1) fail("B14ProcessAttack2 numberEnemy must be at least 1");
        }
    }
}

}  // namespace

// Validates the templates lying directly in the boss folder, without descending into subfolders. A
// project without that folder passes.
bool BossTemplatesValidator::ValidateAll() {
    bool ok = true;
    const std::filesystem::path folder = assets_.Root() / "Prefabs/Bosses";
    if (!std::filesystem::is_directory(folder)) return true;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory iteration has no guaranteed order; sorting keeps the error list the same from run
    // to run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = "Prefabs/Bosses/" + name;
        const nlohmann::json* json = assets_.LoadJson(path);
        if (json == nullptr || !json->is_object()) {
            report_.AddError(fmt::format("{}.json: not a template object", path));
            ok = false;
            continue;
        }
        // The call stands left of && on purpose: with ok first, one failed boss would
        // short-circuit the rest and their errors would never be reported.
        ok = ValidateBoss(path, *json) && ok;
    }
    return ok;
}

// Runs every rule on one template. A missing part does not end the run, so each later step that
// uses the body or the controller has to allow for null.
bool BossTemplatesValidator::ValidateBoss(const std::string& name, const nlohmann::json& root) {
    bool ok = true;
    auto fail = [&](const std::string& what) {
        report_.AddError(fmt::format("{}.json: {}", name, what));
        ok = false;
    };
    const nlohmann::json* body = FindComponent(root, kBodies);
    if (body == nullptr) fail("the root carries no boss body (BossBase or Boss7)");
    if (FindComponent(root, kProgrammes) == nullptr) fail("the root carries no BossAttackBase");
    if (FindComponent(root, {"BossMoveBase"}) == nullptr) fail("the root carries no BossMoveBase");
    const nlohmann::json* controller = FindComponent(root, kControllers);
    if (controller == nullptr) fail("the root carries no AnimationController");
    if (const nlohmann::json* programme = FindComponent(root, kProgrammes)) {
        auto list = programme->find("processAttacks");
        if (list == programme->end() || !list->is_array() || list->empty())
            fail("BossAttackBase lists no phase in processAttacks");
    }

    // Every hittable part sits where the squad's bullets can reach it.
    EachNode(root, "", [&](const nlohmann::json& node, const std::string& path) {
        auto components = node.find("components");
        if (components == node.end() || !components->is_array()) return;
        for (const nlohmann::json& c : *components) {
            const std::string type = c.is_object() ? ComponentType(c) : std::string();
            // A substring match, so variants such as B7EnemyCollider2D are held to the layer rule
            // as well.
            if (type.find("EnemyCollider2D") == std::string::npos) continue;
            // An object without a layer counts as layer 0 and fails.
            const int layer = node.value("layer", 0);
            if (layer != kEnemyLayer)
                fail(fmt::format("'{}' carries a {} on layer {}: the squad's bullets only meet the enemy layer {}",
                                 path.empty() ? "(root)" : path, type, layer, kEnemyLayer));
        }
    });

    // The animations of the boss's skeletons.
    std::set<std::string> animations;
    std::set<std::string> skins;
    // Walks the whole tree, not just the root, because a boss may carry several skeletons on its
    // children. The names of all of them end up in the same two sets.
    EachComponent(root, [&](const nlohmann::json& c) {
        const std::string type = ComponentType(c);
        if (type != "SkeletonAnimation" && type != "SkeletonAnimator") return;
        const std::string skeleton = c.value("skeleton", std::string());
        const nlohmann::json* data = skeleton.empty() ? nullptr : assets_.LoadJson(skeleton);
        if (data == nullptr) {
            fail(fmt::format("skeleton '{}' not found", skeleton));
            return;
        }
        if (auto a = data->find("animations"); a != data->end() && a->is_object())
            for (const auto& [key, value] : a->items()) animations.insert(key);
        if (auto s = data->find("skins"); s != data->end() && s->is_object())
            for (const auto& [key, value] : s->items()) skins.insert(key);
        const std::string skin = c.value("skin", std::string());
        if (!skin.empty() && skins.count(skin) == 0) fail(fmt::format("skin '{}' not in {}", skin, skeleton));
    });
    // An empty name passes as "no animation". Otherwise the name must come from one of the boss's
    // skeletons, unless LateBossRules::TurnsPart accepts it for this controller, which may be null
    // here.
    auto animation = [&](const nlohmann::json& c, const char* key, const std::string& where) {
        const std::string value = c.value(key, std::string());
        if (!value.empty() && animations.count(value) == 0 && !LateBossRules::TurnsPart(controller, value))
            fail(fmt::format("{} {} '{}' is no animation of the boss's skeleton", where, key, value));
    };
    if (controller != nullptr) {
        animation(*controller, "idel", "AnimationController");
        animation(*controller, "hello", "AnimationController");
    }

    std::vector<const nlohmann::json*> phases;
    if (auto c = root.find("components"); c != root.end() && c->is_array()) {
        for (const nlohmann::json& phase : *c) {
            const std::string type = phase.is_object() ? ComponentType(phase) : std::string();
            if (kPhases.count(type) == 0 && !LateBossRules::IsPhase(type)) continue;
            phases.push_back(&phase);
            const std::string where = fmt::format("phase {} '{}'", type, phase.value("nameProcess", std::string()));
            for (const char* key : {"startAnim", "liveAnim", "endAnim"}) animation(phase, key, where);
            if (kNeedLive.count(type) > 0 && phase.value("liveAnim", std::string()).empty())
                fail(where + " needs a liveAnim");
            // These phases have had their animation names checked and are done; going on would
            // demand fire points and a bullet template from them.
            if (kNoFire.count(type) > 0 || LateBossRules::IsBeamPhase(type)) continue;
            // Laser phases need a non-empty lstBulletLaser in place of fire points and a bullet
            // template, so they leave the loop here.
            if (type == "ProcessAttackLaser" || LateBossRules::IsLaserPhase(type)) {
                auto lasers = phase.find("lstBulletLaser");
                if (lasers == phase.end() || !lasers->is_array() || lasers->empty()) fail(where + " names no laser");
                continue;
            }
            auto points = phase.find("attackPoints");
            if (points == phase.end() || !points->is_array() || points->empty()) {
                fail(where + " has no fire points");
            } else {
                for (const nlohmann::json& point : *points)
                    if (!point.is_string() || Child(root, point.get<std::string>()) == nullptr)
                        fail(fmt::format("{} fire point {} is no child of the boss", where, point.dump()));
            }
            const std::string bullet = phase.value("bulletPre", std::string());
            const nlohmann::json* bulletJson = bullet.empty() ? nullptr : assets_.LoadJson(bullet);
            if (bulletJson == nullptr) {
                fail(fmt::format("{} bullet template '{}' not found", where, bullet));
                // The speed check below reads the bullet template, so it cannot run without one.
                continue;
            }
            if (type == "E11ProcessAttack") {
                float speed = 5.0f;  // BulletBase's own default
                // A numeric speed found in the bullet's tree replaces the default, and if several
                // components have one, the last visited counts. Zero and negative speeds are both
                // reported.
                EachComponent(*bulletJson, [&](const nlohmann::json& b) {
                    if (auto s = b.find("speed"); s != b.end() && s->is_number()) speed = s->get<float>();
                });
                if (!(speed > 0.0f)) fail(fmt::format("{} bullet '{}' has speed 0: its rows cannot be spaced", where, bullet));
            }
        }
    }

    // Must come after the skeleton walk, because the Boss14 rules look their names up in skins.
    if (body != nullptr) CheckParts(root, *body, skins, assets_, fail);
    // Hands over this file's lookups as callbacks, together with the phases gathered above,
    // including those only LateBossRules recognises.
    LateBossRules::Check(
        root, phases, [&](const std::string& path) { return Child(root, path); },
        [&](const std::string& path) { return assets_.LoadJson(path); },
        [&](const std::string& name) { return animations.count(name) > 0; }, fail);

    if (body != nullptr && ComponentType(*body) == "Boss7") {
        if (controller == nullptr || ComponentType(*controller) != "B7AnimationController")
            fail("boss 7 needs a B7AnimationController for its two halves");
        // Counts the halves over the whole tree. Exactly one of each is required, so two halves
        // that both leave out iDDirect give right 2 and other 0 and fail.
        int right = 0;
        int other = 0;
        EachComponent(root, [&](const nlohmann::json& c) {
            if (ComponentType(c) != "B7EnemyCollider2D") return;
            // IDDirect by number: Right is 3, the default.
            auto direct = c.find("iDDirect");
            // A missing iDDirect counts as Right; any value other than the integer 3 counts as the
            // other half.
            const bool isRight = direct == c.end() || (direct->is_number_integer() && direct->get<int>() == 3);
            (isRight ? right : other) += 1;
        });
        if (right != 1 || other != 1) fail("boss 7 needs two B7EnemyCollider2D halves, one Right (iDDirect 3) and one other (Left is 2)");
    }
    return ok;
}

}  // namespace game
