// Keyed lists: lookups in list order, the miss behaviour of each base, duplicate refusal, and
// the JSON form (field names are the save format).
#include "game/framework/records/ResourceLogger.h"
#include "game/data/saves/DatastageBase.h"
#include "game/data/saves/DatastageBaseEnum.h"
#include "game/data/saves/DatastageSaveEnum.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/saves/GSDatastageBase.h"
#include "game/data/saves/GSDatastageBaseEnum.h"
#include "game/data/saves/STODatastageBaseEnum.h"

#include "TempAssets.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/json/JsonRecord.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::EnumDefine;
using Mode = EnumDefine::IDGameMode;

// A row with a number as its key. The lists find rows through ID(), so a row type must offer that
// method.
struct LevelRow {
    int id = 0;
    int stars = 0;
    std::string name;
    int ID() const { return id; }
};
// The order of the names here is the order of the fields in the written JSON, which the exact
// texts below depend on.
ZX_RECORD_FIELDS(LevelRow, id, stars, name)

struct ModeRow {
    Mode mode = Mode::Easy;
    int energy = 5;
    Mode ID() const { return mode; }
};
// The enumeration is written as its number, and energy keeps its default of 5 when its text cannot
// be read.
ZX_RECORD_FIELDS(ModeRow, mode, energy)

// A saved list with a field of its own, declared base first.
class ProgressList : public game::DatastageSaveEnum<ModeRow, Mode> {
public:
    int idSelected = -1;
    std::string keySave() const override { return "modesSave"; }
    // Self may be const or not, so one list of fields can serve both writing and filling.
    template <class Self, class V>
    static void ZxFields(Self& self, V& visit) {
        // Visiting the base first puts "datastage" before "idSelected" in the saved text; swapping
        // the two lines would change the output.
        DatastageSaveEnum::ZxFields(self, visit);
        visit("idSelected", self.idSelected);
    }
};

TEST(TableBases, DatastageBaseMissGivesAFreshUnstoredEntryEveryTime) {
    engine::LogCapture log;
    game::DatastageBase<LevelRow, int> table;
    // A miss still gives something that can be used through the arrow; IsStored is how a caller
    // tells it from an entry of the list.
    auto first = table.GetItemData(5);
    EXPECT_FALSE(first.IsStored());
    first->stars = 3;  // belongs to the caller alone
    auto second = table.GetItemData(5);
    // Both results are alive at this point, so different addresses prove two separate entries, not
    // one shared default.
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(second->stars, 0);
    EXPECT_TRUE(table.Datastage().empty());
    EXPECT_TRUE(log.Contains("Item 5 Not Exist."));
}

TEST(TableBases, LookupsAnswerTheFirstMatchAndChangeItInPlace) {
    game::DatastageBase<LevelRow, int> table;
    // AddItemData would refuse the second 2, so only a direct write can set up this duplicate.
    table.datastage = {{1, 1, "a"}, {2, 0, "b"}, {2, 0, "shadowed"}};  // written directly, as loading does
    auto hit = table.GetItemData(2);
    ASSERT_TRUE(hit.IsStored());
    EXPECT_EQ(hit->name, "b");
    hit->stars = 3;
    // The hit refers to the element in the list, so the change is visible there. Index 1 is "b",
    // the first row with key 2.
    EXPECT_EQ(table.datastage[1].stars, 3);
    EXPECT_TRUE(table.ItemExist(1));
    EXPECT_FALSE(table.ItemExist(9));
}

TEST(TableBases, AddingATakenKeyIsRefusedWithItsKey) {
    engine::LogCapture log;
    game::DatastageBaseEnum<ModeRow, Mode> table;
    EXPECT_TRUE(table.AddItemData({Mode::Medium, 10}));
    EXPECT_FALSE(table.AddItemData({Mode::Medium, 99}));
    ASSERT_EQ(table.Datastage().size(), 1u);
    // The refused row leaves the stored one alone: 10 stays and 99 is dropped.
    EXPECT_EQ(table.Datastage()[0].energy, 10);
    EXPECT_TRUE(log.Contains("Item Medium Exist."));

    // The same rule for a number key, whose message shows the number where the enumeration key
    // shows its name.
    game::DatastageBase<LevelRow, int> levels;
    EXPECT_TRUE(levels.AddItemData({7, 0, "x"}));
    EXPECT_FALSE(levels.AddItemData({7, 1, "y"}));
    EXPECT_TRUE(log.Contains("Item 7 Exist."));
}

