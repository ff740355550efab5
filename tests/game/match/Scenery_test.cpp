// The battle's scenery: parallax tile layers that keep the view covered while they scroll at their
// speeds, decor ships that fly a path, rest and fly again, scrolling textures, decor that turns
// edge on, the animation mixing tool, and the validator's refusal of a background that lacks
// what it draws.
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/fx/components/SkeletonAnimator.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/data/validate/AssetValidator.h"
#include "game/data/validate/BackgroundTemplatesValidator.h"
#include "game/enemies/paths/PathManager.h"
#include "game/match/scenery/BackgroundLayers.h"
#include "game/enemies/bodies/Decor.h"
#include "game/match/scenery/MixAnim.h"
#include "game/match/scenery/ScrollingTextures.h"

#include "game/enemies/EnemiesFixture.h"
#include "support/TestInput.h"

#include <SDL2/SDL_scancode.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>

namespace {

using game::BackgroundMoveLoop;
using game::BackgroundMoveLoopExtend;
using json = nlohmann::json;

// The layered part of a background template.
json& LayersOf(json& bg) {
    // Returns a reference into the given tree, so what a caller changes through it changes that
    // background.
    for (json& child : bg["children"])
        if (child["name"] == "Layers") return child;
    // A template without such a child is taken as the layered part itself.
    return bg;
}

// Adds a main camera with a known view to the enemies' fixture, since the tests below measure
// coverage and movement in world units against that view.
class SceneryTest : public zxtest::EnemiesFixture {
protected:
    void SetUp() override {
        EnemiesFixture::SetUp();
        // A 540 x 960 battle view: 5 units either side, 8.89 up and down.
        engine::SceneObject& cam = world.CreateObject("MainCamera");
        cam.SetTag(engine::Camera::kMainTag);
        auto& camera = cam.AddComponent<engine::Camera>();
        camera.SetViewportSize({540, 960});
        camera.SetOrthographicSize(5.0f * 960.0f / 540.0f);
    }

    // Makes a sprite in memory from a size in world units, counting 100 pixels to the unit:
    // Art(5.4, 6) has a source of 540 x 600 pixels.
    static std::shared_ptr<const engine::Sprite> Art(float w, float h) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->source = {0.0f, 0.0f, w * 100.0f, h * 100.0f};
        return sprite;
    }
};

