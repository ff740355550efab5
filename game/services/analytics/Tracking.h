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
#include "game/framework/helpers/SingletonFreeAlive.h"
#include "game/services/analytics/Events.h"
#include "game/services/analytics/EventLogVideoAds.h"
#include "game/services/analytics/EventLogDailyQuestAdd.h"
#include "game/services/analytics/EventLogDailyQuestComplete.h"
#include "game/services/analytics/EventLogDailyQuestClaimed.h"
#include "game/services/analytics/EventLogAchievementAdd.h"
#include "game/services/analytics/EventLogAchievementCompleted.h"
#include "game/services/analytics/EventLogAchievementClaimed.h"
#include "game/services/analytics/EventLogEarnVirtualCurrency.h"
#include "game/services/analytics/EventSpendEarnVirtualCurrency.h"
#include "game/services/analytics/EventLogItemsChange.h"
#include "game/services/analytics/EventLogShipUnlocked.h"
#include "game/services/analytics/EventLogShipPurchased.h"
#include "game/services/analytics/EventLogShipUpgraded.h"
#include "game/services/analytics/EventLogLogin.h"
#include "game/services/analytics/EventLogCampaignStart.h"
#include "game/services/analytics/EventLogCampaignFinish.h"
#include "game/services/analytics/EventLogEndlessStart.h"
#include "game/services/analytics/EventLogEndlessFinish.h"
#include "game/services/analytics/EventLogBossStart.h"
#include "game/services/analytics/EventLogBossFinish.h"
#include "game/services/analytics/EventLogTutorailBegin.h"
#include "game/services/analytics/EventLogTutorailComplete.h"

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

    // Sends one record's event: the name and ordered parameters that Build gives it.
    template <typename Record>
    void LogEvent(const Record& record) {
        const Event event = Build(record);
        Events::Log(event.name, event.builder);
    }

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
