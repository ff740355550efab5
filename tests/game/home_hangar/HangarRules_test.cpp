// The hangar's rules over the real catalogue and a fresh save: picks between the squads'
// slots, what a card offers, what an evolve spends, the grid, the information texts, the red
// dots and the squads' star unlock.
#include "game/data_views/ViewsFixture.h"

#include "game/data/ships/DesignPositionShipDatastageSave.h"
#include "game/data/ships/ShipDataBase.h"
#include "game/data/ships/SkillDataBase.h"
#include "game/data/core/StructDefine.h"
#include "game/home/hangar/HangarNodes.h"
#include "game/home/hangar/HangarRules.h"

#include <map>
#include <optional>

using namespace game;
using IDItem = EnumDefine::IDItem;
using IDRank = EnumDefine::IDRank;
using ItemType = EnumDefine::ItemType;
using IDDirect = EnumDefine::IDDirect;
namespace R = game::HangarRules;

namespace {

// The returned function holds its own copy of the map, so a temporary map can be passed in. Inside
// the lambda that copy is const, which rules out operator[]; find is used instead, and an item not
// listed counts as 0.
R::Holdings Wallet(std::map<IDItem, int> amounts) {
    return [amounts](IDItem id) {
        auto it = amounts.find(id);
        return it != amounts.end() ? it->second : 0;
    };
}

}  // namespace

// The accessors return references into the live save and the catalogue, so what a test writes
// through Save, Squads or Slot is what the rules read next.
class HangarRules : public zx_views::ViewsFixture {
protected:
    ItemsDatastageSave& Save() { return *ManagerData::Instance()->dataSave; }
    DesignPositionShipDatastageSave& Squads() { return Save().DPSDatastage(); }
    // The squad is an index from 0, and at() throws when it is out of range. The reference leads
    // to the slot inside the save, so a Pick made through it shows up in Squads() at once.
    EquipmentDataSave& Slot(int squad, ItemType type, IDDirect direct) {
        return Squads().datastage.at(static_cast<std::size_t>(squad)).equipmentDatastage.GetDataItem(type, direct);
    }
    // The cast to a reference throws std::bad_cast when the id belongs to another kind of row, so
    // a mistaken id ends the test instead of reading a wrong type. Drones are ship rows as well
    // and are fetched through here.
    const ShipDataBase& Ship(IDItem id) { return dynamic_cast<const ShipDataBase&>(Item(id)); }
    const SkillDataBase& Skill(IDItem id) { return dynamic_cast<const SkillDataBase&>(Item(id)); }
    std::vector<StructDefine::QuestUpdateValue> quests;
    // Only events sent after this call are recorded, so it has to come before the action being
    // counted. The list grows until a test clears it.
    void ListenQuests() {
        EventDispatcher::Instance()->AddListener<StructDefine::QuestUpdateValue>(
            [this](const StructDefine::QuestUpdateValue& q) { quests.push_back(q); });
    }
};

