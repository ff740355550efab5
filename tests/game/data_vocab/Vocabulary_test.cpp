// The vocabulary's numbers are the save format: these must never move.
#include "game/data/core/EnumDefine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace {

using game::EnumDefine;
using game::EnumNames;

// One row of the table below, reduced to plain integers so that members of different enumerations
// fit in one array.
struct SavedValue {
    std::string name;   // as the game spells it
    int value;          // as the saves hold it
    int actual;         // what the enumeration says
};

// Takes a member of whichever enumeration and casts it to int; the saved number is passed
// separately and never derived from the member.
template <class E>
SavedValue Row(std::string name, int value, E member) {
    return {std::move(name), value, static_cast<int>(member)};
}

TEST(Vocabulary, SaveFormatValuesStand) {
    using I = EnumDefine::IDItem;
    // The numbers are written out by hand on purpose. Inserting a member in the middle of an
    // enumeration shifts those after it, and the rows here then fail. Such a failure calls for
    // restoring the number in the enumeration, not for changing the row, because existing saves
    // hold the old value.
    const SavedValue rows[] = {
        Row("IDItem.None", -1, I::None),
        Row("IDItem.XP", 7, I::XP),
        Row("IDItem.Ship_01", 50, I::Ship_01),
        Row("IDItem.Drone_08", 65, I::Drone_08),
        Row("IDItem.Drone_Debris_08", 115, I::Drone_Debris_08),
        Row("IDItem.Golden_Drone_Debris", 149, I::Golden_Drone_Debris),
        Row("IDItem.Chest_Ultimate", 199, I::Chest_Ultimate),
        Row("IDItem.DailyLogin_28", 227, I::DailyLogin_28),
        Row("IDItem.ShopGem_08", 355, I::ShopGem_08),
        Row("IDItem.ShopHotDeal_05", 405, I::ShopHotDeal_05),
        Row("IDItem.ShopHotDeal_00", 420, I::ShopHotDeal_00),
        Row("IDItem.Skill_Active_10", 619, I::Skill_Active_10),
        Row("IDItem.Golden_Skill_Active_Debris", 749, I::Golden_Skill_Active_Debris),
        Row("IDItem.Random_Skill_Talent_Debris", 804, I::Random_Skill_Talent_Debris),
        Row("IDItem.Energy_03", 853, I::Energy_03),
        Row("IDItem.BoosterLife_03", 892, I::BoosterLife_03),
        Row("IDItem.SpinSingle_6", 955, I::SpinSingle_6),
        Row("ItemType.Skill", 3, EnumDefine::ItemType::Skill),
        Row("ItemType.Stats", 10, EnumDefine::ItemType::Stats),
        Row("ItemType.SpinSingle", 15, EnumDefine::ItemType::SpinSingle),
        Row("ItemType.None", std::numeric_limits<std::int32_t>::max(), EnumDefine::ItemType::None),
        Row("IDRank.S", 4, EnumDefine::IDRank::S),
        Row("IDShip.Ship_All", 99, EnumDefine::IDShip::Ship_All),
        Row("SkillType.Active", 20, EnumDefine::SkillType::Active),
        Row("BoosterType.None", 10, EnumDefine::BoosterType::None),
        Row("CurrencyType.Energy", 8, EnumDefine::CurrencyType::Energy),
        Row("IDGameType.Halloween", 3, EnumDefine::IDGameType::Halloween),
        Row("IDGameMode.Hard", 2, EnumDefine::IDGameMode::Hard),
        Row("IDBullet.Drone_6_Bullet", 22, EnumDefine::IDBullet::Drone_6_Bullet),
        Row("IDTutorial.OpenChest_3", 4, EnumDefine::IDTutorial::OpenChest_3),
        Row("IDTutorial.TutorialFinish", 100, EnumDefine::IDTutorial::TutorialFinish),
        Row("StatusNormal.FinishAfter", 8, EnumDefine::StatusNormal::FinishAfter),
        Row("IDRankEndless.General_8", 15, EnumDefine::IDRankEndless::General_8),
        Row("QuestType.AircraftCount", 15, EnumDefine::QuestType::AircraftCount),
        Row("QuestType.Spendcoins", 21, EnumDefine::QuestType::Spendcoins),
        Row("QuestType.SpendGems", 32, EnumDefine::QuestType::SpendGems),
        Row("QuestType.UpgradeShip", 35, EnumDefine::QuestType::UpgradeShip),
        Row("PageType.Game", 2, EnumDefine::PageType::Game),
        Row("IDDirect.RightUp", 6, EnumDefine::IDDirect::RightUp),
    };
    // EXPECT lets the loop go on, so one run names every value that has moved.
    for (const SavedValue& row : rows) EXPECT_EQ(row.actual, row.value) << row.name;
}

