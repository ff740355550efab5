// The configuration root on the real "Data/ItemsData", and the index and pick rules on small
// fixtures that show each fault.
#include "game/data/items/BoosterDataBase.h"
#include "game/data/economy/CurrencyData.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/economy/RandomItemDataBase.h"
#include "game/data/ships/ShipDebrisDataBase.h"
#include "game/data/ships/SkillDebrisDataBase.h"
#include "game/data/shop/ShopsDataBase.h"

#include "TempAssets.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace {

using game::EnumDefine;
using game::EnumNames;
using game::ItemsDatastageBase;
using IDItem = EnumDefine::IDItem;
using ItemType = EnumDefine::ItemType;
using IDRank = EnumDefine::IDRank;

// Holds the root loaded from the real assets for tests that only read it. GoogleTest builds a new
// fixture object for each test, so the data is loaded again each time and no test sees another's
// state.
class RealCatalogue : public ::testing::Test {
protected:
    engine::AssetDatabase realAssets{zx_test::RealAssets()};
    // Must stay declared after realAssets: members are initialised in declaration order, and Load
    // reads through that database.
    ItemsDatastageBase realRoot = ItemsDatastageBase::Load(realAssets);
    engine::AssetDatabase* assets_ = &realAssets;
    ItemsDatastageBase* root_ = &realRoot;
};

TEST_F(RealCatalogue, EveryItemIsIndexedInTheCatalogueOfItsType) {
    // The capture starts after the fixture has loaded the root, so the check at the end concerns
    // the lookups and not the loading.
    engine::LogCapture log;
    for (const auto& member : EnumNames::Members<IDItem>()) {
        // None is a member of the enumeration but stands for no item, so asking for its record
        // would be a miss.
        if (member.value == IDItem::None) continue;
        const game::ItemBaseData* record = root_->GetItemData(member.value);
        // ASSERT rather than EXPECT, because the following lines dereference the record.
        ASSERT_NE(record, nullptr) << member.name;
        EXPECT_EQ(record->ID(), member.value);
        const game::ItemDatastageBase* catalogue = root_->GetItemDatastage(record->Type());
        ASSERT_NE(catalogue, nullptr) << member.name;
        // Compares addresses, not contents: the root's index and the catalogue must hand out the
        // same object. An id listed again in a catalogue of another type would show up here as two
        // different records.
        EXPECT_EQ(catalogue->GetItemData(member.value), record) << member.name;
    }
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(RealCatalogue, RecordsHaveTheClassOfTheirKind) {
    // One row per kind of record, with the classes its typed lookup must and must not answer for.
    struct Case {
        IDItem id;
        ItemType type;
        // Each flag says whether the lookup for that class finds the record. A row with all five
        // false, such as Ship_05, still has a record, but one that is none of these classes.
        bool currency, booster, shipDebris, skillDebris, random;
    };
    const Case cases[] = {
        {IDItem::Gem, ItemType::Currency, true, false, false, false, false},
        {IDItem::Booster_04, ItemType::Booster, false, true, false, false, false},
        {IDItem::Drone_Debris_03, ItemType::Ship_Debris, false, false, true, false, false},
        {IDItem::Golden_Skill_Active_Debris, ItemType::Skill_Debris, false, false, false, true, false},
        {IDItem::Random_Booster, ItemType::RandomItem, false, false, false, false, true},
        {IDItem::Ship_05, ItemType::Ship, false, false, false, false, false},
        {IDItem::XP, ItemType::None, false, false, false, false, false},
        {IDItem::ShopGem_07, ItemType::Shop, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumNames::Text(c.id));
        const game::ItemBaseData* record = root_->GetItemData(c.id);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Type(), c.type);
        // The typed lookup gives null when the record exists but has another class, so comparing
        // "is not null" with the flag checks both directions. Coin-like records must answer here
        // and must not answer as a booster, for example.
        EXPECT_EQ(root_->GetItemData<game::CurrencyData>(c.id) != nullptr, c.currency);
        EXPECT_EQ(root_->GetItemData<game::BoosterDataBase>(c.id) != nullptr, c.booster);
        EXPECT_EQ(root_->GetItemData<game::ShipDebrisDataBase>(c.id) != nullptr, c.shipDebris);
        EXPECT_EQ(root_->GetItemData<game::SkillDebrisDataBase>(c.id) != nullptr, c.skillDebris);
        EXPECT_EQ(root_->GetItemData<game::RandomItemDataBase>(c.id) != nullptr, c.random);
        EXPECT_FALSE(record->DisplayName().empty());
        EXPECT_FALSE(record->IconDefault().empty());
    }
    EXPECT_EQ(root_->GetItemData(IDItem::Coin)->Amount(), 1000);    // a new player's purse
    EXPECT_EQ(root_->GetItemData(IDItem::Energy)->Amount(), 100);   // full energy
    EXPECT_EQ(root_->GetItemData(IDItem::Ship_01)->Level(), 0);     // the starter ship is owned
    // Level 0 already means an owned ship, so one that is not owned needs -1.
    EXPECT_EQ(root_->GetItemData(IDItem::Ship_02)->Level(), -1);
}

