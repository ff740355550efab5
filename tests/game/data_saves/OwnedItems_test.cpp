// Owned items: what AddAmount announces (item change, quest progress, currency analytics), the
// unlock of ships, drones and skills, and the upgrade and evolve counters.
#include "DataHubFixture.h"

#include "game/data/ships/ShipDataBase.h"

#include <optional>

using namespace game;
using zx_saves::SentEvent;
using IDItem = EnumDefine::IDItem;
using QuestType = EnumDefine::QuestType;

namespace {

// Changes owned item records directly and checks what comes out on three paths: item changes and
// quest progress through the event dispatcher, and currency events through the analytics log.
// Start loads the hub, RecordEvents attaches the listeners, and each case clears the recorders
// before it acts so that it sees only its own events. The later tests cover the level a bought
// ship starts at and which item kinds report upgrades and evolves.
struct AddCase {
    const char* name;
    IDItem id;
    int start;
    int value;
    // Passed on to AddAmount; it decides whether the analytics event carries the match's mode and
    // level or "Null" for both.
    bool inBattle;
    // Checked twice: as the value AddAmount returns and as the amount in the item change, which is
    // the new total and not the difference.
    int expected;
    // Amounts are positive even for spending: a change of -30 coins reports 30.
    std::vector<std::pair<QuestType, int>> quests;
    // When empty, the case must write no analytics event at all.
    std::optional<SentEvent> event;
};

}  // namespace

class OwnedItems : public zx_saves::DataHubFixture {};

TEST_F(OwnedItems, AddAmountAnnouncesEveryChange) {
    Start();
    const std::vector<AddCase> cases = {
        {"spending coins", IDItem::Coin, 100, -30, false, 70, {{QuestType::Spendcoins, 30}},
         SentEvent{"spend_virtual_currency", {{"itemsName", "Star Coins"}, {"value", "-30"}, {"gameMode", "Null"}, {"level", "Null"}}}},
        {"earning gems outside a battle", IDItem::Gem, 0, 5, false, 5, {},
         SentEvent{"earn_virtual_currency", {{"itemsName", "Void Gems"}, {"value", "5"}, {"gameMode", "Null"}, {"level", "Null"}}}},
        {"spending gems in a battle", IDItem::Gem, 50, -10, true, 40, {{QuestType::SpendGems, 10}},
         SentEvent{"spend_virtual_currency", {{"itemsName", "Void Gems"}, {"value", "-10"}, {"gameMode", "Endless"}, {"level", "4"}}}},
        {"a change of 0 counts as earning", IDItem::Coin, 10, 0, false, 10, {},
         SentEvent{"earn_virtual_currency", {{"itemsName", "Star Coins"}, {"value", "0"}, {"gameMode", "Null"}, {"level", "Null"}}}},
        {"an unchecked spend goes below zero", IDItem::Energy, 3, -5, false, -2, {},
         SentEvent{"spend_virtual_currency", {{"itemsName", "Energy"}, {"value", "-5"}, {"gameMode", "Null"}, {"level", "Null"}}}},
        {"debris sends the change only", IDItem::Ship_Debris_01, 0, 4, false, 4, {}, std::nullopt},
        {"a locked ship is unlocked and counted", IDItem::Ship_03, 0, 1, false, 1, {{QuestType::AircraftCount, 1}}, std::nullopt},
        {"a locked drone is unlocked and counted", IDItem::Drone_02, 0, 1, false, 1, {{QuestType::DroneCount, 1}}, std::nullopt},
        {"an owned ship is not counted again", IDItem::Ship_03, 1, 1, false, 2, {}, std::nullopt},
    };
    // The match is present for every case, so "Null" in an event comes from the inBattle flag and
    // not from a lack of a match. The selected level 3 is reported as "4", one higher.
    InBattle(EnumDefine::IDGameType::Endless, 3);
    RecordEvents();
    for (const AddCase& c : cases) {
        ItemSaveData& record = Owned(c.id);
        // Set directly, so that preparing the case announces nothing.
        record.amount = c.start;
        itemChanges.clear();
        quests.clear();
        // Flushes before emptying the log, so an event still waiting from the case before cannot
        // turn up in this one.
        ClearSentEvents();
        EXPECT_EQ(record.AddAmount(c.value, "shoppage", c.inBattle), c.expected) << c.name;
        // ASSERT, because the next lines index the first element.
        ASSERT_EQ(itemChanges.size(), 1u) << c.name;
        EXPECT_EQ(itemChanges[0].id, c.id) << c.name;
        EXPECT_EQ(itemChanges[0].amount, c.expected) << c.name;
        std::vector<std::pair<QuestType, int>> got;
        for (const auto& q : quests) got.emplace_back(q.questType, q.amount);
        EXPECT_EQ(got, c.quests) << c.name;
        const std::vector<SentEvent> sent = SentEvents();
        if (c.event) {
            ASSERT_EQ(sent.size(), 1u) << c.name;
            EXPECT_EQ(sent[0], *c.event) << c.name;
        } else {
            EXPECT_TRUE(sent.empty()) << c.name;
        }
    }
    // The ship's unlock is kept on the record after the cases are done, beyond the quest event it
    // caused.
    EXPECT_TRUE(Owned(IDItem::Ship_03).IsUnlock());
}

