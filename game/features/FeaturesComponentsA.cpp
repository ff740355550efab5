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
    registry.Register<MissionPage>("MissionPage");
    registry.Register<MissionTag>("MissionTag");
    registry.Register<AchievementPanel>("AchievementPanel");
    registry.Register<DailyMissionPanel>("DailyMissionPanel");
    registry.Register<MissionItem>("MissionItem");
    registry.Register<DailyMissionRewardItem>("DailyMissionRewardItem");
    registry.Register<DailyRewardPage>("DailyRewardPage");
    registry.Register<DailyRewardItem>("DailyRewardItem");
    registry.Register<BattlePassPage>("BattlePassPage");
    registry.Register<BattlePassItem>("BattlePassItem");
    registry.Register<BattlePassRequireItem>("BattlePassRequireItem");
    registry.Register<BattlePassRewardsItem>("BattlePassRewardsItem");
    registry.Register<BattlePassActivePage>("BattlePassActivePage");
    registry.Register<OnlineRewardsPage>("OnlineRewardsPage");
    registry.Register<OnlineRewardsItem>("OnlineRewardsItem");
    registry.Register<EndlessRewardsPanel>("EndlessRewardsPanel");
    registry.Register<EndlessTag>("EndlessTag");
    registry.Register<EndlessRewardsRankPanel>("EndlessRewardsRankPanel");
    registry.Register<EndlessRewardsRoundPanel>("EndlessRewardsRoundPanel");
    registry.Register<EndlessRewardsRankItem>("EndlessRewardsRankItem");
    registry.Register<EndlessRewardsRoundItem>("EndlessRewardsRoundItem");
}

}  // namespace game
