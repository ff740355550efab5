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

// Builds object trees from JSON held in memory and checks the resulting objects, the logged
// problems and how often the loader was asked. The fixtures register component types under the
// names that templates use and install a loader that reads from a map, so a test only adds entries
// and instantiates them. The first half covers tree structure, bad input, preloading and scenes.
// The second, on a fixture extending the first, covers declared fields, references by path and
// overrides. Registration has to come before instantiating, since an unregistered type name is
// logged and skipped.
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
    // The transparent comparator lets the loader search with a string_view without building a
    // string. Map nodes do not move when entries are added, so pointers already handed out by the
    // loader stay valid.
    std::map<std::string, json, std::less<>> files;
    // Counts every request to the loader, including those for a path that is not there; the tests
    // use it to prove that a parsed template is not read twice.
    int loads = 0;

    void SetUp() override {
        world.components().Register<Sprite>("SpriteRenderer");
        world.components().Register<Plain>("Plain");
        world.templates().SetLoader([this](std::string_view path) -> const json* {
            ++loads;
            auto it = files.find(path);
            return it == files.end() ? nullptr : &it->second;
        });
        // No type is registered as Laser, so the build has one component to skip between two good
        // ones. FrontShield comes from another template, and the name written beside the template
        // key replaces the "Shield" given there.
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
    // Gun is inactive, so its component exists with its fields set but has not had Awake.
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
    // The position passed in is a world position: the parent sits at (1, 2), turned by 90 degrees
    // and doubled in size, yet the copy reads back (5, 5) exactly.
    EXPECT_EQ(second->transform().position(), Vec3(5, 5, 0));
    EXPECT_EQ(loads, loadsBefore);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(TemplatesFixture, BadFieldsAndMissingTemplatesAreReported) {
    // Each key is wrong in its own way, and the build must go on past all of them: a wrong type, a
    // value out of range, too few numbers, an object in place of an array, a missing child
    // template and a child that is no object.
    files["Prefabs/Broken"] = json::parse(R"({"name": 7, "layer": 40, "position": [1], "components": {},
        "children": [{"template": "Prefabs/Nowhere"}, 3]})");
    files["Prefabs/Loop"] = json::parse(R"({"children": [{"template": "Prefabs/Loop"}]})");
    LogCapture capture;
    SceneObject* broken = world.templates().Instantiate("Prefabs/Broken");
    ASSERT_NE(broken, nullptr);
    // A rejected name leaves the default, while a layer out of range is clamped: 40 becomes 31.
    EXPECT_EQ(broken->name(), "Object");
    EXPECT_EQ(broken->layer(), 31);
    EXPECT_TRUE(capture.Contains("Prefabs/Broken: 'name' must be a string"));
    EXPECT_TRUE(capture.Contains("Prefabs/Broken: 'layer' is 40, outside 0..31"));
    EXPECT_TRUE(capture.Contains("Prefabs/Broken: 'position' must be an array of 2 or 3 numbers"));
    EXPECT_TRUE(capture.Contains("Prefabs/Broken: 'components' must be an array"));
    EXPECT_TRUE(capture.Contains("Prefabs/Nowhere: no such template"));
    EXPECT_TRUE(capture.Contains("Prefabs/Broken: children[1] must be a JSON object"));
    EXPECT_EQ(world.templates().Instantiate("Prefabs/Missing"), nullptr);
    // A template that names itself is cut off at the nesting limit; the levels built up to there
    // are kept and returned.
    EXPECT_NE(world.templates().Instantiate("Prefabs/Loop"), nullptr);
    EXPECT_TRUE(capture.Contains("nest deeper than"));
}

// A generated template names its generator; that key is passed over, a misspelt key is not.
TEST_F(TemplatesFixture, TheGeneratorsNameIsPassedOverAndAnUnknownKeyIsReported) {
    files["Prefabs/Stamped"] = json::parse(R"({"generator": "tools/x/generate_x.py", "name": "Stamped"})");
    files["Prefabs/Misspelt"] = json::parse(R"({"generater": "tools/x/generate_x.py", "name": "Misspelt"})");
    LogCapture capture;
    const int before = world.templates().errorCount();
    SceneObject* stamped = world.templates().Instantiate("Prefabs/Stamped");
    ASSERT_NE(stamped, nullptr);
    EXPECT_EQ(stamped->name(), "Stamped");
    EXPECT_EQ(world.templates().errorCount(), before);
    ASSERT_NE(world.templates().Instantiate("Prefabs/Misspelt"), nullptr);
    EXPECT_EQ(world.templates().errorCount(), before + 1);
    EXPECT_TRUE(capture.Contains("'generater' is not a key of a template object"));
}