// Runs one layer in each of the four directions for twelve seconds. Each frame must show tiles
// without gaps across the whole view; the speed is measured on the first frame, during the rush,
// and again at the end.
TEST_F(SceneryTest, TileLayersCoverTheViewWithoutSeamsAndMoveAtTheirSpeeds) {
    struct Case {
        const char* name;
        BackgroundMoveLoop::Type type;
        bool flip;
        engine::Vec3 start;
        engine::Vec2 size;  // world units, before the scale of 2
    };
    // Each first tile is placed to cover the view's trailing edge; followers must fill the rest.
    const std::vector<Case> cases = {
        {"down", BackgroundMoveLoop::Type::Vertical, false, {0.0f, -3.5f, 0.0f}, {5.4f, 6.0f}},
        {"up", BackgroundMoveLoop::Type::Vertical, true, {0.0f, 3.5f, 0.0f}, {5.4f, 6.0f}},
        {"right", BackgroundMoveLoop::Type::Horizontal, false, {0.0f, 0.0f, 0.0f}, {6.0f, 10.0f}},
        {"left", BackgroundMoveLoop::Type::Horizontal, true, {0.0f, 0.0f, 0.0f}, {6.0f, 10.0f}},
    };
    const float speed = 2.0f;
    const float rush = 3.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& parent = world.CreateObject(std::string("Layer_") + c.name);
        // The tile gets a parent of its own because the followers appear as its siblings: the
        // parent's children are then exactly this layer's tiles.
        engine::SceneObject& tile = world.CreateObject("Tile", &parent);
        tile.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        tile.transform().SetPosition(c.start);
        tile.AddComponent<engine::SpriteRenderer>().SetSprite(Art(c.size.x, c.size.y));
        auto& loop = tile.AddComponent<BackgroundMoveLoopExtend>();
        loop.type = c.type;
        loop.flip = c.flip;
        loop.SetSpeed(speed, rush);
        const bool vertical = c.type == BackgroundMoveLoop::Type::Vertical;
        // The distance between neighbours is the tile's length along its axis after the scale: 6 x
        // 2 = 12 units in all four cases.
        const float step = vertical ? c.size.y * 2.0f : c.size.x * 2.0f;
        const float half = vertical ? 5.0f * 960.0f / 540.0f : 5.0f;
        // The direction the tiles travel along their axis: down and right, reversed by flip.
        const float along = (vertical ? -1.0f : 1.0f) * (c.flip ? -1.0f : 1.0f);

        // Gives the tiles' positions along the axis in ascending order, since the order of the
        // children need not be their order on screen.
        auto tiles = [&] {
            std::vector<float> at;
            for (std::size_t i = 0; i < parent.transform().childCount(); ++i) {
                const engine::Vec3 p = parent.transform().GetChild(i).position();
                at.push_back(vertical ? p.y : p.x);
            }
            std::sort(at.begin(), at.end());
            return at;
        };
        auto axis = [&](const engine::Transform& t) { return vertical ? t.position().y : t.position().x; };
        float first = -1.0f;
        // Taken before any frame runs, so the first frame's movement can be measured from it.
        const float lead = axis(tile.transform());
        // The highest count over the run. A view 17.8 high can touch at most three tiles of 12, so
        // a larger count would mean that tiles are left behind.
        std::size_t most = 0;
        // At 60 frames a second this is twelve seconds. At a speed of 2 the layer moves at least
        // 24 units, two whole tiles, so tiles must both leave the view and be added during the
        // run.
        for (int frame = 1; frame <= 60 * 12; ++frame) {
            app.RunFrame();
            std::vector<float> at = tiles();
            ASSERT_FALSE(at.empty());
            most = std::max(most, at.size());
            // Neighbours abut exactly and the column spans the whole view.
            for (std::size_t i = 1; i < at.size(); ++i) ASSERT_NEAR(at[i] - at[i - 1], step, 1e-3f) << "frame " << frame;
            // The outer edges are half a tile beyond the outermost centres, and must reach both
            // ends of the view.
            ASSERT_LE(at.front() - step / 2.0f, -half + 1e-3f) << "frame " << frame;
            ASSERT_GE(at.back() + step / 2.0f, half - 1e-3f) << "frame " << frame;
            // One frame's movement times 60 is the speed per second; multiplying by the direction
            // makes it positive for all four cases.
            if (frame == 1) first = (axis(tile.transform()) - lead) * along * 60.0f;
        }
        // The first frame runs at the rush factor; after three seconds the layer keeps its speed.
        EXPECT_NEAR(first, speed * rush, 0.1f);
        // The first tile may have left the view and been destroyed by now, so a living one is
        // looked up. The Ref lets the check after the next frame tell whether this tile went too.
        engine::Ref<engine::Transform> live(parent.transform().GetChild(0));
        const float before = axis(*live.Get());
        app.RunFrame();
        ASSERT_NE(live.Get(), nullptr);
        EXPECT_NEAR((axis(*live.Get()) - before) * along * 60.0f, speed, 1e-3f);
        // Tiles that left the view are gone: no more than the view needs are ever alive.
        EXPECT_LE(most, 3u);
        // The layer is removed and a frame run before the next case, so the cases do not pile up
        // in the world.
        world.Destroy(parent);
        app.RunFrame();
    }
}