// The bases whose miss answers nothing, one behaviour.
template <class Table>
class NullOnMiss : public ::testing::Test {};
using NullOnMissTables =
    ::testing::Types<game::DatastageBaseEnum<ModeRow, Mode>, game::GSDatastageBaseEnum<ModeRow, Mode>,
                     game::STODatastageBaseEnum<ModeRow, Mode>>;
TYPED_TEST_SUITE(NullOnMiss, NullOnMissTables);

// Runs once for each of the three list types above, so a difference in behaviour is reported for
// the type concerned.
TYPED_TEST(NullOnMiss, MissLogsTheMemberNameAndAnswersNothing) {
    engine::LogCapture log;
    TypeParam table;
    table.datastage = {{Mode::Easy, 5}, {Mode::Medium, 10}};
    // Looks up through a const reference, which checks that a list can be read without write
    // access.
    const TypeParam& readOnly = table;
    EXPECT_EQ(table.GetItemData(Mode::Medium)->energy, 10);
    EXPECT_EQ(readOnly.GetItemData(Mode::Hard), nullptr);
    EXPECT_TRUE(log.Contains("Item Hard Not Exist."));
    // 42 is no member of the enumeration, so the message falls back to the number.
    EXPECT_EQ(table.GetItemData(static_cast<Mode>(42)), nullptr);
    EXPECT_TRUE(log.Contains("Item 42 Not Exist."));
    // Neither miss added a row.
    EXPECT_EQ(table.Datastage().size(), 2u);
}

TEST(TableBases, GSDatastageBaseMissAnswersNothing) {
    engine::LogCapture log;
    game::GSDatastageBase<LevelRow, int> table;
    table.datastage = {{1, 0, "a"}};
    EXPECT_EQ(table.GetItemData(1)->name, "a");
    EXPECT_EQ(table.GetItemData(3), nullptr);
    EXPECT_TRUE(log.Contains("Item 3 Not Exist."));
}

TEST(TableBases, JsonKeepsTheFieldNamesAndTheSubclassFieldsAfterTheBase) {
    ProgressList saved;
    saved.datastage = {{Mode::Hard, 15}};
    saved.idSelected = 2;
    // The exact text fixes the field names, their order and the enumeration written as a number,
    // Hard being 2.
    EXPECT_EQ(engine::ToJsonText(saved), R"({"datastage":[{"mode":2,"energy":15}],"idSelected":2})");
    EXPECT_EQ(saved.KeySave(), "modesSave");

    ProgressList back;
    ASSERT_TRUE(engine::FillFromJsonText(back, engine::ToJsonText(saved), "modesSave"));
    ASSERT_EQ(back.Datastage().size(), 1u);
    EXPECT_EQ(back.GetItemData(Mode::Hard)->energy, 15);
    EXPECT_EQ(back.idSelected, 2);

    // This base writes two sheet fields ahead of its rows, and one left unset is still written, as
    // an empty string.
    game::GSDatastageBase<LevelRow, int> table;
    table.idSheets = "sheet-1";
    table.datastage = {{4, 2, "Ring"}};
    EXPECT_EQ(engine::ToJsonText(table),
              R"({"idSheets":"sheet-1","nameSheet":"","datastage":[{"id":4,"stars":2,"name":"Ring"}]})");
}

TEST(TableBases, AssetTablesLoadThroughTheAssetDatabaseAndKeepDefaultsOfBrokenFields) {
    zx_test::TempAssets dir;
    dir.Write("Data/Modes.json", R"({"datastage": [{"mode": 0, "energy": 5}, {"mode": 2, "energy": "lots"}]})");
    engine::AssetDatabase assets(dir.Root());
    engine::LogCapture log;

    game::GSDatastageBaseEnum<ModeRow, Mode> modes;
    // A single unreadable field does not make the whole load fail: both rows are kept and only
    // that field is reported.
    ASSERT_TRUE(game::ResourceLogger::Fill(modes, assets, "Data/Modes"));
    ASSERT_EQ(modes.Datastage().size(), 2u);
    EXPECT_EQ(modes.GetItemData(Mode::Hard)->energy, 5);  // the default: the text was no number
    EXPECT_TRUE(log.Contains("datastage[1].energy"));

    game::GSDatastageBaseEnum<ModeRow, Mode> missing;
    // An absent asset, unlike a broken field, does fail, and the table stays empty.
    EXPECT_FALSE(game::ResourceLogger::Fill(missing, assets, "Data/Nothing"));
    EXPECT_TRUE(missing.Datastage().empty());
}

}  // namespace
