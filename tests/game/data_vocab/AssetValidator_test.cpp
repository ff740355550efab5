// The validator passes the real content and names file, row and rule for each break.
#include "game/data/validate/AssetValidator.h"
#include "game/data/validate/ContentLimitsValidator.h"

#include "TempAssets.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Matches a fragment anywhere in a line, so tests can name the part of a message they care about
// and leave the rest open.
bool AnyContains(const std::vector<std::string>& lines, const std::string& fragment) {
    for (const std::string& line : lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

// Puts the whole report, one line each, into a failure message, so a failed check shows what the
// validator did say.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST(AssetValidator, TheRealItemCatalogueIsClean) {
    engine::AssetDatabase assets(zx_test::RealAssets());
    game::AssetValidator validator(assets);
    EXPECT_TRUE(validator.ValidateAll()) << Joined(validator.Errors());
    // The talent pick can only find golden debris, which a pick never gives; the other warnings
    // name templates that later work builds.
    std::vector<std::string> warnings;
    // Warnings about templates that are not built yet are set aside, so their number may change
    // without touching this test. Any other warning is kept, and one beyond the known one fails
    // the count below.
    for (const std::string& line : validator.Warnings())
        if (line.find("is not built yet") == std::string::npos) warnings.push_back(line);
    ASSERT_EQ(warnings.size(), 1u) << Joined(warnings);
    EXPECT_TRUE(AnyContains(warnings, "(Random_Skill_Talent_Debris): only golden debris matches"));
}

// Each row breaks one rule; the catalogue after it breaks the one-per-type rule.
constexpr const char* kBroken = R"({"itemDatastageBase": [
  {"itemType": 0, "datastage": [
    {"id": 0, "type": 0, "displayName": "Coin", "iconsData": {"datastage": [{"rank": 0, "icon": "Sprites/Icons/Ok"}]}},
    {"id": 1, "type": 0, "displayName": "Gem", "iconsData": {"datastage": [{"rank": 0, "icon": "Sprites/Icons/Nope"}]}},
    {"id": 2, "type": 4, "displayName": "Energy", "iconsData": {"datastage": [{"rank": 0, "icon": "Sprites/Icons/Ok"}]}},
    {"id": 0, "type": 0, "displayName": "Coin again", "iconsData": {"datastage": [{"rank": 0, "icon": "Sprites/Icons/Ok"}]}},
    {"id": 404, "type": 0, "displayName": "Gap", "iconsData": {"datastage": [{"rank": 0, "icon": "Sprites/Icons/Ok"}]}},
    {"id": 3, "type": 0, "displayName": "", "amount": -5, "iconsData": {"datastage": []}},
    {"type": 0, "displayName": "No id", "iconsData": {"datastage": [{"rank": 0, "icon": "Sprites/Icons/Ok"}]}},
    {"id": 7, "type": 0, "rank": 2, "displayName": "XP", "amount": "many",
     "iconsData": {"datastage": [{"rank": 3, "icon": "Sprites/Icons/Ok"}, {"rank": 1, "icon": "Sprites/Icons/Ok"}]}}
  ]},
  {"itemType": 0, "datastage": []},
  {"itemType": 11, "datastage": [
    {"id": 100, "type": 11, "shipType": 0, "displayName": "Debris", "iconsData": {"datastage": [{"rank": 0, "icon": "Sprites/Icons/Ok"}]}}
  ]},
  {"itemType": 4, "datastage": [
    {"id": 250, "type": 4, "displayName": "Booster", "iconsData": {"datastage": [{"rank": 0, "icon": "Sprites/Icons/Ok"}]}}
  ]},
  {"itemType": 14, "datastage": [
    {"id": 800, "type": 14, "randomItemType": 11, "randomShipType": 2, "displayName": "Pick",
     "iconsData": {"datastage": [{"rank": 0, "icon": "Sprites/Icons/Ok"}]}}
  ]}
]})";