// The clock here is two seconds of flight plus two of rest, four in all. The checks fall at about
// 2.2 seconds (landed), 3.7 (still resting) and 4.3 (some 0.3 seconds into the next flight).
TEST_F(SceneryTest, ADecorShipFliesAPathRestsTwoSecondsAndFliesAnother) {
    world.CreateObject("PathManager").AddComponent<game::PathManager>();
    // One straight path from the top to the bottom, 10 units long, and its mirror.
    game::PathManager::Instance()->Paths = {
        {{{-2.0f, 5.0f, 0.0f}, {-2.0f, -5.0f, 0.0f}}, {{2.0f, 5.0f, 0.0f}, {2.0f, -5.0f, 0.0f}}}};
    // The ship is authored at a height of 30, far from both paths, so finding it near 5 after one
    // frame shows that it was put at the start of a path.
    const json tree = {
        {"name", "Layers"},
        {"components", {{{"type", "BackgroundIngame1"}, {"_objs", {"Ship"}}, {"_objSpeed", {5.0}}, {"_pathId", {0}}}}},
        {"children",
         {{{"name", "Ship"},
           {"position", {0, 30, 5}},
           {"components", {{{"type", "BackgroundObject"}, {"_moveType", 1}, {"_isChild", true}}}}}}}};
    engine::SceneObject* made = world.templates().InstantiateJson(tree, nullptr);
    ASSERT_NE(made, nullptr);
    const engine::Transform& ship = *made->transform().Find("Ship");

    app.RunFrame();
    // Either of the two paths may be picked, so only the distance from the middle is certain.
    EXPECT_NEAR(std::abs(ship.position().x), 2.0f, 1e-3f);
    // One frame at 5 units a second covers about 0.08 units, so the ship is still close to the
    // top.
    EXPECT_GT(ship.position().y, 4.5f);
    EXPECT_FLOAT_EQ(ship.position().z, 5.0f);  // decor keeps its depth
    // Two seconds to fly 10 units at 5; it then rests at the end of the path for two more.
    RunSeconds(2.2);
    EXPECT_NEAR(ship.position().y, -5.0f, 1e-3f);
    RunSeconds(1.5);
    EXPECT_NEAR(ship.position().y, -5.0f, 1e-3f);
    RunSeconds(0.6);
    EXPECT_GT(ship.position().y, 2.0f);  // back at the top, flying again
    // And so on, for ever: a new flight every four seconds.
    int flights = 0;
    float last = ship.position().y;
    for (int frame = 0; frame < 60 * 16; ++frame) {
        app.RunFrame();
        // Within a flight the height only falls, so a rise of more than 5 in one frame is the jump
        // from the end of a path back to the start of one. Sixteen seconds at four seconds a
        // flight give four of them.
        if (ship.position().y > last + 5.0f) ++flights;
        last = ship.position().y;
    }
    EXPECT_EQ(flights, 4);
}

