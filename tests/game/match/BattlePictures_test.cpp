// What the loader rasterises for a battle ahead of it: the sprites its templates draw, found
// down nested templates and their overrides, the backdrop the battle will pick known a draw
// ahead without drawing it, and the camera's pixels per unit as the battle will size it.
#include "game/match/BattlePictures.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/render/components/Camera.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/match/camera/AutoSizeCamera.h"
#include "game/match/scenery/BackGround.h"

#include "game/enemies/EnemiesFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;
using Names = std::vector<std::string>;

json Drawn(const std::string& sprite) { return json{{"type", "SpriteRenderer"}, {"sprite", sprite}}; }

// A small asset folder of its own: a battle scene, the templates it names, and backdrops.
class BattlePicturesTest : public ::testing::Test {
protected:
    std::filesystem::path root = std::filesystem::path(ZENTRIX_BUILD_DIR) / "battle_pictures_assets";

    void Write(const std::string& path, const json& tree) {
        const std::filesystem::path file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << tree.dump(2);
    }

    void SetUp() override {
        std::filesystem::remove_all(root);
        Write("Scenes/Ingame",
              {{"objects",
                json::array({
                    {{"name", "MainCamera"},
                     {"components", json::array({{{"type", "Camera"}, {"orthographicSize", 3.0}},
                                                 {{"type", "AutoSizeCamera"}, {"minSize", 5}}})}},
                    {{"name", "Backdrops"},
                     {"components", json::array({{{"type", "BackgroundInGameController"},
                                                 {"allBg", json::array({"Prefabs/Bg/A", "Prefabs/Bg/B"})}}})}},
                    {{"name", "Props"},
                     {"components", json::array({Drawn("Sprites/Scene/Own")})},
                     {"children", json::array({{{"template", "Prefabs/Thing"},
                                                {"overrides", {{"Body:SpriteRenderer", {{"sprite", "Sprites/Thing/Swapped"}}}}}}})}},
                })}});
        // A picture of a UI image is not a world sprite; a template naming itself ends.
        Write("Prefabs/Thing",
              {{"name", "Thing"},
               {"components", json::array({Drawn("Sprites/Thing/Base"), {{"type", "Image"}, {"sprite", "Sprites/UI/Not"}}})},
               {"children", json::array({{{"name", "Body"}, {"components", json::array({Drawn("Sprites/Thing/Body")})}},
                                         {{"template", "Prefabs/Thing"}}})}});
        Write("Prefabs/Bg/A", {{"name", "A"},
                               {"components", json::array({Drawn("Sprites/Bg/A1"), Drawn("Sprites/Scene/Own")})},
                               {"children", json::array({{{"template", "Prefabs/Bg/Shared"}}})}});
        Write("Prefabs/Bg/B", {{"name", "B"}, {"components", json::array({Drawn("Sprites/Bg/B1")})},
                               {"children", json::array({{{"template", "Prefabs/Bg/Shared"}}})}});
        Write("Prefabs/Bg/Shared", {{"name", "Shared"}, {"components", json::array({Drawn("Sprites/Bg/Shared")})}});
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

TEST_F(BattlePicturesTest, TheSceneAndTheTemplatesGivenNameTheirWorldSpritesOnceEach) {
    engine::AssetDatabase assets(root);
    EXPECT_EQ(game::BattlePictures::Backdrops(assets), (Names{"Prefabs/Bg/A", "Prefabs/Bg/B"}));
    // The scene's own, the nested template's with its override, then the backdrop's: not the
    // other backdrop's, not the UI image's, and a name met twice listed once.
    EXPECT_EQ(game::BattlePictures::WorldSprites(assets, {"Prefabs/Bg/A"}),
              (Names{"Sprites/Scene/Own", "Sprites/Thing/Base", "Sprites/Thing/Body", "Sprites/Thing/Swapped",
                     "Sprites/Bg/A1", "Sprites/Bg/Shared"}));
    Names other;
    game::BattlePictures::SpritesOf(assets, "Prefabs/Bg/B", other);
    EXPECT_EQ(other, (Names{"Sprites/Bg/B1", "Sprites/Bg/Shared"}));
    // A template that is not there adds nothing.
    EXPECT_EQ(game::BattlePictures::WorldSprites(assets, {"Prefabs/Missing", ""}).size(), 4u);
}

TEST_F(BattlePicturesTest, TheCameraIsSizedForTheScreenAsTheBattleSizesIt) {
    engine::AssetDatabase assets(root);
    for (const engine::SizeI screen : {engine::SizeI{540, 960}, engine::SizeI{960, 540}, engine::SizeI{720, 1600}}) {
        const float size = game::AutoSizeCamera::SizeFor(5.0f, screen);
        EXPECT_FLOAT_EQ(game::BattlePictures::PixelsPerUnit(assets, screen), static_cast<float>(screen.h) / (2.0f * size))
            << screen.w << " x " << screen.h;
    }
    // Without its sizer the camera keeps its authored size.
    Write("Scenes/Ingame", {{"objects", json::array({{{"name", "MainCamera"},
                                                       {"components", json::array({{{"type", "Camera"}, {"orthographicSize", 3.0}}})}}})}});
    engine::AssetDatabase plain(root);
    EXPECT_FLOAT_EQ(game::BattlePictures::PixelsPerUnit(plain, {540, 960}), 160.0f);
}

// A template of the wrong kinds (a type that is no name, a size that is no number) is passed
// over with the defaults, never thrown at the loader.
TEST_F(BattlePicturesTest, FieldsOfTheWrongKindAreNotFatal) {
    Write("Scenes/Ingame",
          {{"objects", json::array({{{"name", "MainCamera"},
                                     {"components", json::array({{{"type", "Camera"}, {"orthographicSize", "big"}},
                                                                 {{"type", 7}, {"sprite", "Sprites/Odd"}},
                                                                 {{"type", "AutoSizeCamera"}, {"minSize", json::array()}}})}},
                                    {{"name", "Props"}, {"components", json::array({Drawn("Sprites/Scene/Own")})}}})}});
    engine::AssetDatabase assets(root);
    Names sprites;
    EXPECT_NO_THROW(sprites = game::BattlePictures::WorldSprites(assets, {}));
    EXPECT_EQ(sprites, (Names{"Sprites/Scene/Own"}));
    float ppu = 0.0f;
    EXPECT_NO_THROW(ppu = game::BattlePictures::PixelsPerUnit(assets, {540, 960}));
    EXPECT_FLOAT_EQ(ppu, 960.0f / (2.0f * game::AutoSizeCamera::SizeFor(5.0f, {540, 960})));
}

class BackdropPickTest : public zxtest::EnemiesFixture {};

// The real backdrops: what NextPick names is what the controller then builds, and reading it
// draws nothing from the game's random source.
TEST_F(BackdropPickTest, TheNextPickIsTheBackdropTheBattleBuilds) {
    const Names backdrops = game::BattlePictures::Backdrops(assets);
    ASSERT_GE(backdrops.size(), 3u);
    std::set<std::string> built;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        game::GameHelper::SeedRandom(seed);
        const std::mt19937_64 before = game::GameHelper::Random();
        const std::string next = game::BackgroundInGameController::NextPick(backdrops);
        EXPECT_TRUE(game::GameHelper::Random() == before);
        engine::SceneObject& holder = world.CreateObject("Backdrops");
        auto& controller = holder.AddComponent<game::BackgroundInGameController>();
        controller.allBg = backdrops;
        controller.LoadBackground();
        ASSERT_NE(controller.Current(), nullptr);
        const std::string name = controller.Current()->gameObject().name();
        EXPECT_EQ(next.substr(next.rfind('/') + 1), name);
        built.insert(name);
        world.Destroy(holder);
        app.RunFrame();
    }
    EXPECT_GE(built.size(), 2u);
    EXPECT_TRUE(game::BackgroundInGameController::NextPick({}).empty());
}

}  // namespace