TEST(AssetValidator, ABrokenCatalogueNamesFileRowAndRule) {
    zx_test::TempAssets dir;
    dir.Write("Data/ItemsData.json", kBroken);
    // The only sprite in the folder, so "Sprites/Icons/Nope" is the one icon in the catalogue
    // without a file.
    dir.Write("Sprites/Icons/Ok.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    engine::AssetDatabase assets(dir.Root());
    engine::LogCapture log;
    game::AssetValidator validator(assets);
    EXPECT_FALSE(validator.ValidateItemsData());

    // Catalogue and row numbers count from zero, and the name in brackets comes from the id and
    // not from displayName: id 3 reads Crystal although its displayName is empty. An id with no
    // item prints as its number (404), and a missing id reads as 0, so row 6 is called Coin.
    const std::string at = "Data/ItemsData.json itemDatastageBase[0] (Currency) row ";
    // One row can break several rules and gets a line for each. Row 7 has a text where amount
    // needs an integer, icons whose ranks go from 3 down to 1, and no icon for its own rank 2 (B).
    // The random pick in the last catalogue asks for item type 11 with ship type 2, but the only
    // such debris has ship type 0, so it finds nothing.
    const std::vector<std::string> expected = {
        at + "1 (Gem): icon \"Sprites/Icons/Nope\" has no sprite (rule: every icon names a sprite)",
        at + "2 (Energy): type Booster differs from its catalogue's (rule: a row has its catalogue's type)",
        at + "3 (Coin): the id is already the record at " + at + "0 (Coin) (rule: one record per id)",
        at + "4 (404): id 404 is not an item (rule: ids that exist)",
        at + "5 (Crystal): no displayName",
        at + "5 (Crystal): amount -5 is negative",
        at + "5 (Crystal): no icon (rule: every item has an icon list)",
        at + "6 (Coin): 'id' is missing (rule: every row names its id and type)",
        "itemDatastageBase[0]: field 'datastage[7].amount' should be an integer",
        at + "7 (XP): icon 1 does not rise in rank (rule: icons in rising rank order)",
        at + "7 (XP): no icon for its own rank B (rule: an icon for the item's rank)",
        "itemDatastageBase[1] (Currency): a second catalogue of this type is never reached",
        "itemDatastageBase[2] (Ship_Debris) row 0 (Ship_Debris_01): shipType is neither Ship nor Drone",
        "itemDatastageBase[3] (Booster) row 0 (Booster_01): no boosterPrefab",
        "itemDatastageBase[4] (RandomItem) row 0 (Random_Ship_Debris): nothing to pick from "
        "(rule: random-pick candidate lists are not empty)",
        "Data/ItemsData.json: Ship_01 has no row (rule: every item of the game has a record)",
    };
    // Each fragment must appear, but neither the order nor the total is fixed: the small catalogue
    // leaves out many items, and Ship_01 stands for those without a row.
    for (const std::string& fragment : expected)
        EXPECT_TRUE(AnyContains(validator.Errors(), fragment)) << fragment << "\n-- got --\n" << Joined(validator.Errors());
    // Only the start of a line is compared, because it names the row the error is about. The
    // duplicate id error of row 3 also mentions row 0, further along in its text.
    for (const std::string& line : validator.Errors())
        EXPECT_FALSE(line.starts_with(at + "0 (Coin):")) << line;  // the good row passes
}

TEST(AssetValidator, AMissingCatalogueIsOneError) {
    zx_test::TempAssets dir;
    // An unrelated file makes the Data folder exist, so the error has to come from the missing
    // catalogue and not from a missing folder.
    dir.Write("Data/Other.json", "{}");
    engine::AssetDatabase assets(dir.Root());
    engine::LogCapture log;
    game::AssetValidator validator(assets);
    EXPECT_FALSE(validator.ValidateAll());
    EXPECT_TRUE(AnyContains(validator.Errors(), "Data/ItemsData.json: the item catalogue is missing"));
}

// A key written twice in one object (as a careless merge of two generators leaves it) keeps only
// one of its values in every reader, so it is an error; the same key in sibling objects is not.
TEST(AssetValidator, AKeyTwiceInOneObjectIsNamed) {
    zx_test::TempAssets dir;
    // "id" occurs in two sibling rows, which is allowed, while "squads" occurs twice in the root
    // object, so exactly one error is due.
    dir.Write("Data/Twice.json", R"({"rows": [{"id": 1}, {"id": 2}], "squads": {"a": 1}, "squads": {"a": 2}})");
    engine::AssetDatabase assets(dir.Root());
    engine::LogCapture log;
    game::AssetValidator validator(assets);
    // Runs this one check rather than ValidateAll, which would also report the absent item
    // catalogue and spoil the count of one.
    EXPECT_FALSE(validator.ValidateUniqueKeys());
    ASSERT_EQ(validator.Errors().size(), 1u);
    EXPECT_TRUE(AnyContains(validator.Errors(), "Data/Twice.json: the key \"squads\" appears twice"));
}

}  // namespace

