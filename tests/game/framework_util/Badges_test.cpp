// The badge tree: the digit comparison, acknowledging, the saved versions under
// "uNoti" with the recovery of unreadable text, loading the database and the badge view.
#include "game/GameComponents.h"
#include "DigitsNode.h"
#include "UtilTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/framework/badges/UNode.h"
#include "game/framework/badges/UNodeData.h"
#include "game/framework/badges/UNodeKinds.h"
#include "game/framework/badges/UNoti.h"
#include "game/framework/badges/UNotiListener.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

using namespace game;

namespace {

using zxtest::DigitsNode;

// Exercises badge nodes whose state is a text of digits: Build gathers the children's digits and
// then the node's own, and the badge shows when a built digit exceeds the acknowledged one at its
// place. The fixture loads a small two-tree asset, so a test sets digits through this cast,
// builds, and checks versions, saved text or views. Versions are saved and restored by tree id and
// position. Views bound to one node share its state, so a build or acknowledgement reaches them
// together. The cast throws std::bad_cast for a node of another kind, such as the untyped Shop.
DigitsNode& Digits(const std::shared_ptr<UNode>& node) { return dynamic_cast<DigitsNode&>(*node); }

TEST(UNode, ComparesDigitByDigit) {
    struct Case {
        const char* version;
        const char* built;
        bool shows;
    };
    // Places are compared from the left and a place past the end of the version counts as 0: "1"
    // against "10" stays off, "1" against "11" shows. The numeric value does not matter, so "10"
    // against "09" shows because 9 exceeds 0 at the second place. An empty version is the
    // exception, where even a built "0" shows.
    const Case cases[] = {
        {"0", "1", true},    {"1", "1", false},   {"1", "0", false},  {"1", "2", true},
        {"1", "10", false},  {"1", "11", true},   {"10", "09", true},  {"12", "1", false},
        {"0", "", false},    {"", "", false},     {"", "0", true},     {"a", "1", true},
        {"5", "x", false},   {"9", "09", true},  {"101", "100", false}, {"0", "0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UNode::CompareDigits(c.version, c.built), c.shows) << c.version << " vs " << c.built;
}

TEST(UNode, AcknowledgedBadgeStaysOffUntilAGreaterDigit) {
    DigitsNode node("Daily");
    node.digits = "1";
    node.Build();
    EXPECT_TRUE(node.NewVersionAvailable());
    // Update records the last built text as the acknowledged version, so it has to follow a Build.
    node.Update();
    EXPECT_EQ(node.Version(), "1");
    // The dip to "0" matters: building a lower digit must not lower the acknowledged "1", or the
    // return to "1" would light the badge a second time.
    for (const char* later : {"1", "0", "1"}) {
        node.digits = later;
        node.Build();
        EXPECT_FALSE(node.NewVersionAvailable()) << later;
    }
    node.digits = "10";
    node.Build();
    EXPECT_FALSE(node.NewVersionAvailable());
    node.digits = "11";  // a digit greater than 0 at a new place
    node.Build();
    EXPECT_TRUE(node.NewVersionAvailable());
    // Reset goes back to "0" rather than to an empty text, which would compare differently against
    // a built "0".
    node.Reset();
    EXPECT_EQ(node.Version(), "0");
}

TEST(UNode, AParentBuildsItsChildrenFirstAndEachFiresItsCallbacks) {
    DigitsNode parent("Mission"), daily("Daily"), achievement("Achievement");
    parent.AddChild(daily);
    parent.AddChild(achievement);
    // The digits differ in length and value so that the joined text reveals the order: "01" from
    // daily, "1" from achievement, then the parent's own "0" give "0110".
    daily.digits = "01";
    achievement.digits = "1";
    parent.digits = "0";
    int childBuilds = 0, parentBuilds = 0;
    daily.AddBuildCallback([&] { ++childBuilds; });
    // The id is kept because it is the handle that removes this callback again further down.
    const UNode::CallbackId id = parent.AddBuildCallback([&] { ++parentBuilds; });
    parent.Build();
    EXPECT_EQ(parent.BuildVersion(), "0110");
    EXPECT_EQ(daily.GetParent(), &parent);
    EXPECT_EQ(childBuilds, 1);
    EXPECT_EQ(parentBuilds, 1);
    daily.Build();  // never rebuilds the parent
    EXPECT_EQ(parentBuilds, 1);
    parent.RemoveBuildCallback(id);
    parent.Build();
    EXPECT_EQ(parentBuilds, 1);
}

// ---- the database ----

const char* kAsset = R"({
  "nodes": [
    {"name": "Coin", "type": "Digits"},
    {"name": "Gem", "type": "Digits"},
    {"name": "Shop", "childs": ["Coin", "Gem"]},
    {"name": "Spin", "type": "Digits"}
  ],
  "trees": [
    {"id": "Shop", "nodes": ["Shop", "Coin", "Gem"]},
    {"id": "Wheel", "nodes": ["Spin"]}
  ]
})";

class BadgeDataTest : public ::testing::Test {
protected:
    BadgeDataTest() {
        // The kind has to be registered before FromJson runs, since the asset's "Digits" type is
        // looked up while loading.
        kinds.Register<DigitsNode>("Digits");
        data = UNodeData::FromJson(nlohmann::json::parse(kAsset), kinds);
    }
    std::vector<std::string> Versions() const {
        std::vector<std::string> out;
        // Shop, Coin, Gem, Spin is also the order in which the two trees list their nodes, so
        // expected lists here line up with the saved text.
        for (const auto& name : {"Shop", "Coin", "Gem", "Spin"}) out.push_back(data->FindNode(name)->Version());
        return out;
    }
    // Takes at most four texts, in the order Versions() reports them; a shorter list leaves the
    // remaining nodes as they were.
    void SetVersions(const std::vector<std::string>& v) {
        const char* names[] = {"Shop", "Coin", "Gem", "Spin"};
        for (std::size_t i = 0; i < v.size(); ++i) data->FindNode(names[i])->SetVersion(v[i]);
    }