// The meteor is checked at about 5.2, 6.2 and 10.4 seconds: streaking, hidden again, and streaking
// once more. A streak covers 10 units at 10 a second and so lasts one second, which is why the
// second check finds it over.
TEST_F(SceneryTest, TheMeteorHidesAtSetUpAndStreaksAcrossNowAndThen) {
    world.CreateObject("PathManager").AddComponent<game::PathManager>();
    game::PathManager::Instance()->Paths = {
        {{{-2.0f, 5.0f, 0.0f}, {-2.0f, -5.0f, 0.0f}}, {{2.0f, 5.0f, 0.0f}, {2.0f, -5.0f, 0.0f}}}};
    // Both objects start at a height of 30, away from the paths, so one still at 30 has not flown.
    auto decor = [](const char* name) {
        return json{{"name", name},
                    {"position", {0, 30, 5}},
                    {"components", {{{"type", "BackgroundObject"}, {"_moveType", 1}, {"_isChild", true}}}}};
    };
    const json tree = {{"name", "Layers"},
                       {"components",
                        {{{"type", "BackgroundIngame3"}, {"_objs", {"Ship", "Meteor"}}, {"_objSpeed", {5.0, 10.0}}, {"_pathId", {0}}}}},
                       {"children", {decor("Ship"), decor("Meteor")}}};
    engine::SceneObject* made = world.templates().InstantiateJson(tree, nullptr);
    ASSERT_NE(made, nullptr);
    auto& bg = *made->GetComponent<game::BackgroundIngame3>();
    app.RunFrame();
    ASSERT_NE(bg.Meteor(), nullptr);
    const engine::SceneObject& meteor = bg.Meteor()->gameObject();
    EXPECT_EQ(meteor.name(), "Meteor");  // the last path object
    EXPECT_FALSE(meteor.activeSelf());
    EXPECT_NEAR(made->transform().Find("Ship")->position().y, 30.0f, 1e-3f);  // path decor of this kind flies no path
    RunSeconds(5.2);
    ASSERT_TRUE(meteor.activeSelf());
    const float shifted = meteor.transform().position().y;
    // The whole path is moved up or down by at most three units: 10 units at 10 a second.
    EXPECT_LE(shifted, 5.0f + 3.0f);
    EXPECT_GE(shifted, -5.0f - 3.0f);
    // A whole streak's length, so it has ended wherever in it the check above fell.
    RunSeconds(1.0);
    EXPECT_FALSE(meteor.activeSelf());
    RunSeconds(4.2);
    EXPECT_TRUE(meteor.activeSelf());  // and streaks again after the next wait
}

