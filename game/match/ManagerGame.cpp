/*
 * Holds one match from set-up to its end and decides what a death, a win or a return home leads
 * to. SetupStartGame has to run first: the unlock, the finish event, the revive decision and the
 * coin multiplier read the level, start time, revive count and talents it fills in. At a win
 * UpdateLevel and SetupFinishGame must come before SetUpNextLevel, which moves the level index
 * they use. Saved data, tracking, screens, squad and waves are looked up at the time of use, and a
 * null one means a skipped step or a default result.
 */
#include "game/match/ManagerGame.h"


#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/data/saves/DataClock.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/ships/SkillDataBase.h"
#include "game/data/ships/SkillDataSave.h"
#include "game/data/ships/SkillDatastageSave.h"
#include "game/data/ships/SkillsDataBase.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/console/Logs.h"
#include "game/match/FeatureLinks.h"
#include "game/match/IDScene.h"
#include "game/match/ManagerScene.h"
#include "game/match/screens/PausePanel.h"
#include "game/match/screens/UIIngameManager.h"
#include "game/match/screens/UIIngamePage.h"
#include "game/match/squad/ManagerPlayer.h"
#include "game/services/analytics/EventLogCampaignFinish.h"
#include "game/services/analytics/EventLogTutorailBegin.h"
#include "game/services/analytics/EventLogTutorailComplete.h"
#include "game/services/analytics/Tracking.h"

#include <cmath>
#include <string>

namespace game {

using IDDirect = EnumDefine::IDDirect;

void ManagerGame::OnAwake() {
    // The economy's analytics read the game type and level of the match from here.
    world().services().Set<IMatchState>(*this);
}

void ManagerGame::OnDestroy() {
    // Another instance may have taken over the service by now, so the entry is removed only while
    // it still points to this object. Otherwise destroying a spare instance would unregister the
    // live one.
    if (world().services().Get<IMatchState>() == this) world().services().Remove<IMatchState>();
    SingletonFreeAlive<ManagerGame>::OnDestroy();
}

std::int64_t ManagerGame::NowTicks() const { return DataClock::Now(); }

void ManagerGame::AddScore(int value) {
    score += value;
    if (UIIngamePage* page = UIIngamePage::Current()) page->SetScore(GameHelper::ToAmount(score, false));
}

void ManagerGame::SetupStartGame(int levelSelectedValue, int curLevel, IDGameType iDGameType, IDGameMode iDGameMode,
                                 const RewardsData* rewards) {
    levelSelected = levelSelectedValue;
    curLevelWave = curLevel;
    idGameType = iDGameType;
    idGameMode = iDGameMode;
    score = 0;
    rounds = 0;
    // The list is copied because the caller may own it only briefly: SetUpReplayLevel passes the
    // address of a local. Null gives an empty list.
    rewardsInGame = rewards != nullptr ? rewards->Copy() : RewardsData();
    // A second copy, because AddReward and the coin talent change rewardsInGame during the match,
    // while a replay needs the list as it was here.
    rewardsStart = rewardsInGame.Copy();
    countTimeRevive = 0;
    lastBattleWon.reset();
    timeStartGame = NowTicks();
    LoadSkillsTalent();

    std::string modeName;
    if (ManagerData* data = ManagerData::Instance()) {
        if (const ModePlayData* mode = data->smallsData.modesPlay.GetItemData(idGameMode)) modeName = mode->Name();
    }
    Tracking* tracking = Tracking::Instance();
    // The match is fully set up by this point and only the start event is left, so a null tracker
    // costs nothing but the event.
    if (tracking == nullptr) return;
    // levelSelected counts from 0 and the events from 1: index 0 is logged as "1", and the
    // tutorial's index -1 as "0".
    const std::string level = std::to_string(levelSelected + 1);
    switch (idGameType) {
        case IDGameType::Normal: tracking->LogEvent(EventLogCampaignStart(level, modeName)); break;
        case IDGameType::Endless: tracking->LogEvent(EventLogEndlessStart(level)); break;
        case IDGameType::Boss: tracking->LogEvent(EventLogBossStart(level, modeName)); break;
        default: break;  // the event type logs nothing
    }
}

RewardsData ManagerGame::RewardsLevelCampaign(int level, IDGameMode mode) const {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || data->dataSave == nullptr) return {};
    const LevelRewardsDataBase* rewards = data->dataBase.LevelsRewardsData().GetItemData(level);
    if (rewards == nullptr) return {};
    TableEntry<LevelDataSave> saved = data->dataSave->LevelData().GetItemData(level);
    const ModeRewardsDataBase* entry = rewards->GetItemData(mode);
    if (entry == nullptr) return {};
    // Both conditions are needed for the full list: a completed level, or a mode other than the
    // level's current one, drops to the reduced coins below.
    if (!saved->Complete() && saved->CurMode() == mode) return entry->rewardsData.Copy();
    for (const RewardData& reward : entry->rewardsData.Datastage()) {
        // Integer division rounds down, so 250 coins give 25 and 9 coins give 0. The loop ends at
        // the first coin entry; other items and later coin entries are left out, and a list
        // without coins gives an empty result.
        if (reward.IDItem() == IDItem::Coin) return RewardsData({RewardData(IDItem::Coin, reward.AmountMin() / 10)});
    }
    return {};
}

