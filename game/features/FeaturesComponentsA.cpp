/*
 * Passes the registry the page, panel and cell classes of the missions, daily, battle pass, online
 * and endless features in a single macro call, and keeps no state of its own.
 */
#include "game/features/FeaturesComponentsA.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/views/RewardItem.h"
#include "game/data/views/RewardsPanel.h"
#include "game/features/daily/DailyRewardPage.h"
#include "game/features/endless/EndlessRewardsPanel.h"
#include "game/features/missions/MissionPage.h"
#include "game/features/online/OnlineRewardsPage.h"
#include "game/features/pass/BattlePassPage.h"

namespace game {

void FeaturesComponentsA::Register(engine::ComponentRegistry& registry) {
    // MissionPage, DailyRewardPage, BattlePassPage and OnlineRewardsPage are also looked up by the
    // findPage link in FeaturesComponentsB.cpp, but that file's list doesn't register them; this
    // one does.
    ZX_REGISTER_COMPONENTS(registry, MissionPage, MissionTag, AchievementPanel, DailyMissionPanel,
        MissionItem, DailyMissionRewardItem, DailyRewardPage, DailyRewardItem, BattlePassPage, BattlePassItem,
        BattlePassRequireItem, BattlePassRewardsItem, BattlePassActivePage, OnlineRewardsPage,
        OnlineRewardsItem, EndlessRewardsPanel, EndlessTag, EndlessRewardsRankPanel, EndlessRewardsRoundPanel,
        EndlessRewardsRankItem, EndlessRewardsRoundItem);
}

}  // namespace game