// A scene about to load parses its templates and every one they name, once each, logging their
// problems then; building it afterwards reads no file and logs nothing new.
TEST_F(TemplatesFixture, PreloadTreeParsesEveryNamedTemplateOnceAhead) {
    // Enemy is named twice but must be loaded once, and Loop is named by a child further down, so
    // preloading has to search whole trees and not just the top objects.
    files["Scenes/Battle"] = json::parse(R"({"objects": [{"template": "Prefabs/Enemy"}, {"template": "Prefabs/Enemy"},
                                                         {"name": "Deck", "children": [{"template": "Prefabs/Loop"}]}]})");
    // Preloading ends here although Loop names itself, because a path already parsed is not
    // followed again.
    files["Prefabs/Loop"] = json::parse(R"({"name": "Loop", "children": [{"template": "Prefabs/Loop"}]})");
    LogCapture capture;
    EXPECT_EQ(world.templates().PreloadTree("Scenes/Battle"), 4);  // the scene, Enemy, Shield, Loop
    EXPECT_EQ(loads, 4);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("Prefabs/Enemy: components[1]: unknown component type 'Laser'"));
    const int errors = world.templates().errorCount();
    // Two enemies and Deck. Shield and Loop are nested below these, so they are not among the
    // roots.
    ASSERT_EQ(world.templates().InstantiateScene("Scenes/Battle").size(), 3u);
    EXPECT_EQ(loads, 4);
    EXPECT_TRUE(capture.Contains("nest deeper than"));  // the loop is still the build's to report
    EXPECT_EQ(world.templates().errorCount(), errors + 1);
    EXPECT_EQ(world.templates().PreloadTree("Prefabs/Missing"), 0);
    EXPECT_TRUE(capture.Contains("Prefabs/Missing: no such template"));
}

TEST_F(TemplatesFixture, SceneTemplatesBuildTheirRoots) {
    const auto roots = world.templates().InstantiateScene("Scenes/Home");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Camera");
    // This entry gives no name of its own, so the one in the template stands.
    EXPECT_EQ(roots[1]->name(), "Shield");
    EXPECT_EQ(world.rootCount(), 2u);
    LogCapture capture;
    // A template holding a list of objects has no single root to return, so Instantiate refuses it
    // with an error and null.
    EXPECT_EQ(world.templates().Instantiate("Scenes/Home"), nullptr);
    EXPECT_TRUE(capture.Contains("use InstantiateScene"));
}

}  // namespace

// ---- declared fields, references and overrides ----

namespace {

struct Gun : Component {
    int power = 1;
    ZX_COMPONENT_FIELDS(Component, power)
};
struct Label : Component {
    std::string text;
    ZX_COMPONENT_FIELDS(Component, text)
};
struct Boss : Component {
    int hp = 10;
    Ref<Gun> mainGun;
    std::vector<Ref<Gun>> guns;
    Ref<SceneObject> wing;
    Ref<Gun> ownSecond;
    ZX_COMPONENT_FIELDS(Component, hp, mainGun, guns, wing, ownSecond)

