// What a campaign battle costs and pays, as the save keeps it: level 2 played from the pre-battle
// page in one mode, won at once, left by the map, and the saved profile read back. Each row is a
// first win or a replay, with or without a coin talent owned.
#include "integration/StartupFixture.h"

#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/saves/PlayerInfo.h"
#include "game/data/ships/SkillDataBase.h"
#include "game/home/homepage/HomePage.h"
#include "game/home/prebattle/ModePlayPanel.h"
#include "game/home/prebattle/PrebatlePage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/match/screens/UIIngameManager.h"
#include "game/match/screens/VictoriaPanel.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace {

using IDItem = game::EnumDefine::IDItem;
using IDGameMode = game::EnumDefine::IDGameMode;

struct BattleCase {
    const char* name;
    IDGameMode open;        // the mode open on level 2 before the battle
    bool complete;          // all three modes won already
    IDGameMode played;
    IDItem talent;          // the one talent owned (None: none), at level 1
    int energy;             // spent on PLAY
    int coins, gems;        // gained by the win
    IDGameMode openAfter;
    bool completeAfter;
};

// A failing row names itself.
void PrintTo(const BattleCase& c, std::ostream* out) { *out << c.name; }

// Level 2 pays 220 coins on Easy, 330 on Medium and 440 with 15 gems on Hard for a first win,
// and a tenth of the coins for a replay. Salvager adds 6.5 % at level 1, Gold Rush 6.9 %.
const BattleCase kCases[] = {
    {"EasyFirstWin", IDGameMode::Easy, false, IDGameMode::Easy, IDItem::None, 5, 220, 0, IDGameMode::Medium, false},
    {"MediumFirstWinWithSalvager", IDGameMode::Medium, false, IDGameMode::Medium, IDItem::Skill_Talent_03, 10, 351, 0,
     IDGameMode::Hard, false},
    {"HardFirstWinCompletesTheLevel", IDGameMode::Hard, false, IDGameMode::Hard, IDItem::None, 15, 440, 15, IDGameMode::Hard,
     true},
    {"EasyReplayUnderAnOpenMedium", IDGameMode::Medium, false, IDGameMode::Easy, IDItem::None, 5, 22, 0, IDGameMode::Medium,
     false},
    {"HardReplayOfACompleteLevelWithGoldRush", IDGameMode::Hard, true, IDGameMode::Hard, IDItem::Skill_Talent_08, 15, 47, 0,
     IDGameMode::Hard, true},
};

class BattleRecordsTest : public zxtest::StartupFixture, public ::testing::WithParamInterface<BattleCase> {
protected:
    void TearDown() override {
        game::HomePage::ResetStartupQueue();
        StartupFixture::TearDown();
    }
    game::ItemsDatastageSave& Save() { return *game::ManagerData::Instance()->dataSave; }

    // The saved profile as written now.
    nlohmann::json Saved() {
        game::ManagerData::Instance()->Save();
        return nlohmann::json::parse(prefs.GetString(game::ItemsDatastageSave::kKey));
    }
    // The saved amount of an item, wherever its list is.
    static int SavedAmount(const nlohmann::json& node, IDItem id) {
        if (node.is_object()) {
            if (node.contains("id") && node.contains("amount") && node["id"] == static_cast<int>(id)) return node["amount"].get<int>();
            for (const auto& [key, child] : node.items())
                if (const int found = SavedAmount(child, id); found >= 0) return found;
        } else if (node.is_array()) {
            for (const auto& child : node)
                if (const int found = SavedAmount(child, id); found >= 0) return found;
        }
        return -1;
    }
    static nlohmann::json SavedLevel(const nlohmann::json& saved, int id) {
        for (const auto& level : saved["levelData"]["datastage"])
            if (level["idLevel"] == id) return level;
        return {};
    }
};

TEST_P(BattleRecordsTest, TheSaveKeepsTheSpendTheModesAndThePay) {
    const BattleCase& c = GetParam();
    game::HomePage::ResetStartupQueue();
    clock->Set(engine::TicksFromCivil({2026, 3, 14, 10, 0, 0}));
    prefs.SetString(game::ItemsDatastageSave::kKey, R"({"tutorialDatastage": {"curTutorial": 100}})");
    prefs.SetString(game::PlayerInfo::kKey, R"({"levelUnlock": 3})");
    world.scenes().LoadScene(0);
    Seconds(3.0);
    ASSERT_EQ(ActiveScene(), 1);
    game::UIHomeManager* home = game::UIHomeManager::Current();
    ASSERT_NE(home, nullptr);

    game::ManagerData& hub = *game::ManagerData::Instance();
    game::LevelDataSave& level = *Save().LevelData().GetItemData(2);
    level.curMode = c.open;
    level.isComplete = c.complete;
    for (game::SkillDataSave& skill : Save().SkillsData().datastage) {
        const auto* row = hub.dataBase.GetItemData<game::SkillDataBase>(skill.ID());
        if (row != nullptr && row->typeSkill == game::EnumDefine::SkillType::Talent) skill.level = skill.ID() == c.talent ? 1 : -1;
    }
    const nlohmann::json before = Saved();
    const int energy = 20;
    Save().GetItemData(IDItem::Energy)->amount = energy;

    auto* page = home->Show<game::PrebatlePage>();
    page->ShowLevel(1);
    Seconds(0.5);
    page->modePlayPanel()->OnSelectItem(c.played);
    page->ButtonPlay();
    EXPECT_EQ(SavedAmount(Saved(), IDItem::Energy), energy - c.energy) << "PLAY pays the mode's energy";
    Seconds(2.0);
    ASSERT_EQ(ActiveScene(), 2);

    game::UIIngameManager::Instance()->OnVictoria();
    Seconds(0.5);
    auto* victory = dynamic_cast<game::VictoriaPanel*>(game::UIIngameManager::Instance()->GetFrameActiveOnTop());
    ASSERT_NE(victory, nullptr);
    victory->ButtonMap();

    const nlohmann::json after = Saved();
    EXPECT_EQ(SavedAmount(after, IDItem::Coin) - SavedAmount(before, IDItem::Coin), c.coins);
    EXPECT_EQ(SavedAmount(after, IDItem::Gem) - SavedAmount(before, IDItem::Gem), c.gems);
    const nlohmann::json saved = SavedLevel(after, 2);
    ASSERT_FALSE(saved.is_null());
    EXPECT_EQ(saved["curMode"], static_cast<int>(c.openAfter));
    EXPECT_EQ(saved["isComplete"], c.completeAfter);
    Seconds(3.0);
    EXPECT_EQ(ActiveScene(), 1);
}

INSTANTIATE_TEST_SUITE_P(Level2, BattleRecordsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BattleCase>& info) { return std::string(info.param.name); });

}  // namespace