TEST_F(RealCatalogue, IconsFollowTheRank) {
    const game::ItemBaseData* ship = root_->GetItemData(IDItem::Ship_03);
    EXPECT_EQ(ship->MaxRank(), IDRank::S);
    const game::ItemBaseData* debris = root_->GetItemData(IDItem::Ship_Debris_03);
    EXPECT_EQ(debris->IconRank(IDRank::A), "Sprites/Icons/ShipDebris_A");
    // The default icon of debris is the one for its own rank, so the two lookups must agree
    // whatever rank the data gives it.
    EXPECT_EQ(debris->IconDefault(), debris->IconRank(debris->Rank()));
    const game::ItemBaseData* coin = root_->GetItemData(IDItem::Coin);
    EXPECT_EQ(coin->IconDefault(), "Sprites/Icons/Coin");
    EXPECT_EQ(coin->IconRank(IDRank::S), "");  // no icon for that rank: an empty entry
    // Read after the lookup for rank S on purpose: had that lookup inserted an entry for the
    // absent rank, the size would now be 2.
    EXPECT_EQ(coin->iconsData.datastage.size(), 1u);
    // The icon path is more than text: the real assets must hold a sprite under it.
    EXPECT_TRUE(assets_->ResolveSprite(coin->IconDefault()).has_value());
}

// Draws many times from the real picks and compares the set of results with the full list of
// candidates. The golden debris ids are left out of the expected sets, so drawing one fails the
// membership check.
TEST_F(RealCatalogue, RandomDebrisNeverGivesGoldenDebrisAndCoversEveryCandidate) {
    // A fixed seed gives the same draws on every run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 rng(1234);
    // The picks expect an upper bound that is excluded, while uniform_int_distribution includes
    // both ends, hence hi - 1. A request for 0 to 2000 thus gives 0 to 1999; without the
    // subtraction a draw could fall past the last band.
    auto range = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(rng); };
    struct Case {
        IDItem pick;
        std::set<IDItem> expected;
    };
    const Case cases[] = {
        {IDItem::Random_Ship_Debris,
         {IDItem::Ship_Debris_01, IDItem::Ship_Debris_02, IDItem::Ship_Debris_03, IDItem::Ship_Debris_04,
          IDItem::Ship_Debris_05, IDItem::Ship_Debris_06, IDItem::Ship_Debris_07, IDItem::Ship_Debris_08}},
        {IDItem::Random_Booster, {IDItem::Booster_01, IDItem::Booster_02, IDItem::Booster_03, IDItem::Booster_04}},
        {IDItem::Random_Skill_Active_Debris,
         {IDItem::Skill_Active_Debris_01, IDItem::Skill_Active_Debris_02, IDItem::Skill_Active_Debris_03,
          IDItem::Skill_Active_Debris_04, IDItem::Skill_Active_Debris_05, IDItem::Skill_Active_Debris_06,
          IDItem::Skill_Active_Debris_07, IDItem::Skill_Active_Debris_08}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumNames::Text(c.pick));
        const auto* pick = root_->GetItemData<game::RandomItemDataBase>(c.pick);
        ASSERT_NE(pick, nullptr);
        std::map<IDItem, int> counts;
        // The number of draws grows with the candidates, so the expected count per candidate stays
        // at 800: 6400 draws for eight, 3200 for four.
        const int draws = 800 * static_cast<int>(c.expected.size());
        // A missing map entry starts at zero, so an id appears in counts only once it has been
        // drawn.
        for (int i = 0; i < draws; ++i) ++counts[pick->GenererIDitem(*root_, range)];
        // Equal sizes here and membership of every drawn id below together prove that both sets
        // are the same, with no candidate left undrawn.
        EXPECT_EQ(counts.size(), c.expected.size());
        for (const auto& [id, n] : counts) {
            EXPECT_TRUE(c.expected.contains(id)) << EnumNames::Text(id);
            // With eight candidates a fair pick has a standard deviation of about 26 around 800,
            // so 600 leaves ample room for chance but still catches a candidate with a clearly
            // smaller band.
            EXPECT_GT(n, 600) << EnumNames::Text(id);  // about 800 each
        }
    }
}