// The checks run in order of priority and the first match wins. A saved step whose level is not
// reached yet comes back as TutorialFinish, so callers can't tell "not due yet" from "all done".
IDTutorial ManagerGame::GetIDTutorial() const {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || data->dataSave == nullptr) return IDTutorial::Ingame;  // nothing saved yet: a first run
    const IDTutorial cur = data->dataSave->TutorialDatastage().CurrentTutorial();
    const int levelUnlock = data->playerInfo.LevelUnlock();
    const auto& slots = data->dataBase.equipmentDatastage;
    if (cur == IDTutorial::Ingame) return IDTutorial::Ingame;
    // The saved step alone is not enough: the left ship slot must also be unlocked at the player's
    // level. The left skill slot below follows the same rule.
    if (levelUnlock >= slots.GetDataItem(ItemType::Ship, IDDirect::Left).levelUnlock && cur == IDTutorial::EquipmentDrone)
        return IDTutorial::EquipmentDrone;
    if (levelUnlock >= slots.GetDataItem(ItemType::Skill, IDDirect::Left).levelUnlock && cur == IDTutorial::EquipmentSkill)
        return IDTutorial::EquipmentSkill;
    // Chest steps need more than level 5: a saved OpenChest_2 gives TutorialFinish at level 5 and
    // OpenChest_2 at level 6. OpenChest_3 waits until level 12.
    if (levelUnlock <= 5) return IDTutorial::TutorialFinish;
    if (cur == IDTutorial::OpenChest_2) return IDTutorial::OpenChest_2;
    if (levelUnlock >= 12 && cur == IDTutorial::OpenChest_3) return IDTutorial::OpenChest_3;
    return IDTutorial::TutorialFinish;
}

void ManagerGame::StartTutorial(IDTutorial id) {
    // One field serves all steps, so starting a second step before the first completes restarts
    // the clock for both.
    timeStartTutoria = NowTicks();
    if (Tracking* tracking = Tracking::Instance()) tracking->LogEvent(EventLogTutorailBegin(EnumNames::Text(id)));
}

// The duration runs from the latest StartTutorial call, whichever step that was for; the id only
// names the event.
void ManagerGame::CompleteTutoria(IDTutorial id) {
    if (Tracking* tracking = Tracking::Instance())
        tracking->LogEvent(EventLogTutorailComplete(std::string(EnumNames::Text(id)), std::to_string(SecondsSince(timeStartTutoria))));
}

std::int64_t ManagerGame::SecondsSince(std::int64_t since) const {
    // Whole seconds, with the fraction cut off: 2.9 seconds count as 2. A start that lies ahead of
    // the current clock would give a negative time, which is returned as 0.
    const std::int64_t elapsed = (NowTicks() - since) / engine::kTicksPerSecond;
    return elapsed > 0 ? elapsed : 0;
}