// Work read from content files is bounded: recipes by layers and length, tables by rows.
TEST(AssetValidator, ContentBeyondTheLimitsIsAnError) {
    zx_test::TempAssets dir;
    std::string layers;
    // Builds 65 layers, one more than the limit of 64, with a comma before each layer but the
    // first.
    for (int i = 0; i < 65; ++i) layers += std::string(i ? "," : "") + R"({"wave":"sine","frequency":440})";
    dir.Write("Audio/Effects/wall.json", R"({"duration":0.5,"layers":[)" + layers + "]}");
    dir.Write("Audio/Effects/drone.json", R"({"duration":61,"layers":[{"wave":"sine","frequency":440}]})");
    // A recipe of 30 seconds with one layer is accepted, so the error for drone.json comes from
    // its duration of 61 and not from its layer.
    dir.Write("Audio/Effects/fine.json", R"({"duration":30,"layers":[{"wave":"sine","frequency":440}]})");
    std::string rows;
    // The text is "1,1,...,1" with 4097 entries, one above the row limit.
    for (int i = 0; i < 4097; ++i) rows += std::string(i ? "," : "") + "1";
    dir.Write("Database/Huge.json", R"({"Datas":[{"Waves":[)" + rows + "]}]}");
    // substr(2) cuts off the first "1," and leaves 4096 entries, so this table sits exactly on the
    // limit and must pass. It also names two templates, of which only the bullet is written below,
    // so the boss alone causes a warning.
    dir.Write("Data/Fine.json", R"({"rows":[)" + rows.substr(2) + R"(],"shot":"Prefabs/Bullets/Built","boss":"Prefabs/Bosses/Boss9"})");  // 4096 rows
    dir.Write("Prefabs/Bullets/Built.json", "{}");
    engine::AssetDatabase assets(dir.Root());
    engine::LogCapture log;
    game::AssetValidator report(assets);
    // The limits validator is a temporary that writes its findings into report, so report has to
    // be created first and is the one to ask afterwards.
    EXPECT_FALSE(game::ContentLimitsValidator(assets, report).ValidateAll());
    // Exactly three: the recipe and the table that stay within the limits add nothing.
    ASSERT_EQ(report.Errors().size(), 3u) << Joined(report.Errors());
    // The checks by index rely on errors coming in the order drone, wall, Huge. Only the start and
    // end of this line are fixed; the words between them are left open.
    EXPECT_TRUE(report.Errors()[0].starts_with("Audio/Effects/drone.json: duration: ")) << report.Errors()[0];
    EXPECT_TRUE(report.Errors()[0].ends_with("(rule: a sound recipe reads)")) << report.Errors()[0];
    EXPECT_EQ(report.Errors()[1], "Audio/Effects/wall.json: 65 layers (rule: a sound recipe has at most 64 layers)");
    EXPECT_EQ(report.Errors()[2], "Database/Huge.json Datas[0].Waves: 4097 rows (rule: a table holds at most 4096 rows)");
    // A template a table names that is not there yet is a warning, naming the table and row.
    EXPECT_EQ(report.Warnings(),
              std::vector<std::string>{"Data/Fine.json boss: template \"Prefabs/Bosses/Boss9\" is not built yet"});
}
