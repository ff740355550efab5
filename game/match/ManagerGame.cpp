#include "game/match/ManagerGame.h"

#include "engine/core/ServiceRegistry.h"
#include "game/data/DataClock.h"
#include "game/data/EnumNames.h"
#include "game/data/ItemsDatastageSave.h"
#include "game/data/ManagerData.h"
#include "game/services/Tracking.h"

#include <string>

namespace game {

using IDDirect = EnumDefine::IDDirect;

void ManagerGame::OnAwake() {
    // The economy's analytics read the game type and level of the match from here.
    world().services().Set<IMatchState>(*this);
}

void ManagerGame::OnDestroy() {
    if (world().services().Get<IMatchState>() == this) world().services().Remove<IMatchState>();
    SingletonFreeAlive<ManagerGame>::OnDestroy();
}

std::int64_t ManagerGame::NowTicks() const { return DataClock::Now(); }

void ManagerGame::SetupStartGame(int levelSelectedValue, int curLevel, IDGameType iDGameType, IDGameMode iDGameMode,
                                 const RewardsData* rewards) {
    levelSelected = levelSelectedValue;
    curLevelWave = curLevel;
    idGameType = iDGameType;
    idGameMode = iDGameMode;
    score = 0;
    rounds = 0;
    rewardsInGame = rewards != nullptr ? rewards->Copy() : RewardsData();
    countTimeRevive = 0;
    timeStartGame = NowTicks();
    // The owned talent skills (LoadSkillsTalent) are taken here once the battle's skills exist.

    std::string modeName;
    if (ManagerData* data = ManagerData::Instance()) {
        if (const ModePlayData* mode = data->smallsData.modesPlay.GetItemData(idGameMode)) modeName = mode->Name();
    }
    Tracking* tracking = Tracking::Instance();
    if (tracking == nullptr) return;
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
    if (!saved->Complete() && saved->CurMode() == mode) return entry->rewardsData.Copy();
    for (const RewardData& reward : entry->rewardsData.Datastage()) {
        if (reward.IDItem() == IDItem::Coin) return RewardsData({RewardData(IDItem::Coin, reward.AmountMin() / 10)});
    }
    return {};
}

IDTutorial ManagerGame::GetIDTutorial() const {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || data->dataSave == nullptr) return IDTutorial::Ingame;  // nothing saved yet: a first run
    const IDTutorial cur = data->dataSave->TutorialDatastage().CurrentTutorial();
    const int levelUnlock = data->playerInfo.LevelUnlock();
    const auto& slots = data->dataBase.equipmentDatastage;
    if (cur == IDTutorial::Ingame) return IDTutorial::Ingame;
    if (levelUnlock >= slots.GetDataItem(ItemType::Ship, IDDirect::Left).levelUnlock && cur == IDTutorial::EquipmentDrone)
        return IDTutorial::EquipmentDrone;
    if (levelUnlock >= slots.GetDataItem(ItemType::Skill, IDDirect::Left).levelUnlock && cur == IDTutorial::EquipmentSkill)
        return IDTutorial::EquipmentSkill;
    if (levelUnlock <= 5) return IDTutorial::TutorialFinish;
    if (cur == IDTutorial::OpenChest_2) return IDTutorial::OpenChest_2;
    if (levelUnlock >= 12 && cur == IDTutorial::OpenChest_3) return IDTutorial::OpenChest_3;
    return IDTutorial::TutorialFinish;
}

void ManagerGame::StartTutorial(IDTutorial id) {
    timeStartTutoria = NowTicks();
    if (Tracking* tracking = Tracking::Instance()) tracking->LogEvent(EventLogTutorailBegin(EnumNames::Text(id)));
}

}  // namespace game
