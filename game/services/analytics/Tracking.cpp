#include "game/services/analytics/Tracking.h"

#include "game/services/analytics/AnalyticsService.h"

namespace game {

void Tracking::OnAwake() { AnalyticsService::Instance(); }

void Tracking::LogEvent(std::string_view eventName, const Events::ParameterBuilder& builder) {
    Events::Log(eventName, builder);
}

Tracking::Event Tracking::Build(const EventLogVideoAds& record) {
    Event event{"videoAds", Events::ParameterBuilder::Create()};
    event.builder
        .Add("adsType", record.adsType)
        .Add("status", record.status)
        .Add("level", record.level)
        .Add("location", record.location)
        .Add("gameMode", record.gameMode);
    return event;
}

Tracking::Event Tracking::Build(const EventLogDailyQuestAdd& record) {
    Event event{"dailyQuest", Events::ParameterBuilder::Create()};
    event.builder
        .Add("questName", record.questName)
        .Add("questLevel", record.questLevel);
    return event;
}

Tracking::Event Tracking::Build(const EventLogDailyQuestComplete& record) {
    Event event{"dailyQuestCompleted", Events::ParameterBuilder::Create()};
    event.builder
        .Add("questName", record.questName)
        .Add("questLevel", record.questLevel);
    return event;
}

Tracking::Event Tracking::Build(const EventLogDailyQuestClaimed& record) {
    Event event{"dailyQuestClaimed", Events::ParameterBuilder::Create()};
    event.builder
        .Add("questName", record.questName)
        .Add("questLevel", record.questLevel);
    return event;
}

Tracking::Event Tracking::Build(const EventLogAchievementAdd& record) {
    Event event{"achievementCompleted", Events::ParameterBuilder::Create()};
    event.builder
        .Add("achivementName", record.achievementName)
        .Add("achivementLevel", record.achievementLevel);
    return event;
}

Tracking::Event Tracking::Build(const EventLogAchievementCompleted& record) {
    Event event{"achievementCompleted", Events::ParameterBuilder::Create()};
    event.builder
        .Add("achivementName", record.achievementName)
        .Add("achivementLevel", record.achievementLevel);
    return event;
}

Tracking::Event Tracking::Build(const EventLogAchievementClaimed& record) {
    Event event{"achievementClaimed", Events::ParameterBuilder::Create()};
    event.builder
        .Add("achivementName", record.achievementName)
        .Add("achivementLevel", record.achievementLevel);
    return event;
}

Tracking::Event Tracking::Build(const EventLogEarnVirtualCurrency& record) {
    Event event{"earn_virtual_currency", Events::ParameterBuilder::Create()};
    event.builder
        .Add("itemsName", record.itemsName)
        .Add("value", record.value)
        .Add("gameMode", record.gameMode)
        .Add("level", record.level);
    return event;
}

Tracking::Event Tracking::Build(const EventSpendEarnVirtualCurrency& record) {
    Event event{"spend_virtual_currency", Events::ParameterBuilder::Create()};
    event.builder
        .Add("itemsName", record.itemsName)
        .Add("value", record.value)
        .Add("gameMode", record.gameMode)
        .Add("level", record.level);
    return event;
}

Tracking::Event Tracking::Build(const EventLogItemsChange& record) {
    Event event{"itemsChange", Events::ParameterBuilder::Create()};
    event.builder
        .Add("action", record.action)
        .Add("itemsName", record.itemsName)
        .Add("value", record.value)
        .Add("gameMode", record.gameMode)
        .Add("level", record.level);
    return event;
}

Tracking::Event Tracking::Build(const EventLogShipUnlocked& record) {
    Event event{"shipUnlocked", Events::ParameterBuilder::Create()};
    event.builder
        .Add("itemsName", record.itemsName)
        .Add("unlockWay", record.unlockWay);
    return event;
}

Tracking::Event Tracking::Build(const EventLogShipPurchased& record) {
    Event event{"shipPurchased", Events::ParameterBuilder::Create()};
    event.builder
        .Add("itemsName", record.itemsName)
        .Add("location", record.location)
        .Add("currency", record.currency);
    return event;
}

Tracking::Event Tracking::Build(const EventLogShipUpgraded& record) {
    Event event{"shipUpgraded", Events::ParameterBuilder::Create()};
    event.builder
        .Add("itemsName", record.itemsName)
        .Add("currency", record.currency);
    return event;
}

Tracking::Event Tracking::Build(const EventLogLogin& record) {
    Event event{"login", Events::ParameterBuilder::Create()};
    event.builder
        .Add("snsID", record.snsID)
        .Add("method", record.method);
    return event;
}

Tracking::Event Tracking::Build(const EventLogCampaignStart& record) {
    Event event{"campaignStart", Events::ParameterBuilder::Create()};
    event.builder
        .Add("level", record.level)
        .Add("difficultyLevel", record.difficultyLevel);
    return event;
}

Tracking::Event Tracking::Build(const EventLogCampaignFinish& record) {
    Event event{"campaignFinish", Events::ParameterBuilder::Create()};
    event.builder
        .Add("level", record.level)
        .Add("wave", record.wave)
        .Add("difficultyLevel", record.difficultyLevel)
        .Add("status", record.status)
        .Add("firstWinCount", record.firstWinCount)
        .Add("duration", record.duration)
        .Add("mainShip", record.mainShip);
    return event;
}

Tracking::Event Tracking::Build(const EventLogEndlessStart& record) {
    Event event{"endlessStart", Events::ParameterBuilder::Create()};
    event.builder
        .Add("level", record.level);
    return event;
}

Tracking::Event Tracking::Build(const EventLogEndlessFinish& record) {
    Event event{"endlessFinish", Events::ParameterBuilder::Create()};
    event.builder
        .Add("level", record.level)
        .Add("wave", record.wave)
        .Add("duration", record.duration)
        .Add("mainShip", record.mainShip);
    return event;
}

Tracking::Event Tracking::Build(const EventLogBossStart& record) {
    Event event{"bossStart", Events::ParameterBuilder::Create()};
    event.builder
        .Add("bossID", record.bossID)
        .Add("difficultyLevel", record.difficultyLevel);
    return event;
}

Tracking::Event Tracking::Build(const EventLogBossFinish& record) {
    Event event{"bossFinish", Events::ParameterBuilder::Create()};
    event.builder
        .Add("bossID", record.bossID)
        .Add("difficultyLevel", record.difficultyLevel)
        .Add("status", record.status)
        .Add("duration", record.duration)
        .Add("mainShip", record.mainShip);
    return event;
}

Tracking::Event Tracking::Build(const EventLogTutorailBegin& record) {
    Event event{"tutorial_begin", Events::ParameterBuilder::Create()};
    event.builder
        .Add("tutorial_id", record.tutorail_id);
    return event;
}

Tracking::Event Tracking::Build(const EventLogTutorailComplete& record) {
    Event event{"tutorial_complete", Events::ParameterBuilder::Create()};
    event.builder
        .Add("tutorial_id", record.tutorail_id)
        .Add("duration", record.duration);
    return event;
}

}  // namespace game