// A fixture root: two catalogues both list Coin; one debris catalogue with golden debris first.
constexpr const char* kFixture = R"({"itemDatastageBase": [
  {"itemType": 0, "datastage": [{"id": 0, "type": 0, "displayName": "First coin"}]},
  {"itemType": 2147483647, "datastage": [{"id": 0, "type": 0, "displayName": "Second coin"},
                                          {"id": 7, "type": 2147483647}]},
  {"itemType": 11, "datastage": [
     {"id": 148, "type": 11, "shipType": 1}, {"id": 100, "type": 11, "shipType": 1},
     {"id": 101, "type": 11, "shipType": 2}, {"id": 102, "type": 11, "shipType": 1}]},
  {"itemType": 14, "datastage": [
     {"id": 800, "type": 14, "randomItemType": 11, "randomShipType": 1},
     {"id": 801, "type": 14, "randomItemType": 11, "randomShipType": 2},
     {"id": 804, "type": 14, "randomItemType": 12, "randomSkillType": 10},
     {"id": 803, "type": 14, "randomItemType": 5}]},
  {"itemType": 99, "datastage": []},
  "not a catalogue"
]})";

// Loads kFixture from a scratch folder and keeps what the loading logged. The member order
// matters: assets needs the folder of dir, and log must be running before the constructor body
// calls Load. Destruction runs in reverse, so the folder is removed last.
class FixtureCatalogue : public ::testing::Test {
protected:
    // All members exist before this body runs, so the file is written first and the default-made
    // root is then replaced by the loaded one.
    FixtureCatalogue() {
        dir.Write("Data/ItemsData.json", kFixture);
        root = ItemsDatastageBase::Load(assets);
    }
    zx_test::TempAssets dir;
    engine::AssetDatabase assets{dir.Root()};
    // Also captures the messages of loading, so a test that cares only about its own lookups
    // clears it first.
    engine::LogCapture log;
    ItemsDatastageBase root;
};

// Coin stands in the first two catalogues of the fixture under different display names, which
// shows which record the index kept.
TEST_F(FixtureCatalogue, TheFirstRecordOfAnIdWinsAndTheSecondIsReportedOnce) {
    EXPECT_EQ(root.GetItemData(IDItem::Coin)->DisplayName(), "First coin");
    int reports = 0;
    // The comparison yields 0 or 1, so the sum counts matching lines. Counting, unlike Contains,
    // also catches a duplicate that is reported twice.
    for (const std::string& line : log.Lines()) reports += line.find("Item Coin Exist At Currency-Coin") != std::string::npos;
    EXPECT_EQ(reports, 1);
    // Bad catalogues are named and skipped; the rest still loads.
    EXPECT_TRUE(log.Contains("itemDatastageBase[4]: 'itemType' 99 is not an item type"));
    // The index in the message is the position in the JSON array, here the sixth entry, which is a
    // plain string.
    EXPECT_TRUE(log.Contains("itemDatastageBase[5]: a catalogue needs an integer 'itemType'"));
    // Six entries were given and two refused, which leaves the catalogues of types 0, 2147483647,
    // 11 and 14.
    EXPECT_EQ(root.itemDatastageBase.size(), 4u);
}

TEST_F(FixtureCatalogue, MissesAndWrongKindsAnswerNothing) {
    // Drops the messages from loading, so the checks below see those of the lookups alone.
    log.Clear();
    EXPECT_EQ(root.GetItemData(IDItem::Gem), nullptr);
    EXPECT_TRUE(log.Contains("Item Data Base Gem not yet!"));
    // A missing catalogue is answered like a missing item: null, and a message with the name of
    // the type.
    EXPECT_EQ(root.GetItemDatastage(ItemType::LuckyWheel), nullptr);
    EXPECT_TRUE(log.Contains("Item Data Base LuckyWheel not yet!"));
    // Cleared again, because the next check requires complete silence.
    log.Clear();
    // Coin has a record here, only of another class. That differs from the Gem lookup above, where
    // no record exists and a message is logged.
    EXPECT_EQ(root.GetItemData<game::ShipDebrisDataBase>(IDItem::Coin), nullptr);
    EXPECT_TRUE(log.Lines().empty());  // a record of another kind is no error
}

