// The economy rules of the asset validator on a deliberately broken fixture, and the real
// economy content passing them.
#include "engine/assets/AssetDatabase.h"
#include "game/data/validate/AssetValidator.h"
#include "game/data/bosses/BossBattleEditData.h"
#include "game/data/validate/EconomyTablesValidator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

using namespace game;

namespace {

// Runs the economy table rules over two kinds of content: a small asset tree with breaks planted
// in it, and the game's own assets. Data goes one way: TempFolder writes the files, an
// AssetDatabase opens its root, EconomyTablesValidator checks the tables and AssetValidator
// collects the resulting errors and warnings. HasLine then searches those errors for a place and a
// rule together. The last test also pins the key order of a boss tuning record when it is turned
// into JSON.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the chosen name over the XXXXXX in this string's own buffer, so the text
        // is the real path only after the call and is copied to root_ then.
        std::string pattern = (std::filesystem::temp_directory_path() / "zx-economy-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) root_ = pattern;
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal instead of throwing; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Write(const std::string& relative, const std::string& text) const {
        // An ofstream creates a file but not its folders, so the parents are made first. The
        // temporary stream closes at the end of its statement, which puts the text on disk before
        // a database is opened on the folder.
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

// Both fragments must stand in the same error. The right place reported under another rule does
// not count, and neither does a warning.
bool HasLine(const AssetValidator& validator, const std::string& a, const std::string& b) {
    for (const std::string& line : validator.Errors())
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

}  // namespace

// All the breaks sit in one asset tree and are looked for after a single ValidateAll, so the
// validator has to carry on past the first error and past tables that are already bad.
TEST(EconomyValidator, NamesTheFileTheRowAndTheRuleOfEveryBreak) {
    TempFolder folder;
    // This is the one sprite the tree contains. Border rows 0 to 3 name it without its extension
    // and resolve; row 4 names Nowhere and is the only border meant to fail.
    folder.Write("Sprites/Ranks/Border.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    // Some breaks here are gaps and not bad values: colorRank stops at rank 3, modesPlay has two
    // rows, and sprButtonNocor is left out altogether, so it is reported with an empty sprite
    // name.
    folder.Write("Data/SmallsData.json", R"({
      "modesPlay": {"datastage": [{"idMode": 0, "enegyRequire": 5}, {"idMode": 1, "enegyRequire": 10}]},
      "colorRank": {"datastage": [{"rank": 0}, {"rank": 1}, {"rank": 2}, {"rank": 3}]},
      "borderRank": {"datastage": [{"rank": 0, "sprBorder": "Sprites/Ranks/Border"}, {"rank": 1, "sprBorder": "Sprites/Ranks/Border"},
                                   {"rank": 2, "sprBorder": "Sprites/Ranks/Border"}, {"rank": 3, "sprBorder": "Sprites/Ranks/Border"},
                                   {"rank": 4, "sprBorder": "Sprites/Ranks/Nowhere"}]},
      "tutorial": {"datastage": [{"rank": 0, "talks": {"datastage": [{"id": 0, "talk": ["Fly!"]}]}},
                                 {"rank": 1, "talks": {"datastage": [{"id": 0, "talk": []}]}}]}
    })");
    // One row often serves several rules. Chest 150 is priced in item 2 (Energy), which is an
    // error, and its 0.5 discount on 5 also gives the warning checked at the end. Its slot 1 is
    // empty, while slot 2 names item 1 (Gem), which no table here lists. The two reward tiers both
    // require 50, so they test that equal values are refused and not just falling ones.
    folder.Write("Data/ItemsData.json", R"({
      "missionsData": {"datastage": [{"id": 1, "questType": 21, "quests": [{"targetValue": 0}]}, {"id": 1, "questType": 21},
                                     {"id": 3, "questType": 15, "quests": [{"targetValue": 2}]}],
                       "dailyMissionRewards": {"datastage": [{"id": 1, "require": 50}, {"id": 2, "require": 50}]}},
      "designPositionShipDatastage": {"datastage": [{"id": 0, "level": 0},
                                                    {"id": 1, "level": -1, "ariportRequire": 7, "starRequire": 5}]},
      "equipmentDatastage": {"datastage": [{"id": 0, "itemType": 0, "idItem": 0},
                                           {"id": 1, "isEquiped": true, "idDirect": 4, "itemType": 1, "idItem": 51},
                                           {"id": 2, "idDirect": 6, "itemType": 3, "idItem": 601}]},
      "onlineRewardsDatastage": {"datastage": [{"id": 2, "time": 60}, {"id": 1, "time": 60}]},
      "itemDatastageBase": [
        {"itemType": 0, "datastage": [{"id": 0, "type": 0, "displayName": "Coin"}]},
        {"itemType": 1, "datastage": [{"id": 51, "type": 1, "level": -1}]},
        {"itemType": 2147483647, "datastage": [{"id": 850, "type": 2147483647, "amount": 10}]},
        {"itemType": 5, "datastage": [
          {"id": 150, "type": 5, "priceData": {"type": 0, "idItem": 2, "amount": 5, "discount": 0.5},
           "rewardsChange": {"slots": [{"datastage": [{"idItem": 0, "amountMin": 5}]}, {"datastage": []},
                                       {"datastage": [{"idItem": 1, "amountMin": 5}]}]}},
          {"id": 151, "type": 5, "priceData": {"type": 0, "idItem": 0, "amount": 200, "discount": 0.6}}]},
        {"itemType": 8, "datastage": [{"id": 450, "type": 8, "priceData": {"type": 2, "amount": 0}},
                                      {"id": 451, "type": 8, "priceData": {"type": 2, "amount": 1}, "maxWatchAdInDay": 5}]},
        {"itemType": 13, "datastage": [{"id": 900, "type": 13, "rate": 50, "rewardsData": {"datastage": [{"idItem": 0, "amountMin": 1}]}}]},
        {"itemType": 7, "datastage": [{"id": 424, "type": 7, "specialRewardIndex": 3}],
         "weekQueues": [{"queueDay": 0, "queues": [{"id": 424, "type": 7, "saleTime": 0, "specialRewardIndex": 3}]}]}
      ]
    })");
    // The page has a single SpinItem against the two spin packs 450 and 451 in the items table, so
    // the count in the prefab and the count in the data disagree.
    folder.Write("Prefabs/Features/SpinPage.json",
                 R"({"name": "SpinPage", "children": [{"name": "Free", "components": [{"type": "SpinItem"}]}]})");
    engine::AssetDatabase assets(folder.Root());
    AssetValidator validator(assets);
    EXPECT_FALSE(EconomyTablesValidator(assets, validator).ValidateAll());
    struct Expect {
        std::string where;
        std::string rule;
    };
    // Each entry pairs the place with the rule that must be named for it. Changing a message in
    // the validator means changing its entry here, and a changed row above can alter the counts
    // quoted, such as "1 cards for 2 spin packs".
    const std::vector<Expect> expected = {
        {"Data/SmallsData.json colorRank: no row for rank S", "five rank colours"},
        {"missionsData dailyMissionRewards id 2: requires 50 XP after 50", "XP-track tiers rise strictly"},
        {"borderRank S: \"Sprites/Ranks/Nowhere\" has no sprite", "every border names a sprite"},
        {"modesPlay: no row for Hard", "one row per difficulty"},
        {"tutorial EquipmentDrone", "every tutorial step has talk 0 with a line"},
        {"tutorial OpenChest_3", "every tutorial step has talk 0 with a line"},
        {"Data/ItemsData.json Chest row 0 (Chest_1): priced in Energy", "item prices are in Coin or Gem"},
        {"Chest row 0 (Chest_1) slot 1: no reward", "every chest slot holds a reward"},
        {"Chest row 0 (Chest_1) slot 2 reward 0: item Gem has no catalogue record", "every reward names an item"},
        {"Chest: no Chest_Ultimate row", "the chest catalogue holds Chest_Ultimate"},
        {"LuckyWheel: 1 slots", "the wheel has 10 slots"},
        {"Shop weekQueues: 1 queues", "at least two sale queues"},
        {"Shop weekQueues 1: no days", "a queue lasts at least a day"},
        {"Shop weekQueues 1 pack 1 (ShopStarterPack): no sale time", "a sale pack is on sale"},
        {"Shop weekQueues 1 pack 1 (ShopStarterPack): special rewards from 3", "the special rewards start inside"},
        {"missionsData row 1 (id 1): the id is taken", "one mission per id"},
        {"missionsData row 0 (id 1) quest 0: no target", "every quest has a target above 0"},
        {"onlineRewardsDatastage id 1: id out of order", "online gift ids increase"},
        {"designPositionShipDatastage id 1: requires squad 7", "ids that exist"},
        {"equipmentDatastage id 0: holds neither ships nor skills", "slots hold ships, drones or skills"},
        {"equipmentDatastage id 1: the (Ship, Center) slot starts with Drone_01", "the (Ship, Center) slot holds a Ship_"},
        {"equipmentDatastage: 0 slots at (Skill, Left)", "one slot each for the ship, the two drones, the active"},
        {"designPositionShipDatastage id 0 slot 1: starts with Drone_01, which a new player does not own",
         "no squad starts with an item the player does not own"},
        {"(Energy_01): a new player starts with 10 of it", "a new player owns no energy pack"},
        {"Data/SmallsData.json sprButtonNocor: \"\" has no sprite", "every button colour names a sprite"},
        {"designPositionShipDatastage id 1: needs 5 stars of the 0 the 0 levels give", "every target can be reached"},
        {"missionsData id 3 quest 0: collect 2 of the 0 ships there are", "every target can be reached"},
        {"Prefabs/Features/SpinPage: 1 cards for 2 spin packs", "the spin packs page has one card per spin pack"},
        {"Shop row (id 424): saleTime missing where weekQueues 1 pack 1 has 0", "a sale pack's shop row keeps its sale fields"},
    };
    // The rule is matched from its opening bracket but not to its end, so an entry may quote just
    // the beginning of a long rule. EXPECT lets the loop go on, so one run shows every missing
    // line.
    for (const Expect& e : expected) EXPECT_TRUE(HasLine(validator, e.where, "(rule: " + e.rule)) << e.where;
    // A discount that leaves a fraction is charged rounded; 200 at 0.6 is a whole 80 and passes.
    std::vector<std::string> discounts;
    // Other warnings may come out of this sparse tree, so only those that mention a discount are
    // kept for the exact comparison.
    for (const std::string& line : validator.Warnings())
        if (line.find("discount") != std::string::npos) discounts.push_back(line);
    // 5 at a discount of 0.5 is 5 x 0.5 = 2.5, charged as 3. Comparing the whole list also proves
    // that chest 151 gives no warning, since 200 x 0.4 = 80.
    EXPECT_EQ(discounts, std::vector<std::string>{"Data/ItemsData.json Chest row 0 (Chest_1): discount 0.5 of 5 gives "
                                                  "2.5, not a whole amount; it charges and shows 3"});
}

// Holds the real data and the rules together: an edit to the assets or a stricter rule that puts
// them at odds fails here.
TEST(EconomyValidator, TheGameContentPassesTheEconomyRules) {
    engine::AssetDatabase assets(std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets");
    AssetValidator validator(assets);
    EconomyTablesValidator economy(assets, validator);
    EXPECT_TRUE(economy.ValidateAll());
    // The result of ValidateAll only says that something failed, so each error is added as its own
    // failure to show the file and row.
    for (const std::string& line : validator.Errors()) ADD_FAILURE() << line;
    // Discount warnings fail the test although the validator itself lets them pass; other warnings
    // are tolerated.
    for (const std::string& line : validator.Warnings())
        if (line.find("discount") != std::string::npos) ADD_FAILURE() << line;
}

// Key order matters here, so the keys go into a vector and are compared in sequence. The expected
// order is not alphabetical, so a JSON type that sorts its keys would fail as well.
TEST(EconomyValidator, BossTuningRecordsKeepTheirBaseFieldsFirst) {
    LineTypeNumberLineAndNumOfBulletInALineAndFireRateAndTimeFire record;
    std::vector<std::string> keys;
    const auto json = engine::ToJson(record);
    keys.clear();
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"SpeedOfBullet", "FireOfRate", "TimeOfFire", "NumOfLine", "NumOfBulletInALine"}));

    TempFolder folder;
    // NumOfLine takes a number, and the text "three" must be refused with the full path to the
    // field, from the record through Type4 down to the name.
    folder.Write("Data/BossBattleEditData.json", R"({"Boss7EData": {"Key": 7, "Type4": {"NumOfLine": "three"}}})");
    engine::AssetDatabase assets(folder.Root());
    AssetValidator validator(assets);
    // Only the boss table is checked, so this folder needs none of the other data files.
    EXPECT_FALSE(EconomyTablesValidator(assets, validator).ValidateBossEditData());
    EXPECT_TRUE(HasLine(validator, "Boss7EData.Type4.NumOfLine", "(rule: the table loads cleanly)"));
}