void ManagerGame::LoadSkillsTalent() {
    // Emptied before the null check, so a reload doesn't add talents twice and missing save data
    // leaves no entries of an earlier match behind.
    dicPassiveSkill.clear();
    skillsDataSave.clear();
    skillsDataBase = nullptr;
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || data->dataSave == nullptr) return;
    // These are addresses of the saved entries, not copies. They hold only while those entries
    // stay in place, so the method has to run again after the saved list is rebuilt.
    for (SkillDataSave& saved : data->dataSave->SkillsData().datastage) skillsDataSave.push_back(&saved);
    skillsDataBase = dynamic_cast<const SkillsDataBase*>(data->dataBase.GetItemDatastage(ItemType::Skill));
    for (SkillDataSave* saved : skillsDataSave) {
        // A level below 0 keeps a skill out of the talents; level 0 counts as the first usable
        // one.
        if (saved->Level() < 0) continue;
        const auto* skill = data->dataBase.GetItemData<SkillDataBase>(saved->ID());
        if (skill != nullptr && skill->typeSkill == EnumDefine::SkillType::Talent)
            dicPassiveSkill.emplace_back(skill, saved->Level());
    }
}

std::string ManagerGame::MainShipName() const {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || data->dataSave == nullptr) return {};
    DesignPositionShipDatastageSave& squads = data->dataSave->DPSDatastage();
    for (DesignPositionShopDataSave& squad : squads.datastage) {
        // Only the selected squad matters. Once it is found the method returns from inside the
        // loop, with an empty name when its centre slot holds no ship or the item is unknown.
        if (squad.ID() != squads.IdSelected()) continue;
        const EquipmentDataSave& slot = squad.EquipmentDatastage().GetDataItem(ItemType::Ship, IDDirect::Center);
        if (!slot.isEquip || slot.idItem == EnumDefine::IDItem::None) return {};
        const ItemBaseData* item = data->dataBase.GetItemData(slot.idItem);
        return item != nullptr ? item->DisplayName() : std::string();
    }
    return {};
}

void ManagerGame::StartEnemy() {
    if (ManagerEnemies* enemies = ManagerEnemies::Current()) enemies->OnStartAttack(curLevelWave);
}

void ManagerGame::PauseGame(bool pause) {
    isPause = pause;
    world().time().SetTimeScale(pause ? 0.0f : 1.0f);
}

void ManagerGame::PlayerOnDeath() {
    UIIngameManager* screens = UIIngameManager::Instance();
    // Without the battle screens neither a revive nor a defeat can be shown, so the match ends on
    // home page 0.
    if (screens == nullptr) {
        BackHome(0);
        return;
    }
    if (PausePanel* pause = screens->GetFrame<PausePanel>(); pause != nullptr && pause->Showed()) pause->Hide();
    // Counts 0, 1 and 2 still offer a revive and 3 means defeat. The count rises in SetUpRevive,
    // not here, so an offer that is turned down uses none up.
    if (countTimeRevive < kMaxRevive) screens->OnRevive();
    else screens->OnDEFEATED();
}

void ManagerGame::SetUpRevive() {
    ++countTimeRevive;
    if (ManagerPlayer* squad = ManagerPlayer::Current()) squad->ReviveAfterDefeat();
}

void ManagerGame::UpdataCurWave(int curLevelWay) {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr) return;
    if (idGameType == IDGameType::Endless && data->dataSave != nullptr)
        data->dataSave->EndlessDatastage().UpdateStatsLast(score, curLevelWay);
    else if (idGameType == IDGameType::Boss)
        data->playerInfo.UpgradeCurLevelUnlockBoss(curLevelWay);
}

void ManagerGame::BackHome(int page) {
    pageBackHome = page;
    isPause = false;
    // The time scale is set on the World, not on the scene, so a battle left while paused must get
    // its normal speed back before the home scene loads.
    world().time().SetTimeScale(1.0f);
    if (ManagerScene* scenes = ManagerScene::Instance()) scenes->Load(IDScene::Home);
}

}  // namespace game

