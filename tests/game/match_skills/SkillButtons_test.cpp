// A campaign battle as the program plays it (--battle 1) with a laser ship and the laser-gun skill
// equipped: two scripted taps fire the skill button and the super button once their first 10 s
// cool-downs have run; the guns rise and sweep, the ship goes super under the border, and the
// last frame is written as a picture.
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/views/DataViewComponents.h"
#include "game/enemies/EnemiesComponents.h"
#include "game/framework/helpers/FrameworkCoreComponents.h"
#include "game/framework/pages/FrameworkUiComponents.h"
#include "game/match/LaunchBattle.h"
#include "game/match/MatchComponents.h"
#include "game/match/screens/SkillView.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/squad/ManagerPlayer.h"
#include "game/match/weapons/ShipLasers.h"
#include "game/services/audio/ServicesComponents.h"

#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using IDItem = game::EnumDefine::IDItem;
using IDDirect = game::EnumDefine::IDDirect;
using ItemType = game::EnumDefine::ItemType;

TEST(SkillButtonsTest, TapsFireTheLaserGunsAndTheSuperPowerOfALaserShip) {
    const std::filesystem::path build(ZENTRIX_BUILD_DIR);
    const std::filesystem::path out = build / "skill_buttons.png";
    const std::filesystem::path data = build / "skill_buttons_data";
    const std::filesystem::path script = build / "skill_buttons.input";
    std::filesystem::remove(out);
    std::filesystem::remove_all(data);
    {
        // The window is 540 x 960; the skill button sits at (370, 885), the super button at (470, 885).
        std::ofstream input(script);
        input << "frame 740 down 370 885\nframe 742 up 370 885\nframe 745 down 470 885\nframe 747 up 470 885\n";
    }
    engine::LaunchOptions options;
    options.headless = true;
    options.frames = 830;
    options.screenshotPath = out.string();
    options.dataDir = data.string();
    options.assetsDir = (std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets").string();
    options.inputScript = script.string();
    options.seed = 3;
    game::LaunchBattle battle{1, game::EnumDefine::IDGameMode::Easy};
    auto runtime = zxtest::BattleRuntime(options, battle);
    ASSERT_NE(runtime, nullptr);
    engine::World& world = runtime->app().world();

    bool prepared = false, super = false, border = false, skillShown = false;
    int guns = 0, beams = 0;
    runtime->app().AddStageCallback(engine::FrameStage::Update, runtime->app().NewHookOwner(), [&](const engine::Time&) {
        // As soon as the save is loaded: the first tutorial is done and squad 1 flies Ship_07 with
        // the laser-gun skill.
        game::ManagerData* hub = game::ManagerData::Instance();
        if (!prepared && hub != nullptr && hub->dataSave != nullptr) {
            prepared = true;
            game::ItemsDatastageSave& save = *hub->dataSave;
            save.tutorialDatastage.curTutorial = game::EnumDefine::IDTutorial::TutorialFinish;
            auto& slots = save.DPSDatastage().datastage[0].EquipmentDatastage();
            slots.GetDataItem(ItemType::Ship, IDDirect::Center).SetEquipment(true, IDItem::Ship_07);
            slots.GetDataItem(ItemType::Skill, IDDirect::Left).SetEquipment(true, IDItem::Skill_Active_08);
            for (IDItem id : {IDItem::Ship_07, IDItem::Skill_Active_08})
                if (auto* owned = save.GetItemData(id); owned != nullptr && owned->level < 0) owned->level = 0;
        }
        if (game::ManagerPlayer::Current() == nullptr) return;
        if (const game::ShipBehaviorBase* ship = game::ManagerPlayer::Current()->GetShip()) super = super || ship->IsSuper();
        if (game::IngameSkillRow* row = game::IngameSkillRow::Current()) {
            border = border || (row->Border() != nullptr && row->Border()->StatusSuper());
            skillShown = skillShown || (row->ActiveView() != nullptr && row->ActiveView()->gameObject().activeInHierarchy());
        }
        guns = std::max(guns, static_cast<int>(world.FindObjectsOfType<game::GunLaser>().size()));
        beams = std::max(beams, static_cast<int>(world.FindObjectsOfType<game::ShipBulletLaser>().size()));
    });
    world.scenes().LoadScene(0);
    EXPECT_EQ(runtime->Run(), 0);
    EXPECT_TRUE(skillShown);
    EXPECT_GE(guns, 1);
    EXPECT_GE(beams, 2);  // the ship's own beam and the guns' sweeping ones
    EXPECT_TRUE(super);
    EXPECT_TRUE(border);
    EXPECT_TRUE(std::filesystem::exists(out));
    world.services().Remove<game::LaunchBattle>();
}

}  // namespace
