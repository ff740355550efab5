#include "game/home/prebattle/BattleStart.h"

#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/levels/LevelDataSave.h"
#include "game/data/levels/LevelRewardsDataBase.h"
#include "game/data/levels/ModeRewardsDataBase.h"
#include "game/home/boss/BossBattlePage.h"
#include "game/match/screens/ConfirmPage.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/framework/console/Logs.h"
#include "game/match/IDScene.h"
#include "game/match/LaunchBattle.h"
#include "game/match/ManagerGame.h"
#include "game/match/ManagerScene.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <fmt/format.h>

#include <optional>
#include <string>

namespace game {

using IDItem = EnumDefine::IDItem;

bool EnoughEnergy(int cost) { return HomeServices::Owned(IDItem::Energy) >= cost; }

bool StartBattle(const BattleStart& start) {
    ItemsDatastageSave* save = HomeServices::Save();
    ManagerGame* match = ManagerGame::Instance();
    if (save == nullptr || match == nullptr || !EnoughEnergy(start.energy)) return false;
    if (start.energy > 0) save->AddItemSoftData(IDItem::Energy, -start.energy, start.location, false);
    match->listItemBosster.clear();
    for (IDItem booster : start.boosters) {
        save->AddItemSoftData(booster, -1, start.location, false);
        match->listItemBosster.push_back(booster);
    }
    match->SetupStartGame(start.level, 0, start.type, start.mode, start.rewards);
    if (start.beforeLoad) start.beforeLoad();
    LeaveHomeBars();
    if (ManagerScene* scenes = ManagerScene::Instance()) scenes->Load(IDScene::Ingame);
    else if (engine::World* world = engine::World::TryCurrent()) world->scenes().LoadSceneAsync(static_cast<int>(IDScene::Ingame));
    return true;
}

void LeaveHomeBars() {
    UIHomeManager* home = UIHomeManager::Current();
    if (home == nullptr) return;
    home->Hide<BotPage>();
    if (TopPage* top = home->Hide<TopPage>()) {
        top->ChangeProfileToBack(false, std::nullopt);
        top->RemoveAllListerButtonBack();
    }
}

void OfferMore(IDItem id, int need) {
    ManagerData* data = ManagerData::Instance();
    const ItemBaseData* item = data != nullptr ? data->dataBase.GetItemData(id) : nullptr;
    const std::string name = item != nullptr ? item->DisplayName() : std::string("item");
    ConfirmPage::ShowGetMore(fmt::format("You not enough {} ({}/{})", name, HomeServices::Owned(id), need), id);
}

namespace {

// The rewards of a campaign level asked on the command line. The pre-battle page pays what it
// shows for the mode picked there; its locks keep every mode past the level's next one closed,
// and the command line opens such a mode as the level's next one: with its first-clear rewards.
RewardsData AskedCampaignRewards(const ManagerGame& match, const ManagerData& data, int level, IDGameMode mode) {
    const LevelRewardsDataBase* table = data.dataBase.LevelsRewardsData().GetItemData(level);
    const ModeRewardsDataBase* entry = table != nullptr ? table->GetItemData(mode) : nullptr;
    if (entry != nullptr && data.dataSave != nullptr) {
        TableEntry<LevelDataSave> saved = data.dataSave->LevelData().GetItemData(level);
        if (!saved->Complete() && static_cast<int>(mode) > static_cast<int>(saved->CurMode()))
            return entry->rewardsData.Copy();
    }
    return match.RewardsLevelCampaign(level, mode);
}

// A battle asked on the command line goes through the same start as the entry pages' Start
// buttons, with no energy.
bool EnterAskedBattle(const LaunchBattle& launch, ManagerGame& match) {
    const LaunchBattle* asked = &launch;
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr) return false;
    BattleStart start;
    start.location = "LoadingPage";
    start.type = asked->type;
    start.mode = asked->mode;
    RewardsData rewards;
    std::optional<BossBattleBase> lastBoss;
    switch (asked->type) {
        case EnumDefine::IDGameType::Endless: break;
        case EnumDefine::IDGameType::Halloween:
            // The event battle flies the waves of a campaign level and pays nothing of its own.
            if (data->dataBase.LevelData().GetLevelByIndex(asked->level - 1) == nullptr) {
                Logs::LogError("[LoadingPage] --battle halloween:" + std::to_string(asked->level) + ": no such level");
                return false;
            }
            start.level = asked->level - 1;
            break;
        case EnumDefine::IDGameType::Boss: {
            const BossBattleDatastageBase& bosses = data->dataBase.DataBossBattles();
            LevelUnLockBoss progress;
            progress.levelUnLock = asked->level - 1;
            lastBoss = BossBattlePage::EndBossOf(progress, bosses);
            if (!lastBoss) {
                Logs::LogError("[LoadingPage] --battle boss:" + std::to_string(asked->level) +
                               ": no boss battle at that unlock (the table has " +
                               std::to_string(bosses.lstDataBoss.size()) + " rows)");
                return false;
            }
            start.level = progress.levelUnLock;
            start.rewards = &lastBoss->rewards;
            break;
        }
        default:
            if (data->dataBase.LevelData().GetLevelByIndex(asked->level - 1) == nullptr) {
                Logs::LogError("[LoadingPage] --battle " + std::to_string(asked->level) + ": no such campaign level");
                return false;
            }
            rewards = AskedCampaignRewards(match, *data, asked->level, asked->mode);
            start.level = asked->level - 1;
            start.rewards = &rewards;
            break;
    }
    return StartBattle(start);
}

}  // namespace

void RegisterAskedBattleEntry() { AskedBattleEntry::Set(&EnterAskedBattle); }

}  // namespace game