namespace game {

void ManagerGame::UpdateLevel() {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr) return;
    if (idGameType == IDGameType::Boss) {
        data->playerInfo.UpgradeLevelUnlockBoss(data->dataBase.DataBossBattles());
        return;
    }
    if (idGameType != IDGameType::Normal || data->dataSave == nullptr) return;
    // The saved levels are keyed by id, one above the index: levelSelected 4 is level id 5. The
    // unlock call below takes the index itself.
    data->dataSave->LevelData().GetItemData(levelSelected + 1)->UpCurMode(idGameMode);
    const bool raised = data->UpgradeLevelUnlock(levelSelected, 1);
    // True only when this very win raised the unlocked level to 5. Winning an older level again
    // while the unlocked level is 5 passes false.
    FeatureLinks::OfferSpinSingle(raised && data->playerInfo.LevelUnlock() == 5);
}

void ManagerGame::SetupFinishGame(bool victoria) {
    if (idGameType != IDGameType::Normal) return;
    ManagerData* data = ManagerData::Instance();
    Tracking* tracking = Tracking::Instance();
    if (data == nullptr || data->dataSave == nullptr || tracking == nullptr) return;
    const std::int64_t duration = SecondsSince(timeStartGame);
    const ManagerEnemies* enemies = ManagerEnemies::Current();
    // The running wave comes from the wave manager; without one, the wave the match was started at
    // is logged.
    const int wave = enemies != nullptr ? enemies->CurLevelWave() : curLevelWave;
    std::string modeName;
    if (const ModePlayData* mode = data->smallsData.modesPlay.GetItemData(idGameMode)) modeName = mode->Name();
    // Stays 0 when the level has no first-win entry for this mode.
    int firstWinCount = 0;
    if (FirtWinData* first = data->dataSave->LevelData().GetItemData(levelSelected + 1)->FirstWins().GetItemData(idGameMode))
        firstWinCount = victoria ? first->Win() : first->Upcount(1);
    tracking->LogEvent(EventLogCampaignFinish(std::to_string(levelSelected + 1), std::to_string(wave), modeName,
                                              victoria ? "Complete" : "Fail", std::to_string(firstWinCount),
                                              std::to_string(duration), MainShipName()));
}

float ManagerGame::GetPlusCoinFromPassiveSkill() const {
    // Talents don't add up: the first usable coin talent in saved order decides the multiplier.
    for (const auto& [skill, level] : dicPassiveSkill) {
        if (skill == nullptr || skill->typeActive != EnumDefine::TypeActive::Coin) continue;
        // The level is used as an index into the skill's level data, so it must lie between 0 and
        // MaxLevel() - 1.
        if (level < 0 || level >= skill->MaxLevel()) continue;
        // The stored value is the bonus share: 0.25 gives a multiplier of 1.25.
        return skill->GetLevelData(level).GetValueBySkillType(EnumDefine::SkillPropertyType::Value) + 1.0f;
    }
    return 1.0f;
}

// Works on rewardsInGame itself, so each call multiplies again: at 1.2, 100 coins become 120 and a
// second call would make them 144.
RewardsData& ManagerGame::GetTotalRewardsEndGame() { return AddInGameAndPassiveSKill(rewardsInGame); }

RewardsData& ManagerGame::AddInGameAndPassiveSKill(RewardsData& rewards) const {
    const double muti = GetPlusCoinFromPassiveSkill();
    for (RewardData& reward : rewards.datastage) {
        // In the default rounding mode nearbyint takes halves to the even number: at 1.25, 10
        // coins (12.5) become 12 and 30 coins (37.5) become 38.
        if (reward.IDItem() == IDItem::Coin) reward.SetAmount(static_cast<int>(std::nearbyint(muti * reward.AmountMin())));
    }
    return rewards;
}

void ManagerGame::SaveRewards(const RewardsData& rewards, std::string_view location, bool isGamePlay) {
    rewards.GenererRewardsClaim().ClaimRewards(location, isGamePlay);
}

void ManagerGame::SetUpNextLevel() {
    countTimeRevive = 0;
    // Only the index and the revive count change here; score, rewards, start time and talents keep
    // the old match's values until SetupStartGame runs.
    ++levelSelected;
}

}  // namespace game
