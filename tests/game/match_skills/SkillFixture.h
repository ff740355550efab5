#pragma once
// The squad's battle with the battle scene's own squad manager and pickup holder (their fields
// read from the Ingame scene: attack kinds, skill templates, the drop list), plus stand-in enemy
// bodies: a body at a point with a hit collider on the enemy layer that counts what it takes.
#include "game/match/SquadFixture.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/data/core/ITakeDamage.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/framework/pages/FrameworkUiComponents.h"
#include "game/match/BattleLayers.h"
#include "game/match/camera/BattleView.h"
#include "game/match/camera/MainCamera.h"
#include "game/match/pickups/Pickups.h"

#include <fstream>
#include <string>

namespace zxskills {

// Counts the hits its object takes.
class HitCounter : public engine::Component, public game::ITakeDamage {
public:
    void TakeDamage(float damage, game::EnumDefine::TypeGetDamage) override {
        ++hits;
        total += damage;
    }
    int hits = 0;
    float total = 0.0f;
};

// An enemy body that only exists (beams stop on it).
class StandInBody : public game::EnemyBase {};

class SkillFixture : public zxmatch::SquadFixture {
protected:
    void SetUp() override {
        SquadFixture::SetUp();
        game::FrameworkUiComponents::Register(world.components());  // the skills' countdowns
        world.components().Register<HitCounter>("HitCounter");
        world.components().Register<StandInBody>("StandInBody");
        if (auto* physics = engine::Physics2DSystem::Of(world)) game::BattleLayers::Apply(*physics);
    }

    // The scene object of that name in the battle scene's file.
    static nlohmann::json SceneObject(const std::string& name) {
        std::ifstream in(std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets/Scenes/Ingame.json");
        const nlohmann::json scene = nlohmann::json::parse(in);
        for (const auto& object : scene["objects"])
            if (object.value("name", "") == name) return object;
        throw std::runtime_error("no " + name + " in the battle scene");
    }

    // The camera (half height `halfHeight`), the pickup holder and the scene's squad manager.
    game::ManagerPlayer& StartSceneBattle(float halfHeight = 8.889f) {
        Camera(halfHeight);
        world.templates().InstantiateJson(SceneObject("ManagerDataIngame"), nullptr);
        engine::SceneObject* manager = world.templates().InstantiateJson(SceneObject("ManagerPlayer"), nullptr);
        player = manager->GetComponent<game::ManagerPlayer>();
        app.RunFrame();
        if (player.Get() == nullptr) throw std::runtime_error("the battle did not start");
        return *player.Get();
    }

    void Camera(float halfHeight) {
        nlohmann::json camera = nlohmann::json::parse(R"({"name": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera"}, {"type": "MainCamera"}]})");
        camera["components"][0]["orthographicSize"] = halfHeight;
        world.templates().InstantiateJson(camera, nullptr);
        app.RunFrame();
    }

    // A stand-in enemy at (x, y); its counter.
    HitCounter* Enemy(float x, float y) {
        nlohmann::json tree = nlohmann::json::parse(R"({"name": "Target", "components": [{"type": "StandInBody"}],
            "children": [{"name": "Collider", "layer": 9, "components": [{"type": "CircleCollider2D", "radius": 0.4},
                {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "HitCounter"}]}]})");
        tree["position"] = {x, y, 0.0f};
        engine::SceneObject* made = world.templates().InstantiateJson(tree, nullptr);
        return made->transform().GetChild(0).gameObject().GetComponent<HitCounter>();
    }

    template <class T>
    int CountActive() {
        return static_cast<int>(world.FindObjectsOfType<T>().size());
    }
};

}  // namespace zxskills