TEST(Vocabulary, EveryEnumerationIsThirtyTwoBitSigned) {
    // Checked while compiling, so a change of width or sign stops the build. With a fixed
    // underlying type, casting a number that is no member, such as 404 below, is also well
    // defined.
    static_assert(std::is_same_v<std::underlying_type_t<EnumDefine::IDItem>, std::int32_t>);
    static_assert(std::is_same_v<std::underlying_type_t<EnumDefine::ItemType>, std::int32_t>);
    static_assert(std::is_same_v<std::underlying_type_t<EnumDefine::QuestType>, std::int32_t>);
    // Adding or removing a member changes these counts, so they have to be updated together with
    // the enumeration.
    EXPECT_EQ(EnumNames::Members<EnumDefine::QuestType>().size(), 36u);
    EXPECT_EQ(EnumNames::Members<EnumDefine::IDItem>().size(), 179u);  // None and 178 items
}

TEST(Vocabulary, IDItemNamesAndValuesConvertBothWays) {
    using I = EnumDefine::IDItem;
    // Every name parses back to its value, and every value's name is its first name.
    std::set<int> seen;
    // Parsing must work for every name, while the way back from value to name can give only one
    // name for each value.
    for (const auto& member : EnumNames::Members<I>()) {
        EXPECT_EQ(EnumNames::Parse<I>(member.name), member.value) << member.name;
        // The insert succeeds only the first time a value appears, so later names for the same
        // value skip the check. Of the names sharing 355, ShopGem_06 is compared and the other two
        // are not.
        if (seen.insert(static_cast<int>(member.value)).second) {
            EXPECT_EQ(EnumNames::Name(member.value), member.name);
        }
    }
    // Three names share 355: they all read back as one item.
    EXPECT_EQ(EnumNames::Parse<I>("ShopGem_07"), I::ShopGem_06);
    // Reading a name and writing it again can therefore change its spelling, though not its value.
    EXPECT_EQ(EnumNames::Name(I::ShopGem_08), "ShopGem_06");
    // Values in the gaps are no item; their text is the number.
    EXPECT_FALSE(EnumNames::IsMember(static_cast<I>(404)));
    // Text gives something printable even for a number that is no member, which is why log
    // messages can use it.
    EXPECT_EQ(EnumNames::Text(static_cast<I>(404)), "404");
    EXPECT_EQ(EnumNames::Text(I::Golden_Ship_Debris), "Golden_Ship_Debris");
    // Parsing is case sensitive: the member is spelled "Coin".
    EXPECT_FALSE(EnumNames::Parse<I>("coin").has_value());
    // ItemType has gaps in the middle of its range, at 2 and 9, so lying between two members does
    // not make a number valid.
    EXPECT_FALSE(EnumNames::IsMember(static_cast<EnumDefine::ItemType>(2)));
    EXPECT_FALSE(EnumNames::IsMember(static_cast<EnumDefine::ItemType>(9)));
    EXPECT_EQ(EnumNames::Name(EnumDefine::IDGameType::Normal), "Normal");
    // The bare name, without the enclosing EnumDefine.
    EXPECT_EQ(EnumNames::TypeName<EnumDefine::IDRank>(), "IDRank");
}

}  // namespace