// Replaces the random source with scripted functions, which makes the choice for each drawn number
// exact and shows when a pick draws at all.
TEST_F(FixtureCatalogue, PicksSplitTheDrawIntoEqualBandsAndFallBackToCoin) {
    // In the fixture this pick asks for item type 11 with ship type 1. That matches 148, 100 and
    // 102 but not 101, whose ship type is 2.
    const auto* ships = root.GetItemData<game::RandomItemDataBase>(IDItem::Random_Ship_Debris);
    ASSERT_NE(ships, nullptr);
    // Golden ship debris stands first in the catalogue but is taken out: candidates 100, 102.
    EXPECT_EQ(ships->Candidates(root), (std::vector<IDItem>{IDItem::Ship_Debris_01, IDItem::Ship_Debris_02}));
    // A number the scripted source returns, and the item the pick must make of it.
    struct Draw {
        int r;
        IDItem expected;
    };
    // Both ends of each band are tried. Each candidate owns 1000 numbers, so 0 to 999 give the
    // first and 1000 to 1999 the second; an error of one at the border would show at 999 or 1000.
    for (const Draw& d : {Draw{0, IDItem::Ship_Debris_01}, Draw{999, IDItem::Ship_Debris_01},
                          Draw{1000, IDItem::Ship_Debris_02}, Draw{1999, IDItem::Ship_Debris_02}}) {
        int askedMax = 0;
        // Ignores the lower bound, notes the upper one and returns the scripted number.
        auto scripted = [&](int, int hi) {
            askedMax = hi;
            return d.r;
        };
        EXPECT_EQ(ships->GenererIDitem(root, scripted), d.expected) << d.r;
        // Two candidates at 1000 each. The bound itself is excluded, so 1999 is the highest number
        // a real source could return.
        EXPECT_EQ(askedMax, 2000);
    }
    // Fails the test when called, which proves that the picks below settle on Coin without
    // drawing. The returned 0 only satisfies the signature.
    auto never = [](int, int) -> int {
        ADD_FAILURE() << "no draw expected";
        return 0;
    };
    // A random chest yields Coin at once; a pick left with nothing gives Coin after an error.
    EXPECT_EQ(root.GetItemData<game::RandomItemDataBase>(IDItem::Random_Booster)->GenererIDitem(root, never),
              IDItem::Coin);
    // Cleared so that the message checked next can only come from this pick.
    log.Clear();
    // This pick asks for item type 12, and the fixture has no catalogue of that type, so it has no
    // candidates.
    EXPECT_EQ(root.GetItemData<game::RandomItemDataBase>(IDItem::Random_Skill_Talent_Debris)->GenererIDitem(root, never),
              IDItem::Coin);
    EXPECT_TRUE(log.Contains("Random_Skill_Talent_Debris has nothing to pick from"));
    // The drone pick keeps the one drone debris.
    EXPECT_EQ(root.GetItemData<game::RandomItemDataBase>(IDItem::Random_Drone_Debris)->GenererIDitem(root, [](int, int) { return 0; }),
              IDItem::Drone_Debris_01);
}

TEST_F(FixtureCatalogue, JsonRoundTripKeepsEveryCatalogueAndField) {
    // The ordered form keeps the fields in the order they were written, so this is the shape that
    // gets saved.
    const nlohmann::ordered_json written = root.ToJson();
    // Entry 0 is still the golden debris 148: it is left out of picks, but neither removed from
    // its catalogue nor moved.
    EXPECT_EQ(written["itemDatastageBase"][2]["datastage"][0]["shipType"], 1);
    EXPECT_EQ(written["itemDatastageBase"][3]["datastage"][2]["randomSkillType"], 10);
    EXPECT_EQ(written["itemDatastageBase"][0]["itemType"], 0);
    ItemsDatastageBase back;
    // The plain json type sorts its keys by name, so reading back must not rely on the order in
    // which the fields were written.
    ASSERT_TRUE(back.FillFromJson(nlohmann::json::parse(written.dump()), "round trip",
                                  game::ItemCatalogueRegistry::Default()));
    // Filling and LoadData are separate steps; this one comes before the lookup by id below.
    back.LoadData();
    EXPECT_EQ(back.ToJson(), written);
    EXPECT_EQ(back.GetItemData<game::ShipDebrisDataBase>(IDItem::Drone_Debris_01)->shipType,
              EnumDefine::ShipType::Drone);
}

