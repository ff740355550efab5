// Building object trees from JSON templates through the component registry.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldList.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;
using nlohmann::json;

namespace {

struct Sprite : Component {
    std::string sprite = "none";
    int order = 0;
    bool sawChildAtAwake = false;
    ZX_COMPONENT_FIELDS(Component, sprite, order)
    void Awake() override { sawChildAtAwake = transform().childCount() > 0; }
};
struct Plain : Component {};  // no fields

struct TemplatesFixture : ::testing::Test {
    World world;
    std::map<std::string, json, std::less<>> files;
    int loads = 0;

    void SetUp() override {
        world.components().Register<Sprite>("SpriteRenderer");
        world.components().Register<Plain>("Plain");
        world.templates().SetLoader([this](std::string_view path) -> const json* {
            ++loads;
            auto it = files.find(path);
            return it == files.end() ? nullptr : &it->second;
        });
        files["Prefabs/Enemy"] = json::parse(R"({
            "name": "Enemy", "tag": "Enemy", "layer": 8, "position": [1, 2], "rotation": 90, "scale": [2, 2, 1],
            "components": [{"type": "SpriteRenderer", "sprite": "enemy3", "order": 5},
                           {"type": "Laser", "power": 3},
                           {"type": "Plain"}],
            "children": [{"name": "Gun", "position": [0, 1, 0], "active": false,
                          "components": [{"type": "SpriteRenderer"}]},
                         {"template": "Prefabs/Shield", "name": "FrontShield"}]
        })");
        files["Prefabs/Shield"] = json::parse(R"({"name": "Shield", "components": [{"type": "Plain"}]})");
        files["Scenes/Home"] = json::parse(R"({"objects": [{"name": "Camera"}, {"template": "Prefabs/Shield"}]})");
    }
};

TEST_F(TemplatesFixture, BuildsTheTreeAndSkipsAnUnknownComponentWithOneError) {
    LogCapture capture;
    SceneObject* enemy = world.templates().Instantiate("Prefabs/Enemy");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->name(), "Enemy");
    EXPECT_EQ(enemy->tag(), "Enemy");
    EXPECT_EQ(enemy->layer(), 8);
    EXPECT_TRUE(enemy->activeSelf());
    EXPECT_EQ(enemy->transform().position(), Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(enemy->transform().rotation(), 90);
    Sprite* sprite = enemy->GetComponent<Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite, "enemy3");
    EXPECT_EQ(sprite->order, 5);
    EXPECT_TRUE(sprite->sawChildAtAwake);  // fields and children were in place before Awake
    EXPECT_NE(enemy->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(enemy->componentCount(), 3u);  // transform, sprite, plain

    Transform* gun = enemy->transform().Find("Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(gun->gameObject().activeSelf());
    EXPECT_EQ(gun->gameObject().GetComponent<Sprite>()->sprite, "none");  // missing keys keep defaults
    EXPECT_FALSE(gun->gameObject().GetComponent<Sprite>()->awake());
    ASSERT_NE(enemy->transform().Find("FrontShield"), nullptr);
    EXPECT_NE(enemy->transform().Find("FrontShield")->gameObject().GetComponent<Plain>(), nullptr);

    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("Prefabs/Enemy: components[1]: unknown component type 'Laser'"));

    // Parsed once: a second copy neither reloads nor logs again.
    const int loadsBefore = loads;
    SceneObject* second = world.templates().Instantiate("Prefabs/Enemy", enemy, Vec3(5, 5, 0));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform().parent(), &enemy->transform());
    EXPECT_EQ(second->transform().position(), Vec3(5, 5, 0));
    EXPECT_EQ(loads, loadsBefore);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(TemplatesFixture, BadFieldsAndMissingTemplatesAreReported) {
    files["Prefabs/Broken"] = json::parse(R"({"name": 7, "layer": 40, "position": [1], "components": {},
        "children": [{"template": "Prefabs/Nowhere"}, 3]})");
    files["Prefabs/Loop"] = json::parse(R"({"children": [{"template": "Prefabs/Loop"}]})");
    LogCapture capture;
    SceneObject* broken = world.templates().Instantiate("Prefabs/Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->name(), "Object");
    EXPECT_EQ(broken->layer(), 31);
    EXPECT_TRUE(capture.Contains("Prefabs/Broken: 'name' must be a string"));
    EXPECT_TRUE(capture.Contains("Prefabs/Broken: 'layer' is 40, outside 0..31"));
    EXPECT_TRUE(capture.Contains("Prefabs/Broken: 'position' must be an array of 2 or 3 numbers"));
    EXPECT_TRUE(capture.Contains("Prefabs/Broken: 'components' must be an array"));
    EXPECT_TRUE(capture.Contains("Prefabs/Nowhere: no such template"));
    EXPECT_TRUE(capture.Contains("Prefabs/Broken: children[1] must be a JSON object"));
    EXPECT_EQ(world.templates().Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_NE(world.templates().Instantiate("Prefabs/Loop"), nullptr);
    EXPECT_TRUE(capture.Contains("nest deeper than"));
}

TEST_F(TemplatesFixture, SceneTemplatesBuildTheirRoots) {
    const auto roots = world.templates().InstantiateScene("Scenes/Home");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Camera");
    EXPECT_EQ(roots[1]->name(), "Shield");
    EXPECT_EQ(world.rootCount(), 2u);
    LogCapture capture;
    EXPECT_EQ(world.templates().Instantiate("Scenes/Home"), nullptr);
    EXPECT_TRUE(capture.Contains("use InstantiateScene"));
}

}  // namespace