// The starting level comes from the evolve table: the level increases of all ranks below the
// record's own are added up, and the last level index they allow is taken.
TEST_F(OwnedItems, BoughtStartsAtTheTopLevelOfTheRankBelow) {
    ManagerData& hub = Start();
    auto* ship = hub.dataBase.GetItemData<ShipDataBase>(IDItem::Ship_04);
    ASSERT_NE(ship, nullptr);
    // The loaded ship data is overwritten with round numbers, so the result does not hang on the
    // real balance tables. 40 levels leave room for the 30 that the three ranks add up to.
    ship->Levels.resize(40);
    ship->EvolveDatas.clear();
    for (auto [rank, levels] : {std::pair{EnumDefine::IDRank::D, 10}, std::pair{EnumDefine::IDRank::C, 10},
                                std::pair{EnumDefine::IDRank::B, 10}}) {
        ShipEvolveData row;
        row.rank = rank;
        row.increaseLevel = levels;
        ship->EvolveDatas.push_back(row);
    }
    ItemSaveData& record = Owned(IDItem::Ship_04);
    // At B, the ranks below are D and C: 10 + 10 = 20 levels, so the index is 19.
    record.rank = EnumDefine::IDRank::B;
    EXPECT_TRUE(record.Bought());
    EXPECT_EQ(record.Level(), 19);  // C caps at 20 levels: level index 19
    record.level = 3;
    EXPECT_FALSE(record.Bought());  // above 0: nothing changes
    EXPECT_EQ(record.Level(), 3);

    // D has no rank below it, so Bought still succeeds but the level stays at 0.
    ItemSaveData& rankD = Owned(IDItem::Drone_02);  // authored at rank D
    EXPECT_TRUE(rankD.Bought());
    EXPECT_EQ(rankD.Level(), 0);
}

// Levels and ranks move for every kind tried here, even coins; only the quest event depends on the
// kind. Skills report upgrades but not evolves, and coins report neither.
TEST_F(OwnedItems, UpgradesAndEvolvesCountByKind) {
    Start();
    RecordEvents();
    struct Case {
        IDItem id;
        std::optional<QuestType> upgrade;
        std::optional<QuestType> evolve;
    };
    const std::vector<Case> cases = {
        {IDItem::Ship_01, QuestType::UpgradeShip, QuestType::EvolveShip},
        {IDItem::Drone_01, QuestType::UpgradeDrone, QuestType::EvolveDrone},
        {IDItem::Skill_Talent_01, QuestType::UpgradeSkill, std::nullopt},
        {IDItem::Coin, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        ItemSaveData& record = Owned(c.id);
        // Copied before the calls because record is a reference. The checks are relative, so they
        // hold whatever level and rank the item was loaded with.
        const int level = record.Level();
        const auto rank = record.Rank();
        quests.clear();
        record.UpgradeLevel(2);
        EXPECT_EQ(record.Level(), level + 2);
        // Two levels gained in one call give one event, not two.
        ASSERT_EQ(quests.size(), c.upgrade ? 1u : 0u) << static_cast<int>(c.id);
        if (c.upgrade) {
            EXPECT_EQ(quests[0].questType, *c.upgrade);
        }
        // Emptied again so that the upgrade's event is not counted as the evolve's.
        quests.clear();
        record.UpgradeRank(3);  // one rank, whatever the value
        EXPECT_EQ(static_cast<int>(record.Rank()), static_cast<int>(rank) + 1);
        ASSERT_EQ(quests.size(), c.evolve ? 1u : 0u) << static_cast<int>(c.id);
        if (c.evolve) {
            EXPECT_EQ(quests[0].questType, *c.evolve);
        }
    }
}
