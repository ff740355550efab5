/*
 * Checks that the levels' waves can spawn what they name, and reports each break as an error line
 * on the shared report. ValidateAll loads the item root and hands it to ValidateLevels, which
 * builds a checker for that one call and compares the report's error count before and after. The
 * checker goes level by level and wave by wave, branching on the wave type to templates under
 * Prefabs. Template shapes and the set of paths already checked are shared across all levels of
 * the call.
 */
#include "game/data/validate/EnemyWavesValidator.h"
#include "game/data/validate/ComponentType.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/validate/AssetValidator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace game {

namespace {

using WaveType = WaveDefine::WaveType;

// Holds the state of one pass over the levels. Its caches are never invalidated, so a template
// changed on disk needs a new checker to be seen.
class WaveSpawnChecker {
public:
    WaveSpawnChecker(engine::AssetDatabase& assets, AssetValidator& report) : assets_(assets), report_(report) {}

    void Check(const ItemsDatastageBase& root) {
        const std::string file = std::string(ItemsDatastageBase::kAssetPath) + ".json levelData";
        // The place of an error is the level's own id plus the wave's zero-based index, so the
        // second wave of the level with id 7 reads "id 7 wave 1".
        for (const LevelData& level : root.levelData.Datastage()) {
            for (std::size_t w = 0; w < level.Waves.size(); ++w)
                CheckWave(level.Waves[w], fmt::format("{} id {} wave {}", file, level.id, w));
        }
    }

private:
    void Fail(const std::string& at, std::string_view what, std::string_view rule) {
        report_.AddError(fmt::format("{}: {} (rule: {})", at, what, rule));
    }

    bool Exists(const std::string& path) {
        // The path is tested before it reaches FileFor, because it may come straight from template
        // data, as bullet names do.
        if (!engine::AssetDatabase::IsSafeAssetPath(path + ".json")) return false;
        const auto file = assets_.FileFor(path + ".json");
        return file && std::filesystem::is_regular_file(*file);
    }

    // The component types and child names of a template, or nothing when it does not parse.
    struct Shape {
        std::set<std::string> components;
        std::set<std::string> children;
        // Unlike the two sets, this gathers from the whole tree, and a bullet named by two
        // components stands here twice.
        std::vector<std::string> bullets;
    };
    // Returns null for a missing file and for one whose JSON is not an object. The pointer leads
    // into shapes_ and stays valid while later templates are added, since a std::map does not move
    // its entries.
    const Shape* ShapeOf(const std::string& path) {
        auto known = shapes_.find(path);
        if (known != shapes_.end()) return known->second ? &*known->second : nullptr;
        std::optional<Shape> shape;
        if (Exists(path)) {
            if (const nlohmann::json* json = assets_.LoadJson(path); json != nullptr && json->is_object()) {
                shape.emplace();
                Collect(*json, *shape, true);
            }
        }
        // A failure is stored too, as an empty optional, so a bad template is looked up only once.
        auto [it, added] = shapes_.emplace(path, std::move(shape));
        return it->second ? &*it->second : nullptr;
    }
    // Walks the template depth first. Only the call with root set records component types and
    // child names, so a component on a nested child does not satisfy a rule about the body itself,
    // while bullets count at any depth.
    static void Collect(const nlohmann::json& node, Shape& shape, bool root) {
        if (auto components = node.find("components"); components != node.end() && components->is_array()) {
            for (const nlohmann::json& c : *components) {
                if (!c.is_object()) continue;
                const std::string type = ComponentType(c);
                if (root) shape.components.insert(type);
                for (const char* key : {"bulletPre", "bulletLaser"})
                    if (auto b = c.find(key); b != c.end() && b->is_string()) shape.bullets.push_back(b->get<std::string>());
            }
        }
        if (auto children = node.find("children"); children != node.end() && children->is_array()) {
            for (const nlohmann::json& child : *children) {
                if (!child.is_object()) continue;
                if (root) shape.children.insert(child.value("name", std::string()));
                Collect(child, shape, false);
            }
        }
    }

    void CheckBullets(const Shape& shape, const std::string& path, const std::string& at) {
        for (const std::string& bullet : shape.bullets) {
            if (!Exists(bullet))
                Fail(at, fmt::format("{} fires \"{}\", which has no template", path, bullet), "every bullet has a template");
        }
    }

