// The replay of a match from its end screens: the same level, type and mode set up afresh.
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/match/ManagerGame.h"

namespace game {

namespace {
// What the endless and boss-battle entry pages spend.
constexpr int kEntryEnergy = 10;
}  // namespace

int ManagerGame::ReplayEnergy() const {
    if (idGameType != EnumDefine::IDGameType::Normal) return kEntryEnergy;
    const ManagerData* data = ManagerData::Instance();
    const ModePlayData* mode = data != nullptr ? data->smallsData.modesPlay.GetItemData(idGameMode) : nullptr;
    return mode != nullptr ? mode->EnegyRequire() : kEntryEnergy;
}

bool ManagerGame::SetUpReplayLevel(std::string_view location, int energy) {
    ManagerData* data = ManagerData::Instance();
    if (data == nullptr || data->dataSave == nullptr) return false;
    ItemsDatastageSave& save = *data->dataSave;
    if (!save.CheckEnought(EnumDefine::IDItem::Energy, energy)) return false;
    save.AddItemSoftData(EnumDefine::IDItem::Energy, -energy, location, false);
    listItemBosster.clear();
    const RewardsData fresh = idGameType == EnumDefine::IDGameType::Normal && levelSelected >= 0
                                  ? RewardsLevelCampaign(levelSelected + 1, idGameMode)
                                  : rewardsStart.Copy();
    SetupStartGame(levelSelected, 0, idGameType, idGameMode, &fresh);
    return true;
}

}  // namespace game
