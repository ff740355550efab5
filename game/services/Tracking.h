#pragma once
// The game's analytics tracker: one LogEvent per event record, each sending its event name with
// its parameters in a fixed order (an empty field is left out; "Null" is ordinary text). The
// order is the reports' and differs from a record's field order in places ("videoAds" sends
// adsType, status, level, location, gameMode). EventLogAchievementAdd goes out under
// "achievementCompleted", like EventLogAchievementCompleted: only the moment tells them apart.
// Currency events keep `location` in the record but do not send it.
//
//     Tracking::Instance()->LogEvent(EventLogCampaignStart("3", "Easy"));
//
// Waking the tracker brings the analytics service up. Main thread only.
#include "game/framework/SingletonFreeAlive.h"
#include "game/services/Events.h"
#include "game/services/EventLogVideoAds.h"
#include "game/services/EventLogDailyQuestAdd.h"
#include "game/services/EventLogDailyQuestComplete.h"
#include "game/services/EventLogDailyQuestClaimed.h"
#include "game/services/EventLogAchievementAdd.h"
#include "game/services/EventLogAchievementCompleted.h"
#include "game/services/EventLogAchievementClaimed.h"
#include "game/services/EventLogEarnVirtualCurrency.h"
#include "game/services/EventSpendEarnVirtualCurrency.h"
#include "game/services/EventLogItemsChange.h"
#include "game/services/EventLogShipUnlocked.h"
#include "game/services/EventLogShipPurchased.h"
#include "game/services/EventLogShipUpgraded.h"
#include "game/services/EventLogLogin.h"
#include "game/services/EventLogCampaignStart.h"
#include "game/services/EventLogCampaignFinish.h"
#include "game/services/EventLogEndlessStart.h"
#include "game/services/EventLogEndlessFinish.h"
#include "game/services/EventLogBossStart.h"
#include "game/services/EventLogBossFinish.h"
#include "game/services/EventLogTutorailBegin.h"
#include "game/services/EventLogTutorailComplete.h"

#include <string>
#include <string_view>

namespace game {

class Tracking : public SingletonFreeAlive<Tracking> {
public:
    // An event as it is sent: its name and its parameters.
    struct Event {
        std::string_view name;
        Events::ParameterBuilder builder;
    };

    void LogEvent(const EventLogVideoAds& record);
    void LogEvent(const EventLogDailyQuestAdd& record);
    void LogEvent(const EventLogDailyQuestComplete& record);
    void LogEvent(const EventLogDailyQuestClaimed& record);
    void LogEvent(const EventLogAchievementAdd& record);
    void LogEvent(const EventLogAchievementCompleted& record);
    void LogEvent(const EventLogAchievementClaimed& record);
    void LogEvent(const EventLogEarnVirtualCurrency& record);
    void LogEvent(const EventSpendEarnVirtualCurrency& record);
    void LogEvent(const EventLogItemsChange& record);
    void LogEvent(const EventLogShipUnlocked& record);
    void LogEvent(const EventLogShipPurchased& record);
    void LogEvent(const EventLogShipUpgraded& record);
    void LogEvent(const EventLogLogin& record);
    void LogEvent(const EventLogCampaignStart& record);
    void LogEvent(const EventLogCampaignFinish& record);
    void LogEvent(const EventLogEndlessStart& record);
    void LogEvent(const EventLogEndlessFinish& record);
    void LogEvent(const EventLogBossStart& record);
    void LogEvent(const EventLogBossFinish& record);
    void LogEvent(const EventLogTutorailBegin& record);
    void LogEvent(const EventLogTutorailComplete& record);

    // An event built by the caller; nothing in the game uses these two.
    void LogEvent(std::string_view eventName, const Events::ParameterBuilder& builder);
    static Events::ParameterBuilder GetBuilder() { return Events::ParameterBuilder::Create(); }

    // What LogEvent sends for a record.
    static Event Build(const EventLogVideoAds& record);
    static Event Build(const EventLogDailyQuestAdd& record);
    static Event Build(const EventLogDailyQuestComplete& record);
    static Event Build(const EventLogDailyQuestClaimed& record);
    static Event Build(const EventLogAchievementAdd& record);
    static Event Build(const EventLogAchievementCompleted& record);
    static Event Build(const EventLogAchievementClaimed& record);
    static Event Build(const EventLogEarnVirtualCurrency& record);
    static Event Build(const EventSpendEarnVirtualCurrency& record);
    static Event Build(const EventLogItemsChange& record);
    static Event Build(const EventLogShipUnlocked& record);
    static Event Build(const EventLogShipPurchased& record);
    static Event Build(const EventLogShipUpgraded& record);
    static Event Build(const EventLogLogin& record);
    static Event Build(const EventLogCampaignStart& record);
    static Event Build(const EventLogCampaignFinish& record);
    static Event Build(const EventLogEndlessStart& record);
    static Event Build(const EventLogEndlessFinish& record);
    static Event Build(const EventLogBossStart& record);
    static Event Build(const EventLogBossFinish& record);
    static Event Build(const EventLogTutorailBegin& record);
    static Event Build(const EventLogTutorailComplete& record);

protected:
    void OnAwake() override;
};

}  // namespace game