    UNodeKinds kinds;
    std::unique_ptr<UNodeData> data;
};

TEST_F(BadgeDataTest, SavesByTreeAndPositionAndLoadsBackExactly) {
    ASSERT_TRUE(data);
    SetVersions({"11", "1", "01", "7"});
    const std::string saved = data->SaveToJson();
    // No node name is written, just the tree id and the texts in the tree's node order. Reordering
    // a tree's nodes in the asset would therefore hand saved versions to the wrong nodes.
    EXPECT_EQ(saved, R"({"d":[{"i":"Shop","d":["11","1","01"]},{"i":"Wheel","d":["7"]}]})");

    struct Case {
        const char* name;
        std::string json;
        std::vector<std::string> versions;
    };
    // Positions decide what is restored: with ["2"] for Shop, the Shop node gets "2" while Coin
    // and Gem fall back to "0", and the surplus "9" for the one-node Wheel tree is dropped. Absent
    // text is a normal first run, so it loads successfully too.
    const Case cases[] = {
        {"round trip", saved, {"11", "1", "01", "7"}},
        {"fewer strings reset the rest", R"({"d":[{"i":"Shop","d":["2"]},{"i":"Wheel","d":["3","9"]}]})",
         {"2", "0", "0", "3"}},
        {"a tree without an entry resets", R"({"d":[{"i":"Wheel","d":["4"]}]})", {"0", "0", "0", "4"}},
        {"ids match exactly", R"({"d":[{"i":"shop","d":["5","5","5"]},{"i":"Wheel","d":["4"]}]})",
         {"0", "0", "0", "4"}},
        {"empty list resets everything", R"({"d":[]})", {"0", "0", "0", "0"}},
        {"missing text resets everything", "", {"0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from "8" tells a real reset to "0" apart from a node that the load never
        // touched.
        SetVersions({"8", "8", "8", "8"});
        EXPECT_TRUE(data->LoadFromJson(c.json));
        EXPECT_EQ(Versions(), c.versions);
    }
}

TEST_F(BadgeDataTest, UnreadableSavedTextIsKeptAsideAndTheVersionsReset) {
    const char* broken[] = {
        R"({"d":[{"i":"Shop","d":["1")",           // cut short
        R"([1, 2])",                                // not an object
        R"({"d": 5})",                              // list of the wrong type
        R"({"d":[{"i":"Shop","d":[1, 2]}]})",       // versions that are not texts
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // A fresh store for each text keeps a ".corrupt" copy from an earlier round from
        // satisfying the check.
        engine::MemoryPreferenceStore prefs;
        prefs.SetString("uNoti", text);
        SetVersions({"8", "8", "8", "8"});
        engine::LogCapture log;
        data->LoadFromPrefs(prefs);
        EXPECT_EQ(Versions(), (std::vector<std::string>{"0", "0", "0", "0"}));
        EXPECT_EQ(prefs.GetString("uNoti.corrupt"), text);
        EXPECT_EQ(prefs.GetString("uNoti"), text);  // untouched until the next save
        EXPECT_TRUE(log.Contains("uNoti"));
        // The save replaces the live key, so the copy under "uNoti.corrupt" is then what remains
        // of the unreadable text; saving must leave it alone.
        data->SaveToPrefs(prefs);
        EXPECT_EQ(prefs.GetString("uNoti.corrupt"), text);
    }
}

TEST(UNodeDataLoad, ACycleIsRejectedNamingTheNode) {
    // No kind is registered here: nodes without a "type" load without one.
    UNodeKinds kinds;
    engine::LogCapture log;
    auto data = UNodeData::FromJson(nlohmann::json::parse(R"({
        "nodes": [{"name": "A", "childs": ["B"]}, {"name": "B", "childs": ["C"]}, {"name": "C", "childs": ["A"]}],
        "trees": [{"id": "T", "nodes": ["A"]}]})"),
                                    kinds, "Database/UNodeData.json");
    // A cycle fails the whole load, unlike the broken entries in the next test, because building
    // children first would never end on it.
    EXPECT_EQ(data, nullptr);
    EXPECT_TRUE(log.Contains("node 'A' is its own descendant (A -> B -> C -> A)")) << log.Lines().front();
}

TEST(UNodeDataLoad, BrokenEntriesAreNamedAndSkipped) {
    UNodeKinds kinds;
    engine::LogCapture log;
    // Each fault sits in its own entry. An unknown type or child does not cost node A its place,
    // while the entry without a name and the second "A" are left out and reported by index.
    auto data = UNodeData::FromJson(nlohmann::json::parse(R"({
        "nodes": [{"name": "A", "type": "NoSuchNode", "childs": ["Ghost"]}, {"type": "UNode"}, {"name": "A"}],
        "trees": [{"id": "T", "nodes": ["A", "Nobody"]}]})"),
                                    kinds, "Database/UNodeData.json");
    ASSERT_TRUE(data);
    EXPECT_TRUE(log.Contains("node 'A': unknown node type 'NoSuchNode'"));
    EXPECT_TRUE(log.Contains("node 'A': child \"Ghost\" is not a node"));
    EXPECT_TRUE(log.Contains("nodes[1] has no 'name'"));
    EXPECT_TRUE(log.Contains("nodes[2]: a node named 'A' already exists"));
    EXPECT_TRUE(log.Contains("tree 'T': \"Nobody\" is not a node"));
    ASSERT_EQ(data->trees().size(), 1u);
    // The tree keeps A and drops "Nobody", so the positions of its nodes count resolved entries.
    EXPECT_EQ(data->trees()[0].nodes().size(), 1u);
}

// The authored asset: every node kind it names is one the feature code registers, and
// every tree entry and child resolves.
TEST(UNodeDataLoad, TheGamesBadgeAssetLoadsCleanly) {
    engine::AssetDatabase assets(std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets");
    UNodeKinds kinds;
    // Plain UNode is enough for these names, as the test checks loading and not digits. A type
    // without a registration would be logged and break the empty-log check.
    for (const char* kind : {"CurrencyNode", "DailyRewardNode", "BattleCampaignNode", "ChestTypeNode",
                             "MissionTypeNode", "OnlineGiftNode", "PackSaleNode", "ShopCoinNode", "ShopGemNode",
                             "SpinNode"})
        kinds.Register<UNode>(kind);
    game::RegisterGameNodeKinds(kinds);  // the kinds the game has built so far
    engine::LogCapture log;
    auto data = UNodeData::Load(assets, kinds);
    ASSERT_TRUE(data);
    // The streamed message is evaluated just when the check fails, which is when the log has a
    // first line to show.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    std::map<std::string, int> inTrees;
    for (const UTree& tree : data->trees())
        for (const UNode* node : tree.nodes()) ++inTrees[node->name()];
    // Saved versions are filed by tree position, so a node in no tree would have no slot and one
    // in two trees would have two. The map's operator[] yields 0 for a node in no tree, which
    // fails here with its name.
    for (const auto& node : data->nodes()) EXPECT_EQ(inTrees[node->name()], 1) << node->name();
    for (const char* home : {"Shop", "Chest", "Mission", "DailyReward", "OnlineGift", "Spin", "PackSale", "BattlePass"})
        EXPECT_TRUE(data->FindNode(home)) << home;
}

// ---- the badge view ----

class FakeListener : public UNotiListener {
public:
    // Keyed by owner, so registering the same owner again replaces its callback instead of adding
    // a second.
    void Register(const void* owner, Callback callback) override { registered[owner] = std::move(callback); }
    void Unregister(const void* owner) override { registered.erase(owner); }
    void Fire() {
        // Iterates over a copy because a callback may register or unregister owners, which could
        // invalidate an iterator into the live map.
        auto copy = registered;
        for (auto& [owner, callback] : copy) callback();
    }
    std::map<const void*, Callback> registered;
};

TEST_F(BadgeDataTest, BadgesShowRebuildOnTheirListenersAndClearTogether) {
    util_test::ClockedApp app;
    engine::SceneObject& bar = app.world().CreateObject("Bar");
    auto& listener = bar.AddComponent<FakeListener>();
    engine::SceneObject& dotA = app.world().CreateObject("DotA");
    engine::SceneObject& dotB = app.world().CreateObject("DotB");
    auto& a = app.world().CreateObject("ShopButton").AddComponent<UNoti>();
    auto& b = app.world().CreateObject("ShopTab").AddComponent<UNoti>();
    a.notiGraphic.graphic = dotA;
    b.notiGraphic.graphic = dotB;
    // The listener goes to a alone, so a change seen on b can come only through the shared node.
    a.listeners.push_back(listener);
    const auto coin = data->FindNode("Coin");
    Digits(coin).digits = "0";
    // Both badges bind to one node before the first frame, with digits "0" that match the starting
    // version, so neither shows.
    a.ChangeNode(coin);
    b.ChangeNode(coin);
    app.app().RunFrame();  // Start: listeners registered
    EXPECT_FALSE(a.Active());
    EXPECT_EQ(listener.registered.size(), 1u);

    Digits(coin).digits = "1";
    listener.Fire();  // a rebuilds the node; every badge of the node refreshes
    EXPECT_TRUE(a.Active());
    EXPECT_TRUE(b.Active());
    EXPECT_TRUE(dotB.activeSelf());

    b.UpdateNode();  // tapping one acknowledges the node for all
    EXPECT_FALSE(a.Active());
    EXPECT_FALSE(dotA.activeSelf());
    EXPECT_EQ(coin->Version(), "1");

    // Rebinding to the same node does nothing; to another rebuilds it at once.
    int coinBuilds = 0;
    // Counts builds of the coin node to tell a skipped rebind from a repeated one.
    coin->AddBuildCallback([&] { ++coinBuilds; });
    a.ChangeNode(coin);
    EXPECT_EQ(coinBuilds, 0);
    const auto spin = data->FindNode("Spin");
    // Set before the rebind, with no Build call here, so a can become active only if ChangeNode
    // builds the node itself.
    Digits(spin).digits = "1";
    a.ChangeNode(spin);
    EXPECT_TRUE(a.Active());
    // b still follows the coin node, whose built "1" equals its acknowledged "1".
    EXPECT_FALSE(b.Active());
    Digits(coin).digits = "2";
    coin->Build();  // a no longer follows the coin node
    EXPECT_TRUE(b.Active());
    EXPECT_EQ(spin->BuildVersion(), "1");

    // Destroys the badge's object but not DotA, which is a separate object; the badge has to
    // unregister its listener and hide its graphic on the way out. The reference a dangles from
    // here on.
    app.world().DestroyImmediate(a.gameObject());
    EXPECT_TRUE(listener.registered.empty());
    EXPECT_FALSE(dotA.activeSelf());
    spin->Build();  // the destroyed badge is no longer called
}

}  // namespace