    std::vector<int> powersAtAwake;
    // Notes the powers as they are at this moment, with -1 for an empty reference. Looking only
    // after the build could not tell whether the references were filled before Awake or later.
    void Awake() override {
        for (const Ref<Gun>& gun : guns) powersAtAwake.push_back(gun ? gun->power : -1);
    }
};

struct SchemaFixture : TemplatesFixture {
    void SetUp() override {
        // Must be called explicitly, since this override hides it: the base installs the loader,
        // without which no template would be found.
        TemplatesFixture::SetUp();
        world.components().Register<Gun>("Gun");
        world.components().Register<Label>("Label");
        world.components().Register<Boss>("Boss");
    }
    // Gives -1 both when the path finds nothing and when the object there has no Gun, so a wrong
    // path shows up as a failed comparison and not as a null dereference.
    static int PowerOf(SceneObject& root, std::string_view path) {
        Transform* t = root.transform().Find(path);
        return t != nullptr && t->gameObject().GetComponent<Gun>() ? t->gameObject().GetComponent<Gun>()->power : -1;
    }
    static std::string TextOf(SceneObject& root, std::string_view path) {
        Transform* t = root.transform().Find(path);
        return t != nullptr && t->gameObject().GetComponent<Label>() ? t->gameObject().GetComponent<Label>()->text : "?";
    }
};

TEST_F(SchemaFixture, ReferencesAndTheirListsAreResolvedBeforeAwake) {
    // The selectors cover each way to point at a Gun: "[0]" and "[1]" pick among those on the Boss
    // object itself, "Left" goes down to a child and "../Escort" up and across to a sibling.
    // Escort is listed after Boss, so references can only be resolved once the whole tree exists.
    // In list order the powers are 1, 2, 7 and 9.
    files["Prefabs/Fleet"] = json::parse(R"({"name": "Fleet", "children": [
        {"name": "Boss", "components": [
            {"type": "Gun", "power": 1}, {"type": "Gun", "power": 2},
            {"type": "Boss", "guns": ["[0]", "[1]", "Left", "../Escort"], "mainGun": "Left", "wing": "./Left",
             "ownSecond": "[1]"}],
         "children": [{"name": "Left", "components": [{"type": "Gun", "power": 7}]}]},
        {"name": "Escort", "components": [{"type": "Gun", "power": 9}]}]})");
    LogCapture capture;
    SceneObject* fleet = world.templates().Instantiate("Prefabs/Fleet");
    ASSERT_NE(fleet, nullptr);
    Boss* boss = fleet->transform().Find("Boss")->gameObject().GetComponent<Boss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->powersAtAwake, (std::vector<int>{1, 2, 7, 9}));
    EXPECT_EQ(boss->mainGun->power, 7);
    EXPECT_EQ(boss->wing->name(), "Left");
    EXPECT_EQ(boss->ownSecond->power, 2);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(world.templates().errorCount(), 0);
}

struct SchemaError {
    const char* component;  // JSON of the second component on "Case" (the first is a Gun)
    // Text that the single logged line must contain.
    const char* fragment;
};

TEST_F(SchemaFixture, FieldErrorsNameTemplateObjectAndField) {
    // The first three cases are bad plain values, the next four single references that cannot be
    // parsed or followed, and the last two faults in a list of references. In a list the message
    // carries the index of the entry, as in guns[1].
    const SchemaError cases[] = {
        {R"({"type": "Gun", "powr": 3})", "Prefabs/Case: Case Gun field 'powr' is not a field of this component"},
        {R"({"type": "Gun", "power": "x"})", "Prefabs/Case: Case Gun field 'power' should be an integer"},
        {R"({"type": "Boss", "hp": 2.5})", "Case Boss field 'hp' should be a whole number"},
        {R"({"type": "Boss", "mainGun": "Nowhere"})", "Case Boss field 'mainGun' finds no object 'Nowhere'"},
        {R"({"type": "Boss", "mainGun": "[x]"})", "Case Boss field 'mainGun' has a bad selector '[x]'"},
        {R"({"type": "Boss", "wing": "../.."})", "Case Boss field 'wing' has a bad selector '../..'"},
        {R"({"type": "Boss", "ownSecond": "[5]"})", "Case Boss field 'ownSecond' '[5]': the object has no component"},
        {R"({"type": "Boss", "guns": ["[0]", 3]})", "Case Boss field 'guns[1]' must be an object path"},
        {R"({"type": "Boss", "guns": "[0]"})", "Case Boss field 'guns' must be an array of object paths"},
    };
    for (const SchemaError& c : cases) {
        SCOPED_TRACE(c.component);
        // Every case reuses the same path, so without this the template parsed for the previous
        // case would be built again.
        world.templates().Clear();
        // In this notation a list of pairs that start with a string becomes a JSON object, while
        // the inner list of two objects becomes an array. The plain Gun is therefore components[0]
        // and the case under test components[1].
        files["Prefabs/Case"] = json{{"name", "Case"}, {"components", {json{{"type", "Gun"}}, json::parse(c.component)}}};
        const int before = world.templates().errorCount();
        LogCapture capture;
        SceneObject* o = world.templates().Instantiate("Prefabs/Case");
        ASSERT_NE(o, nullptr);  // still built, with the bad field at its default
        ASSERT_EQ(capture.Lines().size(), 1u) << capture.Lines().front();
        EXPECT_TRUE(capture.Contains(c.fragment)) << capture.Lines().front();
        EXPECT_EQ(world.templates().errorCount(), before + 1);
        // 1 is the default power, which neither the misspelt key nor the string value may change.
        EXPECT_EQ(o->GetComponent<Gun>()->power, 1);
    }
}