// Each case breaks one thing in a copy of an authored background and expects a single error that
// names it. The untouched background goes first, to show that the errors come from the breaks.
TEST_F(SceneryTest, TheValidatorRefusesABackgroundThatLacksWhatItDraws) {
    const json* authored = assets.LoadJson("Prefabs/Backgrounds/Background_01");
    ASSERT_NE(authored, nullptr);
    // An empty text in the last field marks a background that must pass. Break is a plain function
    // pointer, so the lambdas in the table cannot capture anything.
    struct Case {
        const char* name;
        void (*Break)(json&);
        const char* says;
    };
    // The heights in the messages come from the tallest view considered: 10 units wide at 9:20 is
    // 10 x 20 / 9 = 22.2 units high.
    const std::vector<Case> cases = {
        {"as authored", [](json&) {}, ""},
        {"a tile gone",
         [](json& bg) {
             json& children = bg["children"];
             // The tile is removed by name, so the case does not depend on its place among the
             // children, while the layer list still names it.
             children.erase(std::remove_if(children.begin(), children.end(), [](const json& c) { return c["name"] == "Tile2"; }),
                            children.end());
         },
         "layer 1 'Tile2' is no child drawing a sprite"},
        {"one tile", [](json& bg) { bg["components"][0]["layers"] = {"Tile1"}; }, "BackGround has 1 layers, not 2"},
        {"a missing sprite", [](json& bg) { bg["children"][0]["components"][0]["sprite"] = "Sprites/Backgrounds/None"; },
         "which is no sprite with a size"},
        {"a short tile", [](json& bg) { bg["children"][0]["components"][0]["sprite"] = "Sprites/Backgrounds/Planet_01"; },
         "under the 22.2 of a 9:20 view"},
        {"a layer without speed", [](json& bg) { LayersOf(bg)["components"][0]["_layerInfors"] = json::array(); },
         "has 1 layers and 0 layer infos"},
        {"a narrow layer", [](json& bg) { LayersOf(bg)["children"][0]["scale"] = {1, 1, 1}; }, "units wide, under the view's 10"},
        {"a path that is not there", [](json& bg) { LayersOf(bg)["components"][0]["_pathId"] = {99}; },
         "_pathId 99 is no path of Data/PathsData"},
        {"a scroll layer short of the view",
         [](json& bg) {
             // The size in the message, 7.2 x 16.0, is the drawn size with the scale of 2
             // included, and it falls short both ways.
             bg["children"].push_back({{"name", "Dust"},
                                       {"scale", {2, 2, 1}},
                                       {"components",
                                        {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Backgrounds/Dust_01"}},
                                         {{"type", "BackgroundScroll"}}}}});
         },
         "scroll layer 'Dust' is 7.2 x 16.0 units, under the 10 x 22.2 of a 9:20 view"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The authored tree is shared and constant. A fresh copy for each case keeps one break
        // from carrying over into the next.
        json broken = *authored;
        c.Break(broken);
        // A new report for each case, or the count of one error below would include those of
        // earlier cases.
        game::AssetValidator report(assets);
        const bool ok = game::BackgroundTemplatesValidator(assets, report).ValidateBackground("Test", broken);
        if (*c.says == '\0') {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(report.Errors().empty()) << (report.Errors().empty() ? "" : report.Errors().front());
            continue;
        }
        EXPECT_FALSE(ok);
        // Exactly one error: a break must not set off other checks as well, which would bury the
        // real cause.
        ASSERT_EQ(report.Errors().size(), 1u);
        EXPECT_NE(report.Errors().front().find(c.says), std::string::npos) << report.Errors().front();
    }
}

// Follows the texture offset of three renderers: the scroller's own, one named by its field, and a
// UI image. The offset grows by speed times game speed each second.
TEST_F(SceneryTest, ScrollingTexturesStartAtZeroWhenEnabledAndRunDownAtTheirSpeeds) {
    engine::SceneObject& dust = world.CreateObject("Dust");
    auto& sprite = dust.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(Art(5.4f, 6.0f));
    // An offset set by hand before the scroller is added, so the zero read afterwards can only
    // come from the scroller being enabled.
    sprite.SetTextureOffset({0.4f, 0.7f});
    auto& scroll = dust.AddComponent<game::BackgroundScroll>();
    EXPECT_EQ(sprite.textureOffset(), (engine::Vec2{0.0f, 0.0f}));  // enabling starts it from zero
    scroll._speed = 0.3f;
    scroll._gameSpeed = 2.0f;
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(sprite.textureOffset().x, 0.0f);
    EXPECT_NEAR(sprite.textureOffset().y, 2.0f * 0.3f, 1e-4f);
    // Switching the object off and on enables the scroller again, which must start the offset from
    // zero a second time.
    dust.SetActive(false);
    dust.SetActive(true);
    EXPECT_EQ(sprite.textureOffset(), (engine::Vec2{0.0f, 0.0f}));
    // A renderer elsewhere, named by the field, is the one that scrolls.
    engine::SceneObject& other = world.CreateObject("Other");
    auto& far = other.AddComponent<engine::SpriteRenderer>();
    scroll._render = engine::Ref<engine::SpriteRenderer>(far);
    RunSeconds(0.5);
    // Half a second at 0.3 x 2 = 0.6 a second.
    EXPECT_NEAR(far.textureOffset().y, 0.3f, 1e-4f);

    // A UI backdrop runs at three times its speed.
    engine::SceneObject& page = world.CreateObject("Page");
    auto& image = page.AddComponent<engine::Image>();
    auto& backdrop = page.AddComponent<game::AutoMoveBackGround>();
    RunSeconds(2.0);
    // With the component's speed left as it comes, 0.03, two seconds at three times that give
    // 0.18.
    EXPECT_NEAR(image.textureOffset().y, 0.03f * 2.0f * 3.0f, 1e-4f);
    // A property that does not exist is said once and scrolls nothing.
    engine::LogCapture log;
    // The capture is already in place when the names change, so it catches the first complaint of
    // each component.
    backdrop.mainTex = "_DetailTex";
    scroll._mainTex = "_Stars";
    const engine::Vec2 before = image.textureOffset(), farBefore = far.textureOffset();
    RunSeconds(0.5);
    EXPECT_EQ(image.textureOffset(), before);
    EXPECT_EQ(far.textureOffset(), farBefore);
    // Half a second is some thirty frames for two components, yet there are only two lines: each
    // complains once and not on every frame.
    ASSERT_EQ(log.Lines().size(), 2u);
    // The two lines are joined because the order in which the components run does not matter here.
    const std::string said = log.Lines()[0] + "\n" + log.Lines()[1];
    EXPECT_NE(said.find("Page: names no texture property '_DetailTex'"), std::string::npos) << said;
    EXPECT_NE(said.find("Dust: names no texture property '_Stars'"), std::string::npos) << said;
}

// Compares the two forms of AssignVariable: the one that takes a sprite holds its rush, while the
// one without eases the game speed down to 1.
TEST_F(SceneryTest, AScrollAssignedARushSettlesToItsSpeedInOneAndAHalfSeconds) {
    engine::SceneObject& dust = world.CreateObject("Dust");
    auto& sprite = dust.AddComponent<engine::SpriteRenderer>();
    auto& scroll = dust.AddComponent<game::BackgroundScroll>();
    scroll.AssignVariable("Sprites/Backgrounds/Dust_01", 0.5f, 3.0f);
    EXPECT_EQ(sprite.sprite(), "Sprites/Backgrounds/Dust_01");
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(scroll.GameSpeed(), 3.0f);  // this one does not settle
    // One second at 0.5 x 3, with the rush held throughout.
    EXPECT_NEAR(sprite.textureOffset().y, 1.5f, 1e-3f);

    scroll.AssignVariable(0.5f, 3.0f);
    app.RunFrame();
    // One frame into the easing the speed has hardly moved from 3.
    EXPECT_NEAR(scroll.GameSpeed(), 3.0f, 0.1f);
    RunSeconds(0.75);
    EXPECT_GT(scroll.GameSpeed(), 1.0f);
    // An even slowdown from 3 to 1 would stand at 2 halfway through, so a value below 2 shows that
    // most of the drop comes early.
    EXPECT_LT(scroll.GameSpeed(), 2.0f);  // eased: most of the way after half the time
    RunSeconds(0.75);
    // The single frame and the two waits add up to just over the 1.5 seconds, so the easing is
    // over and the speed is exactly 1.
    EXPECT_FLOAT_EQ(scroll.GameSpeed(), 1.0f);
    const float settled = sprite.textureOffset().y;
    RunSeconds(1.0);
    // At a game speed of 1 the offset grows by the plain speed, 0.5 in a second.
    EXPECT_NEAR(sprite.textureOffset().y - settled, 0.5f, 1e-3f);
}

// The decor turns about the vertical axis, which in a flat view shows as its width shrinking and
// growing again.
TEST_F(SceneryTest, ARotatingDecorTurnsEdgeOnAtAHundredDegreesASecond) {
    engine::SceneObject& satellite = world.CreateObject("Satellite");
    satellite.transform().SetRotation(30.0f);
    auto& sprite = satellite.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(Art(2.0f, 1.0f));
    auto& turn = satellite.AddComponent<game::Rotate>();
    app.RunFrame();
    EXPECT_NEAR(turn.angle.y, 100.0f / 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(turn.angle.z, 30.0f);  // its own rotation stays
    // Both the rotation and the component's own angle go back to zero, so the times below count
    // from a decor facing the view.
    satellite.transform().SetRotation(0.0f);
    turn.angle = {0.0f, 0.0f, 0.0f};
    // The drawn width is the sprite's width times |cos| of the turn; the height stays.
    float seconds = 0.0f;
    // These are total times, and each pass runs only the difference from the one before. At 0.3
    // seconds the turn is 30 degrees and the width 2 x 0.866 = 1.73; at 0.9 it is 90 degrees, edge
    // on, with no width; at 2.4 it is 240 degrees and the width is 1.
    for (const float at : {0.3f, 0.6f, 0.9f, 1.5f, 2.4f}) {
        RunSeconds(at - seconds);
        seconds = at;
        const float degrees = 100.0f * at;
        EXPECT_NEAR(satellite.transform().eulerAngles().y, std::fmod(degrees, 360.0f), 0.01f) << at;
        const engine::Rect box = sprite.bounds();
        EXPECT_NEAR(box.width, 2.0f * std::fabs(std::cos(degrees * std::numbers::pi_v<float> / 180.0f)), 1e-3f) << at;
        EXPECT_NEAR(box.height, 1.0f, 1e-4f) << at;
    }
}

// Each key works on a track of its own, so the idle on track 0 goes on under whatever the others
// play: A plays the hit once on track 2, S loops the attack on track 3, and D empties both.
TEST_F(SceneryTest, TheMixingToolPlaysEachKeysAnimationOnItsTrack) {
    engine::EffectLibrary::Install(world, assets);
    engine::Input input;
    // The input is registered before the template is built and the first frame runs, so it is
    // there when the tool first looks for keys.
    world.services().Set<engine::Input>(input);
    const json tree = {{"name", "Boss"},
                       {"components",
                        {{{"type", "SkeletonAnimation"}, {"skeleton", "Skeletons/Boss1"}},
                         {{"type", "MixAnim"}, {"anim", ""}, {"animStart", "idle"}, {"animEnd", "hit"}, {"animAttack", "attack"}}}}};
    engine::SceneObject* boss = world.templates().InstantiateJson(tree, nullptr);
    ASSERT_NE(boss, nullptr);
    engine::AnimationState& state = boss->GetComponent<engine::SkeletonAnimator>()->state();
    auto press = [&](SDL_Scancode key) { zxtest::PressKey(app, input, key); };
    // Describes a track as its animation's name and whether it loops, or a dash when nothing plays
    // on it, so one comparison covers all three.
    auto playing = [&](int track) {
        const auto entry = state.Current(track);
        return entry ? entry->AnimationName() + (entry->Loop() ? " looping" : " once") : std::string("-");
    };
    app.RunFrame();
    EXPECT_EQ(playing(0), "idle looping");
    press(SDL_SCANCODE_A);
    EXPECT_EQ(playing(2), "hit once");
    press(SDL_SCANCODE_S);
    EXPECT_EQ(playing(3), "attack looping");
    EXPECT_EQ(playing(0), "idle looping");
    press(SDL_SCANCODE_D);
    EXPECT_EQ(playing(0), "idle looping");
    EXPECT_EQ(playing(2), "-");
    EXPECT_EQ(playing(3), "-");
    // The input is a local of this test while the world belongs to the fixture and outlives it, so
    // the service is removed before the input goes out of scope.
    world.services().Remove<engine::Input>();
}

// With a swing of 0.1 and a period of 0.8, the factor is 1 at the start, highest a quarter of the
// way in at 0.2 and lowest at three quarters, 0.6.
TEST_F(SceneryTest, PickupsBreatheAroundTheirScaleAndComeBackToIt) {
    EXPECT_FLOAT_EQ(game::PulseScale::Factor(0.1f, 0.8f, 0.0f), 1.0f);
    EXPECT_NEAR(game::PulseScale::Factor(0.1f, 0.8f, 0.2f), 1.1f, 1e-5f);
    EXPECT_NEAR(game::PulseScale::Factor(0.1f, 0.8f, 0.6f), 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(game::PulseScale::Factor(0.1f, 0.0f, 0.3f), 1.0f);  // no period: no pulse
    engine::SceneObject& art = world.CreateObject("Art");
    // A scale other than 1 shows that the pulse multiplies the object's own scale, and that this
    // scale is what comes back.
    art.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    art.AddComponent<game::PulseScale>();
    RunSeconds(0.3);
    // At 0.3 seconds the pulse is between its peak and its middle, so the scale must differ from
    // 0.5.
    EXPECT_NE(art.transform().localScale().x, 0.5f);
    art.SetActive(false);  // a recycled pickup goes back to its own scale
    EXPECT_FLOAT_EQ(art.transform().localScale().x, 0.5f);
}

}  // namespace