// What a root read one way or the other holds: every catalogue and table, and the sale packs
// the shop reads beside its entries.
std::string Everything(const ItemsDatastageBase& root) {
    // The catalogues' JSON comes first; the sale packs are appended because it does not show them.
    // Two roots can then be compared as two strings.
    std::string all = root.ToJson().dump();
    // The cast gives null for catalogues that are no shop, and these add nothing more.
    for (const auto& catalogue : root.itemDatastageBase)
        if (const auto* shop = dynamic_cast<const game::ShopsDataBase*>(catalogue.get()))
            for (const auto& pack : shop->salePacks) all += "\n" + engine::ToJsonText(pack);
    return all;
}

// The root through the asset's document, as it has always been read.
ItemsDatastageBase ThroughDocument(const std::string& text) {
    ItemsDatastageBase root;
    // The result is not checked and LoadData is not called: callers compare what filling alone
    // produces.
    root.FillFromJson(nlohmann::json::parse(text), "Data/ItemsData", game::ItemCatalogueRegistry::Default());
    return root;
}

// Reads the same real text by both routes, directly and through a parsed document, and requires
// identical contents.
TEST_F(RealCatalogue, TheAssetsTextFillsTheRootAsItsDocumentDoes) {
    const std::optional<std::string> text = realAssets.ReadJsonText(ItemsDatastageBase::kAssetPath);
    ASSERT_TRUE(text);
    // Starts after the fixture has loaded its own root, so it covers just the two fills below.
    engine::LogCapture log;
    ItemsDatastageBase direct;
    ASSERT_TRUE(direct.FillFromText(*text, game::ItemCatalogueRegistry::Default()));
    const ItemsDatastageBase document = ThroughDocument(*text);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_EQ(Everything(direct), Everything(document));
    // Guards the comparison above: without any sale packs it would say nothing about them. The
    // cast to a reference throws if the catalogue has another class, which GoogleTest reports as a
    // failure.
    EXPECT_FALSE(dynamic_cast<const game::ShopsDataBase&>(*direct.GetItemDatastage(ItemType::Shop)).salePacks.empty());
}

// Every catalogue class that adds fields of its own, each field away from its default; the
// rows list their "itemType" after them, as the asset does.
constexpr const char* kOwnFields = R"({"generator": "test",
  "levelData": {"idSheets": "L", "datastage": [{"id": 1, "CombatPower": 5, "Waves": []}]},
  "missionsData": {"datastage": []},
  "itemDatastageBase": [
    {"datastage": [{"id": 50, "type": 1, "displayName": "Ship"}], "itemType": 1, "isGSUpgrade": false},
    {"datastage": [{"id": 4, "type": 7, "displayName": "Flash"},
                   {"id": 424, "type": 7, "saleTime": 48, "specialRewardIndex": 2, "showReward": true}],
     "itemType": 7, "weekQueues": [{"queues": [{"id": 424, "type": 7, "saleTime": 12}], "queueDay": 3}]},
    {"itemType": 6, "datastage": [{"id": 1000, "type": 6}], "Rookies": [{"id": 1001}, {}], "AfterRookies": [{}]},
    {"itemType": 13, "datastage": [], "timeResetLuckyWheelAds": 12.5},
    {"itemType": 15, "datastage": [], "remainTime": 4, "timeReset": 60}
  ]})";

// Equality of the two routes alone would also hold if both dropped a field, so each special field
// is then checked for its value as well.
TEST(ItemsFromText, CataloguesWithFieldsOfTheirOwnReadThemFromText) {
    ItemsDatastageBase direct;
    ASSERT_TRUE(direct.FillFromText(kOwnFields, game::ItemCatalogueRegistry::Default()));
    EXPECT_EQ(Everything(direct), Everything(ThroughDocument(kOwnFields)));
    const nlohmann::ordered_json written = direct.ToJson();
    EXPECT_EQ(written["itemDatastageBase"][0]["isGSUpgrade"], false);
    EXPECT_EQ(written["itemDatastageBase"][1]["weekQueues"][0]["queueDay"], 3);
    // The second entry is an empty object; it must be kept as an entry with defaults, not skipped.
    EXPECT_EQ(written["itemDatastageBase"][2]["Rookies"].size(), 2u);
    EXPECT_EQ(written["itemDatastageBase"][3]["timeResetLuckyWheelAds"], 12.5);
    EXPECT_EQ(written["itemDatastageBase"][4]["remainTime"], 4);
    const auto& shop = dynamic_cast<const game::ShopsDataBase&>(*direct.itemDatastageBase[1]);
    // Of the two rows in the shop's datastage only 424 yields a sale pack. The row in weekQueues
    // with the same id adds none, and its sale time of 12 must not replace the 48 checked below.
    ASSERT_EQ(shop.salePacks.size(), 1u);
    EXPECT_EQ(shop.salePacks[0].SaleTime(), 48);
}