TEST_F(SchemaFixture, OverridesReachComponentsTwoTemplatesDown) {
    files["Prefabs/Button"] = json::parse(R"({"name": "Button", "components": [{"type": "Gun"}],
        "children": [{"name": "Title", "components": [{"type": "Label", "text": "OK"}]}]})");
    files["Prefabs/Popup"] = json::parse(R"({"name": "Popup", "children": [
        {"template": "Prefabs/Button", "name": "Yes", "overrides": {"Title:Label": {"text": "YES"}}},
        {"template": "Prefabs/Button", "name": "No"}]})");
    // Override paths start at the root of the template being placed, here Popup. "Yes/Title:Label"
    // therefore passes through Popup into the Button below it, where Popup already sets "YES" on
    // the same field.
    files["Prefabs/Shop"] = json::parse(R"({"name": "Shop", "children": [
        {"template": "Prefabs/Popup", "overrides": {"Yes/Title:Label": {"text": "BUY"}, "No:Gun": {"power": 5}}}]})");
    LogCapture capture;
    SceneObject* popup = world.templates().Instantiate("Prefabs/Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(*popup, "Yes/Title"), "YES");
    EXPECT_EQ(TextOf(*popup, "No/Title"), "OK");
    SceneObject* shop = world.templates().Instantiate("Prefabs/Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(TextOf(*shop, "Popup/Yes/Title"), "BUY");  // the outer template wins
    EXPECT_EQ(TextOf(*shop, "Popup/No/Title"), "OK");
    EXPECT_EQ(PowerOf(*shop, "Popup/No"), 5);
    // Only No was given a new power; its twin from the same Button template keeps the default.
    EXPECT_EQ(PowerOf(*shop, "Popup/Yes"), 1);
    EXPECT_TRUE(capture.Lines().empty());

    // Four overrides that each fail differently: no such object, no such field, no such component
    // and a key without a component. Indices count from zero, so "Gun[1]" asks for a second Gun,
    // and Yes has just one.
    files["Prefabs/BadShop"] = json::parse(R"({"name": "BadShop", "children": [{"template": "Prefabs/Popup",
        "overrides": {"Nope:Label": {"text": "x"}, "Yes/Title:Label": {"txt": "x"}, "Yes:Gun[1]": {"power": 2},
                      "Yes": {}}}]})");
    SceneObject* bad = world.templates().Instantiate("Prefabs/BadShop");
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(capture.Contains("Prefabs/BadShop: children[0]: override 'Nope:Label' finds no object 'Nope'"));
    EXPECT_TRUE(capture.Contains("override 'Yes/Title:Label' (BadShop/Popup/Yes/Title) field 'txt' is not a field"));
    EXPECT_TRUE(capture.Contains("override 'Yes:Gun[1]' finds no Gun number 1"));
    EXPECT_TRUE(capture.Contains("overrides.Yes must be a key \"child/path:Component\""));
    // Nothing had been logged before BadShop, so these are its four errors, one for each bad
    // override.
    EXPECT_EQ(capture.Lines().size(), 4u);
    // An override that fails leaves the value from the template below it, here Popup's own "YES".
    EXPECT_EQ(TextOf(*bad, "Popup/Yes/Title"), "YES");
}

}  // namespace