// Each case plays its steps in order on the real save, compares the ids every step returns, and
// then counts over all the squads how many slots hold the last item.
TEST_F(HangarRules, AnItemSitsInOneSlotOverAllSquads) {
    ASSERT_EQ(Squads().datastage.size(), 3u);
    struct Step {
        int squad;
        IDDirect side;
        IDItem item;
        bool pick;
        // The order counts, because whole vectors are compared: on a replace the item coming in
        // stands first and the one it pushed out second.
        std::vector<IDItem> refreshed;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int holderSquad;  // where the last item sits afterwards (-1: nowhere)
    };
    const std::vector<Case> cases = {
        {"a drone moves across squads", {{0, IDDirect::Left, IDItem::Drone_02, true, {IDItem::Drone_02}}, {1, IDDirect::Right, IDItem::Drone_02, true, {IDItem::Drone_02}}}, 1},
        {"a replace refreshes both cards", {{0, IDDirect::Left, IDItem::Drone_02, true, {IDItem::Drone_02}}, {0, IDDirect::Left, IDItem::Drone_03, true, {IDItem::Drone_03, IDItem::Drone_02}}}, 0},
        {"unpicking what sits nowhere does nothing", {{0, IDDirect::Left, IDItem::Drone_04, false, {}}}, -1},
        {"picked then unpicked", {{2, IDDirect::Left, IDItem::Drone_05, true, {IDItem::Drone_05}}, {2, IDDirect::Left, IDItem::Drone_05, false, {IDItem::Drone_05}}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one save, so every slot is freed before each of them. Only isEquip is
        // cleared; the slots go on naming the item they last held.
        for (auto& squad : Squads().datastage)
            for (auto& slot : squad.equipmentDatastage.datastage) slot.isEquip = false;
        for (const Step& step : c.steps) {
            EquipmentDataSave& slot = Slot(step.squad, ItemType::Ship, step.side);
            // Pick needs the slot to fill, while Unpick finds the slot from the item alone, so the
            // step's side plays no part in an unpick.
            EXPECT_EQ(step.pick ? R::Pick(Squads(), slot, step.item) : R::Unpick(Squads(), step.item), step.refreshed);
        }
        const IDItem last = c.steps.back().item;
        // A slot counts only if it is equipped and names the item. After Drone_02 moves from squad
        // 0 to squad 1, the old slot still names it but is not equipped, so the count is 1 and not
        // 2.
        int holders = 0;
        for (auto& squad : Squads().datastage)
            for (auto& slot : squad.equipmentDatastage.datastage) holders += slot.isEquip && slot.idItem == last;
        EXPECT_EQ(holders, c.holderSquad >= 0 ? 1 : 0);
        // The result of IsEquiped is dereferenced, so it is asked for only when the case expects a
        // holder.
        if (c.holderSquad >= 0) {
            EXPECT_EQ(Squads().IsEquiped(last)->idDPS, c.holderSquad);
        }
    }
    // The emptied slot of the move keeps the item it held.
    for (auto& slot : Squads().datastage[0].equipmentDatastage.datastage) slot.isEquip = false;
    R::Pick(Squads(), Slot(0, ItemType::Ship, IDDirect::Left), IDItem::Drone_06);
    R::Pick(Squads(), Slot(1, ItemType::Ship, IDDirect::Left), IDItem::Drone_06);
    EXPECT_FALSE(Slot(0, ItemType::Ship, IDDirect::Left).isEquip);
    EXPECT_EQ(Slot(0, ItemType::Ship, IDDirect::Left).idItem, IDItem::Drone_06);
}

TEST_F(HangarRules, ACardOffersBuyUpgradeEvolveOrMax) {
    // This is a copy of the catalogue row, so the changed price type stays within this test. The
    // row below is a reference, because nothing in it is changed.
    ShipDataBase event = Ship(IDItem::Ship_02);
    event.EvolveDatas.front().gemPrice.type = PriceData::PriceType::Event;
    const ShipDataBase& ship = Ship(IDItem::Ship_01);
    struct Case {
        const char* what;
        const UpgradeEvovleDataBase* row;
        ItemSaveData save;
        bool inSquad;
        std::string pick, upgrade, evolve;
        bool pickShown;
    };
    // In a save, level -1 means not owned and levels count from 0, so the last level of a rank is
    // its maximum less one: level 9 is the cap of rank D.
    const std::vector<Case> cases = {
        {"not owned", &ship, {IDItem::Ship_01, IDRank::D, 0, -1}, false, "<sprite=\"icon_gem\" name=\"icon_gem\">0", "BUY", "BUY", true},
        {"an event price sells nothing", &event, {IDItem::Ship_02, IDRank::D, 0, -1}, false, "EVENT", "BUY", "BUY", false},
        {"below the cap", &ship, {IDItem::Ship_01, IDRank::D, 0, 0}, false, "PICK", "<sprite=\"icon_coin\" name=\"icon_coin\"> 120", "MAX", true},
        {"at the cap, a next rank", &ship, {IDItem::Ship_01, IDRank::D, 0, 9}, true, "EQUIPED", "MAX",
         "<sprite=\"icon_pzpiece\" name=\"icon_pzpiece\"> 25/12", true},
        {"at the cap of the last rank", &ship, {IDItem::Ship_01, IDRank::S, 0, ship.MaxLevelInRank(IDRank::S) - 1}, false, "PICK", "MAX", "MAX", true},
        {"a drone of the squad", &Ship(IDItem::Drone_01), {IDItem::Drone_01, IDRank::D, 0, 0}, true, "UNPICK", "<sprite=\"icon_coin\" name=\"icon_coin\"> 90", "MAX", true},
        {"a talent is never picked", &Skill(IDItem::Skill_Talent_01), {IDItem::Skill_Talent_01, IDRank::D, 0, 0}, false, "", "", "MAX", false},
    };
    // The evolve text 25/12 comes from these amounts: 20 own pieces and 5 golden ones make 25,
    // against the 12 that the next rank asks for.
    const R::Holdings wallet = Wallet({{IDItem::Coin, 1000}, {IDItem::Ship_Debris_01, 20}, {IDItem::Golden_Ship_Debris, 5}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const R::CardTasks tasks = R::DescribeCard(*c.row, c.save, wallet, c.inSquad, false);
        EXPECT_EQ(tasks.pickTitle, c.pick);
        EXPECT_EQ(tasks.pickShown, c.pickShown);
        // An empty upgrade text in the table means it is not compared, as in the talent row. An
        // empty pick title is a real expectation and is compared above.
        if (!c.upgrade.empty()) {
            EXPECT_EQ(tasks.upgrade.text, c.upgrade);
        }
        EXPECT_EQ(tasks.evolve.text, c.evolve);
    }
    EXPECT_EQ(R::DescribeCard(ship, {IDItem::Ship_01, IDRank::D, 0, 0}, wallet, false, false).power,
              "<color=\"white\">POWER </color><color=\"yellow\"> 100</color><color=\"green\"> +8.2</color>")
        << "the gain of a level reads as its table writes it";
}

// One item of each kind is bought and then upgraded, with the quest events counted separately for
// the two actions. The later parts empty the purse to see the refusals, and end with a purse that
// holds exactly the price.
TEST_F(HangarRules, BuyingAndUpgradingCountOnceAndAnnounceTheirChannel) {
    ListenQuests();
    Owned(IDItem::Gem).amount = 10000;
    Owned(IDItem::Coin).amount = 100000;
    using Q = EnumDefine::QuestType;
    struct Case {
        IDItem id;
        int channel;
        std::optional<Q> bought;  // what a buy counts, besides the gems spent
        Q upgraded;
    };
    // The channel depends on the kind of item: 7 for ships, 8 for drones, 9 for active skills and
    // 10 for talents. Both kinds of skill count towards the same upgrade quest.
    const std::vector<Case> cases = {
        {IDItem::Ship_03, 7, Q::AircraftCount, Q::UpgradeShip},
        {IDItem::Drone_03, 8, Q::DroneCount, Q::UpgradeDrone},
        {IDItem::Skill_Active_02, 9, std::nullopt, Q::UpgradeSkill},
        {IDItem::Skill_Talent_02, 10, std::nullopt, Q::UpgradeSkill},
    };
    auto count = [&](Q type) { return std::count_if(quests.begin(), quests.end(), [&](auto& q) { return q.questType == type; }); };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumNames::Text(c.id));
        const auto& row = dynamic_cast<const UpgradeEvovleDataBase&>(Item(c.id));
        ItemSaveData& save = Owned(c.id);
        // Level -1 makes the item unowned again whatever the fixture's save says, so that there is
        // something to buy.
        save.level = -1;
        quests.clear();
        R::ActionResult bought;
        // Buy hands its result to a callback instead of returning it. The checks right below rely
        // on the callback having run before Buy returns.
        R::Buy(row, save, "EquipmentPanel", [&](const R::ActionResult& r) { bought = r; });
        EXPECT_EQ(bought.outcome, R::Outcome::Done);
        EXPECT_EQ(bought.channel, c.channel);
        EXPECT_TRUE(save.IsUnlock());
        // The sum covers both kinds of purchase, so a ship counted as a drone as well would give
        // 2, and a skill counted as either would give 1 where 0 is due.
        EXPECT_EQ(count(Q::AircraftCount) + count(Q::DroneCount), c.bought ? 1 : 0);
        if (c.bought) {
            EXPECT_EQ(count(*c.bought), 1);
        }
        // The events of the purchase are dropped here, so the count below belongs to the upgrade
        // alone.
        quests.clear();
        const R::ActionResult up = R::Upgrade(row, save, Save(), "EquipmentPanel");
        EXPECT_EQ(up.channel, c.channel);
        EXPECT_EQ(count(c.upgraded), 1) << "counted once";
    }
    Owned(IDItem::Gem).amount = 0;
    // A refused purchase must leave the record as it was, so the level is set to -1 first and the
    // item is checked to be still locked afterwards.
    ItemSaveData& poor = Owned(IDItem::Ship_04);
    poor.level = -1;
    R::ActionResult refused;
    R::Buy(Ship(IDItem::Ship_04), poor, "EquipmentPanel", [&](const R::ActionResult& r) { refused = r; });
    // The currencies' names are plural already: the notice writes each once, as read.
    EXPECT_EQ(refused.notice, "YOU DON'T HAVE ENOUGH VOID GEMS");
    EXPECT_FALSE(poor.IsUnlock());
    Owned(IDItem::Coin).amount = 0;
    // A ship and a skill stand for the two families of rows; both must refuse with the same notice
    // when there are no coins.
    for (IDItem id : {IDItem::Ship_01, IDItem::Skill_Active_04}) {
        ItemSaveData& owned = Owned(id);
        owned.level = 0;
        const R::ActionResult up = R::Upgrade(dynamic_cast<const UpgradeEvovleDataBase&>(Item(id)), owned, Save(), "EquipmentPanel");
        EXPECT_EQ(up.outcome, R::Outcome::NotEnough) << EnumNames::Text(id);
        EXPECT_EQ(up.notice, "YOU DON'T HAVE ENOUGH STAR COINS") << EnumNames::Text(id);
    }
    // An upgrade pays the price of the level it reaches: 120 coins from level 0 to 1, exactly had.
    Owned(IDItem::Coin).amount = 120;
    ItemSaveData& first = Owned(IDItem::Ship_01);
    first.level = 0;
    EXPECT_EQ(R::Upgrade(Ship(IDItem::Ship_01), first, Save(), "EquipmentPanel").outcome, R::Outcome::Done);
    EXPECT_EQ(Owned(IDItem::Coin).amount, 0);
    EXPECT_EQ(first.level, 1);
}

// The first half plans evolves from made-up wallets and touches no save. The second half plans
// from the real save, applies the plan and checks every record it charges.
TEST_F(HangarRules, AnEvolveSpendsOwnDebrisFirstThenGolden) {
    // The row is copied so that the prices can be fixed at 12 debris and 50 gems. Index 1 is the
    // entry paid for the step from rank D to rank C.
    ShipDataBase ship = Ship(IDItem::Ship_01);
    ship.EvolveDatas[1].debrisPrice.amount = 12;
    ship.EvolveDatas[1].gemPrice.amount = 50;
    const ItemSaveData atCap{IDItem::Ship_01, IDRank::D, 0, 9};
    struct Case {
        int own, golden, gems;
        R::EvolveRefusal refusal;
        // With a price of 12, 7 own pieces are all spent and 5 golden ones fill the gap, leaving
        // the other golden pieces alone. With 5 and 5 the total of 10 is short, so the plan
        // refuses and spends nothing.
        int spendOwn, spendGolden;
    };
    const std::vector<Case> cases = {
        {7, 10, 50, R::EvolveRefusal::None, 7, 5},
        {15, 0, 50, R::EvolveRefusal::None, 12, 0},
        {12, 3, 50, R::EvolveRefusal::None, 12, 0},
        {1, 1, 10, R::EvolveRefusal::Gems, 0, 0},  // gems are tested before debris
        {5, 5, 50, R::EvolveRefusal::Debris, 0, 0},
    };
    for (const Case& c : cases) {
        const R::EvolvePlan plan = R::PlanEvolve(
            ship, atCap, Wallet({{IDItem::Ship_Debris_01, c.own}, {IDItem::Golden_Ship_Debris, c.golden}, {IDItem::Gem, c.gems}}));
        // The own amount is printed to tell which case failed, since no two cases have the same
        // one.
        EXPECT_EQ(plan.refusal, c.refusal) << c.own;
        EXPECT_EQ(plan.spendOwn, c.spendOwn) << c.own;
        EXPECT_EQ(plan.spendGolden, c.spendGolden) << c.own;
    }
    // Paid from the save: both ranks rise, the level stays, the golden record is charged 0.
    Owned(IDItem::Ship_Debris_01).amount = 12;
    // The 12 own pieces cover the price in full, so these 4 golden ones must still be there at the
    // end.
    Owned(IDItem::Golden_Ship_Debris).amount = 4;
    Owned(IDItem::Gem).amount = 60;
    ItemSaveData& owned = Owned(IDItem::Ship_01);
    owned.level = 9;
    owned.rank = IDRank::D;
    std::vector<StructDefine::ItemChange> changes;
    // The listener has to be in place before the evolve is applied, or the change events checked
    // at the end would be missed.
    EventDispatcher::Instance()->AddListener<StructDefine::ItemChange>([&](const StructDefine::ItemChange& c) { changes.push_back(c); });
    ListenQuests();
    // HoldingsOf answers from the save in the same form that Wallet answers from a map, so the
    // planner does not know which of the two it is given.
    const R::EvolvePlan plan = R::PlanEvolve(ship, owned, R::HoldingsOf(Save()));
    // Planning has changed nothing so far. The records are charged here: 60 gems less 50 leaves
    // 10, and 12 own pieces less 12 leaves 0.
    R::ApplyEvolve(plan, owned, Save(), "EquipmentEvolvePanel");
    EXPECT_EQ(std::count_if(quests.begin(), quests.end(), [](auto& q) { return q.questType == EnumDefine::QuestType::EvolveShip; }), 1);
    EXPECT_EQ(owned.rank, IDRank::C);
    EXPECT_EQ(owned.level, 9);
    // The debris record carries a rank of its own, which must rise together with the ship's.
    EXPECT_EQ(Owned(IDItem::Ship_Debris_01).rank, IDRank::C);
    EXPECT_EQ(Owned(IDItem::Ship_Debris_01).amount, 0);
    EXPECT_EQ(Owned(IDItem::Golden_Ship_Debris).amount, 4);
    EXPECT_EQ(Owned(IDItem::Gem).amount, 10);
    // The golden record is announced even though nothing was taken from it, with its amount still
    // at 4.
    EXPECT_TRUE(std::any_of(changes.begin(), changes.end(), [](auto& c) { return c.id == IDItem::Golden_Ship_Debris && c.amount == 4; }));
}

TEST_F(HangarRules, TheGridFillsRowsOfWholeColumns) {
    R::GridLayout grid;
    // Cards are 200 wide with gaps of 30, so three of them take 3 * 200 + 2 * 30 = 660 and fit
    // into 700, while a fourth would need 890.
    grid.width = 700;
    EXPECT_EQ(grid.Columns(), 3);
    // Ten cards in three columns need four rows, the last one partly filled. There is one gap
    // fewer than there are rows, which gives 890.
    EXPECT_FLOAT_EQ(grid.ContentHeight(10), 4 * 200 + 3 * 30);
    // With no rows there is no gap to subtract either, so the height must be 0 and not -30.
    EXPECT_FLOAT_EQ(grid.ContentHeight(0), 0);
    // Cards are numbered from 0 along the rows, so card 4 is the second in the second row. Its
    // centre lies half a card plus one step of 230 from each edge: 100 + 230 = 330, with y growing
    // downwards as a negative number.
    EXPECT_EQ(grid.CellCentre(4).x, 330);
    EXPECT_EQ(grid.CellCentre(4).y, -330);
    grid.width = 100;  // narrower than a card: still one column
    EXPECT_EQ(grid.Columns(), 1);
}

TEST_F(HangarRules, TheInformationPageWritesTheClassesOfTheRanks) {
    ShipDataBase ship = Ship(IDItem::Ship_01);
    // With 60 rows the level table is longer than the 50 levels of rank S, so the limits in the
    // texts cannot simply be its length.
    ship.Levels.resize(60);
    SkillDataBase talent = Skill(IDItem::Skill_Talent_01);
    talent.displayDescription = "Adds XX% shield";
    // The XX in the description is filled from this value as a percentage, 0.15 giving 15, and the
    // finished text is written in capitals.
    talent.levelsData.at(0).lstPropertySkill.at(0).value = 0.15f;
    const R::Holdings wallet = Wallet({});
    const R::InfoTexts b = R::DescribeInfo(ship, {IDItem::Ship_01, IDRank::B, 0, 0}, wallet);
    EXPECT_EQ(b.curClass, "<color=red>B CLASS: </color>MAX UPGRADE LEVEL 30, MAX BULLET LEVEL 7");
    EXPECT_EQ(b.nextClass, "<color=yellow>A CLASS: </color>MAX UPGRADE LEVEL 40, MAX BULLET LEVEL 8");
    EXPECT_TRUE(b.showDebris);
    const R::InfoTexts skill = R::DescribeInfo(Skill(IDItem::Skill_Active_01), {IDItem::Skill_Active_01, IDRank::D, 0, 0}, wallet);
    EXPECT_FALSE(skill.showDebris);
    EXPECT_EQ(R::DescribeInfo(talent, {IDItem::Skill_Talent_01, IDRank::D, 0, -1}, wallet).description, "ADDS 15% SHIELD");
    // S is the last rank, so there is no next class to write and no debris left to collect.
    const R::InfoTexts top = R::DescribeInfo(ship, {IDItem::Ship_01, IDRank::S, 0, 0}, wallet);
    EXPECT_EQ(top.curClass, "<color=red>S CLASS: </color>MAX UPGRADE LEVEL 50, MAX BULLET LEVEL 9");
    EXPECT_EQ(top.nextClass, "");
    EXPECT_FALSE(top.showDebris);
    EXPECT_EQ(top.viewItem, IDItem::Ship_01);
}

// The text has one digit for each offer: the first lights when the item can be bought, the second
// when it can be upgraded. Each case changes only the level and the purse.
TEST_F(HangarRules, RedDotsBuildTheirDigits) {
    const ShipDataBase& ship = Ship(IDItem::Ship_01);
    EXPECT_EQ(R::BadgeDigits(ship, {IDItem::Ship_01, IDRank::D, 0, 0}, Wallet({{IDItem::Coin, 500}})), "010");
    // The upgrade dot lights with exactly the 120 coins of level 1, not one fewer.
    EXPECT_EQ(R::BadgeDigits(ship, {IDItem::Ship_01, IDRank::D, 0, 0}, Wallet({{IDItem::Coin, 120}})), "010");
    EXPECT_EQ(R::BadgeDigits(ship, {IDItem::Ship_01, IDRank::D, 0, 0}, Wallet({{IDItem::Coin, 119}})), "000");
    // For an item not owned only the purchase digit can light, however rich the wallet is.
    EXPECT_EQ(R::BadgeDigits(Ship(IDItem::Ship_02), {IDItem::Ship_02, IDRank::D, 0, -1}, Wallet({{IDItem::Gem, 99999}})), "100");
    // The same gems light nothing here, and the text is a single 0 rather than three digits.
    EXPECT_EQ(R::BadgeDigits(Ship(IDItem::Ship_08), {IDItem::Ship_08, IDRank::D, 0, -1}, Wallet({{IDItem::Gem, 99999}})), "0");
    // A slot node gives nothing before its slot opens (the right drone slot opens at level 4).
    UpradeEvolveNode slot("SlotDroneRight");
    slot.itemType = ItemType::Ship;
    slot.idDirect = IDDirect::Right;
    // The child names the item whose digits the slot passes on; the slot itself adds only the
    // question of whether it is open.
    UpgradeEvovleTypeNode drone("Upgrade_Drone_01");
    drone.data = IDItem::Drone_01;
    slot.AddChild(drone);
    ManagerData::Instance()->playerInfo.levelUnlock = 0;
    slot.Build();
    EXPECT_EQ(slot.BuildVersion(), "");
    ManagerData::Instance()->playerInfo.levelUnlock = 4;
    // The node is built again after the unlock level changes, because the text read before belongs
    // to the earlier build. Only the length is checked: one child gives three digits.
    slot.Build();
    EXPECT_EQ(slot.BuildVersion().size(), 3u);
}

// The limit is inclusive: 29 stars of 30 leave the squad locked, and 30 open it. Both calls use
// the same squad, so the first must not have changed it.
TEST_F(HangarRules, SquadsUnlockByStars) {
    DesignPoisitionShopDataBase row;
    row.starRequire = 30;
    DesignPositionShopDataSave squad;
    squad.level = -1;
    EXPECT_FALSE(R::UnlockByStars(row, squad, 29));
    EXPECT_TRUE(R::UnlockByStars(row, squad, 30));
    EXPECT_TRUE(squad.Unlock());
    EXPECT_TRUE(squad.equipmentDatastage.datastage.empty()) << "unlocking fills no slot";
}