// Broken tables, and tables the document reads in its own way (a repeated key keeps its last
// value alone): the text way declines them without a word, and loading then reads them through
// the document, with the same errors and the same records as it always had.
TEST(ItemsFromText, BrokenTablesAreReadThroughTheirDocumentWithTheSameErrors) {
    // A sound catalogue placed beside a broken part, to show that it still loads by the document
    // route and that a fault after it still makes the text route decline.
    const std::string fine = R"({"itemType": 0, "datastage": [{"id": 0, "type": 0}]})";
    const std::string cases[] = {
        // A sale pack's own field of the wrong kind (the shop's entry itself reads).
        R"({"itemDatastageBase": [{"itemType": 7, "datastage": [{"id": 424, "type": 7, "saleTime": "soon"}]}]})",
        R"({"levelData": {"datastage": []}, "levelData": {"datastage": [{"id": 3}]}})",
        R"({"itemDatastageBase": [{"datastage": [], "itemType": 7, "itemType": 0}]})",
        R"({"itemDatastageBase": [{"itemType": "7", "datastage": []}, )" + fine + "]}",
        R"({"itemDatastageBase": [)" + fine + R"(, {"itemType": 99, "datastage": []}]})",
        R"({"itemDatastageBase": [)" + fine + R"(, "not a catalogue"]})",
        R"({"itemDatastageBase": [{"datastage": []}]})",
        R"({"itemDatastageBase": {}})",
        R"({"levelData": {"datastage": [{"id": "one"}, {"id": 2}]}, "itemDatastageBase": [)" + fine + "]}",
        R"({"levelData": []})",
        R"({"itemDatastageBase": [)" + fine + R"(, {"itemType": 0, "datastage": [{"id": 0, "amount": 1.5}]}]})",
        R"({"itemDatastageBase": [)" + fine + "],}",
        "[]",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        {
            // Lives in its own scope so that it has ended before the captures that follow.
            engine::LogCapture quiet;
            ItemsDatastageBase direct;
            // Returning false without logging matters: the document route reports the fault
            // itself, and a message here would report it twice.
            EXPECT_FALSE(direct.FillFromText(text, game::ItemCatalogueRegistry::Default()));
            EXPECT_TRUE(quiet.Lines().empty()) << quiet.Lines().front();
        }
        // A new folder for each case, so no file from an earlier one can be read.
        zx_test::TempAssets dir;
        dir.Write("Data/ItemsData.json", text);
        std::vector<std::string> expected;
        std::string expectedRecords;
        {
            // First the reference: the document route spelled out by hand. Its capture takes the
            // same arguments as the one for Load, so the lines of both can be compared directly.
            engine::LogCapture log(true, engine::LogLevel::Info);
            engine::AssetDatabase assets(dir.Root());
            ItemsDatastageBase root;
            // With no document the fill is skipped, and LoadData then runs on an empty root.
            if (const nlohmann::json* json = assets.LoadJson(ItemsDatastageBase::kAssetPath))
                root.FillFromJson(*json, ItemsDatastageBase::kAssetPath, game::ItemCatalogueRegistry::Default());
            root.LoadData();
            // Copied out here because the log, the database and the root all end with this block.
            expected = log.Lines();
            expectedRecords = Everything(root);
        }
        engine::LogCapture log(true, engine::LogLevel::Info);
        // A second database on the same folder, so Load starts without anything the reference run
        // left behind.
        engine::AssetDatabase assets(dir.Root());
        const ItemsDatastageBase loaded = ItemsDatastageBase::Load(assets);
        // Compares the whole list, so number, order and wording of the messages must match.
        EXPECT_EQ(log.Lines(), expected);
        EXPECT_EQ(Everything(loaded), expectedRecords);
    }
}

}  // namespace