    void CheckEnemy(int enemyId, const std::string& at) {
        // Ids in the wave data count from 0 and template names from 1: EnemyId 0 is Enemy1.
        const std::string path = "Prefabs/Enemies/Enemy" + std::to_string(enemyId + 1);
        // A template shared by many waves is judged once, and its errors carry the place of the
        // first wave that names it.
        if (!checked_.insert(path).second) return;
        const Shape* shape = ShapeOf(path);
        if (shape == nullptr) {
            Fail(at, fmt::format("enemy {} has no template {}", enemyId, path), "every enemy a wave names has a template");
            return;
        }
        auto has = [&](std::initializer_list<const char*> types) {
            for (const char* t : types)
                if (shape->components.contains(t)) return true;
            return false;
        };
        if (!has({"EnemyNormal"})) Fail(at, fmt::format("{} has no EnemyNormal", path), "an enemy template is a formation body");
        if (!has({"EnemyMoveBase"})) Fail(at, fmt::format("{} has no EnemyMoveBase", path), "an enemy template moves");
        // Either component satisfies the rule; the types are compared as exact strings, so another
        // attack type has to be added to this list.
        if (!has({"EnemyAttackBase", "E4Attack"}))
            Fail(at, fmt::format("{} has no fire pattern", path), "an enemy template fires");
        if (!shape->children.contains("Render"))
            Fail(at, fmt::format("{} has no \"Render\" child", path), "an enemy's picture is its Render child");
        CheckBullets(*shape, path, at);
    }

    // Asks less than CheckEnemy: the template must load and carry the given component on its root.
    // Both share checked_, so a path is judged by whichever call comes first.
    void CheckBody(const std::string& path, const char* component, const std::string& at) {
        if (!checked_.insert(path).second) return;
        const Shape* shape = ShapeOf(path);
        if (shape == nullptr) {
            Fail(at, fmt::format("no template {}", path), "every body a wave spawns has a template");
            return;
        }
        if (!shape->components.contains(component))
            Fail(at, fmt::format("{} has no {}", path, component), "a shower's bodies are of their kind");
    }

    void CheckWave(const WaveData& wave, const std::string& at) {
        switch (wave.WaveType) {
            case WaveType::Enemy:
                for (const PathInfor& path : wave.Paths) {
                    for (const Cell& cell : path.Cells) {
                        // Slots are reached through the cells of the paths, so an enemy that no
                        // path cell leads to is not checked. A null or empty slot is passed over
                        // without an error.
                        const EnemyWaveData* slot = wave.EnemyAt(cell);
                        if (slot != nullptr && slot->HasEnemy()) CheckEnemy(slot->EnemyId, at);
                    }
                }
                break;
            case WaveType::Rock: {
                const RockData& rock = wave.Rock;
                // Equal heights fail as well: a start y of 5 needs an end y below 5.
                if (!(rock.EndPosition.y < rock.StartPosition.y))
                    Fail(at, "the rocks do not move down (EndPosition is not below StartPosition)",
                         "every rock leaves the screen, so the wave can end");
                // The order matters, because the index becomes the template number: NumSmall goes
                // with Rock0, NumNormal with Rock1 and NumBig with Rock2. A size with a count of
                // zero needs no template.
                const int counts[] = {rock.NumSmall, rock.NumNormal, rock.NumBig};
                for (int size = 0; size < 3; ++size)
                    if (counts[size] > 0) CheckBody("Prefabs/Rocks/Rock" + std::to_string(size), "RockBase", at);
                break;
            }
            case WaveType::GiftBox:
                if (wave.GiftBox.NumGiftBox < 1) Fail(at, "no gift box", "every wave holds a body");
                CheckBody("Prefabs/Gifts/Gift0", "GiftBase", at);
                break;
            case WaveType::Boss: {
                const std::string path = "Prefabs/Bosses/Boss" + std::to_string(wave.Boss.BossIndex);
                // Only the file's presence is tested, and checked_ is not consulted, so each wave
                // naming an absent boss adds its own error.
                if (!Exists(path))
                    Fail(at, fmt::format("boss {} has no template {}", wave.Boss.BossIndex, path),
                         "every boss wave has its boss");
                break;
            }
        }
    }

    engine::AssetDatabase& assets_;
    AssetValidator& report_;
    std::map<std::string, std::optional<Shape>> shapes_;
    std::set<std::string> checked_;
};

// Load errors of the item root are the item catalogue's own rules' to report.
struct QuietLoad : engine::LogCapture {
    QuietLoad() : engine::LogCapture(true, engine::LogLevel::Error) {}
};

}  // namespace

bool EnemyWavesValidator::ValidateAll() {
    // The optional lets the root be built inside the capture's block and outlive it, so the
    // capture ends before the checks run.
    std::optional<ItemsDatastageBase> root;
    {
        QuietLoad quiet;
        root.emplace(ItemsDatastageBase::Load(assets_));
    }
    return ValidateLevels(*root);
}

bool EnemyWavesValidator::ValidateLevels(const ItemsDatastageBase& root) {
    // The report may already hold errors from other rules; comparing counts makes the result speak
    // for this call alone.
    const std::size_t before = report_.Errors().size();
    WaveSpawnChecker(assets_, report_).Check(root);
    return report_.Errors().size() == before;
}

}  // namespace game
