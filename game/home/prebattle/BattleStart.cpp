/*
 * Turns an entry page's choices into a running battle: it checks the energy, takes the costs from
 * the save, hands the match its set-up and then leaves the home screen for the battle scene. The
 * same file clears the home bars and builds the offer shown when an item runs short.
 */
#include "game/home/prebattle/BattleStart.h"

#include "game/data/items/ItemBaseData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/home/dialogs/ConfirmPage.h"
#include "game/home/routing/BotPage.h"
#include "game/home/routing/HomeServices.h"
#include "game/home/routing/TopPage.h"
#include "game/home/routing/UIHomeManager.h"
#include "game/match/IDScene.h"
#include "game/match/ManagerGame.h"
#include "game/match/ManagerScene.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <fmt/format.h>

namespace game {

using IDItem = EnumDefine::IDItem;

bool EnoughEnergy(int cost) { return HomeServices::Owned(IDItem::Energy) >= cost; }

bool StartBattle(const BattleStart& start) {
    ItemsDatastageSave* save = HomeServices::Save();
    ManagerGame* match = ManagerGame::Instance();
    // Everything that can refuse the start is tested before the first spend, so false means
    // nothing was taken. A cost equal to the amount owned passes: 5 owned and a cost of 5 leaves
    // 0.
    if (save == nullptr || match == nullptr || !EnoughEnergy(start.energy)) return false;
    if (start.energy > 0) save->AddItemSoftData(IDItem::Energy, -start.energy, start.location, false);
    // The list is emptied first, or boosters from the previous battle would carry over. Amounts
    // aren't checked here, so the caller must pass only boosters the player owns.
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
    // An id without catalogue data still gives a readable text: with 3 owned and 5 needed, "You
    // not enough item (3/5)".
    const std::string name = item != nullptr ? item->DisplayName() : std::string("item");
    ConfirmPage::ShowGetMore(fmt::format("You not enough {} ({}/{})", name, HomeServices::Owned(id), need), id);
}

}  // namespace game
