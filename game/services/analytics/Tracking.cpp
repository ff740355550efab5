/*
 * Turns a typed analytics record into an event name and an ordered list of parameters. A Build
 * overload picks the name and pairs keys with fields, Make and the recursive AddAll put those
 * pairs into a builder, and small helpers serve records of the same shape. LogEvent in the header
 * calls the matching Build and hands the result to Events::Log. The order of pairs in a Build call
 * is the order sent, so moving a pair changes the event.
 */
#include "game/services/analytics/Tracking.h"

#include "game/services/analytics/AnalyticsService.h"

namespace game {

namespace {

// An event: its name, then its parameters as name, value pairs in the order they are sent.
void AddAll(Events::ParameterBuilder&) {}
// Takes one key and value off the front and calls itself with the rest. For "level", "3",
// "difficultyLevel", "Easy" it adds level, then difficultyLevel, and the call with no pairs left
// ends in the empty overload above, which must be declared first for this template to find it.
template <class Key, class Value, class... Rest>
void AddAll(Events::ParameterBuilder& builder, const Key& key, const Value& value, const Rest&... rest) {
    builder.Add(key, value);
    AddAll(builder, rest...);
}
template <class... Pairs>
Tracking::Event Make(std::string_view name, const Pairs&... pairs) {
    // An odd count, such as a key without its value, stops the build here with a readable message.
    static_assert(sizeof...(Pairs) % 2 == 0, "Make takes name, value pairs");
    // The event keeps only a view of the name, so the text must outlive it; the callers here pass
    // literals.
    Tracking::Event event{name, Events::ParameterBuilder::Create()};
    AddAll(event.builder, pairs...);
    return event;
}

// The quest and achievement events: one name and level pair each, under the keys the reports read.
template <class Record>
Tracking::Event QuestEvent(std::string_view name, const Record& record) {
    // Fits a record that has these two fields; no common base is needed.
    return Make(name, "questName", record.questName, "questLevel", record.questLevel);
}
template <class Record>
Tracking::Event AchievementEvent(std::string_view name, const Record& record) {
    // The key is spelled differently from the field it carries. Keep it so, since the reports read
    // that spelling.
    return Make(name, "achivementName", record.achievementName, "achivementLevel", record.achievementLevel);
}

// A changed amount: any leading pairs of its own, then the item, the change, the mode and level.
template <class... Lead>
Tracking::Event AmountEvent(std::string_view name, const ItemAmountChange& record, const Lead&... lead) {
    // The leading pairs go first: an item change sends action, itemsName, value, gameMode, level.
    return Make(name, lead..., "itemsName", record.itemsName, "value", record.value, "gameMode", record.gameMode,
                "level", record.level);
}

}  // namespace

void Tracking::OnAwake() { AnalyticsService::Instance(); }

// Bypasses Build, so the caller answers for the name, the keys and their order.
void Tracking::LogEvent(std::string_view eventName, const Events::ParameterBuilder& builder) {
    Events::Log(eventName, builder);
}

Tracking::Event Tracking::Build(const EventLogVideoAds& record) {
    return Make("videoAds",
                "adsType", record.adsType, "status", record.status, "level", record.level, "location", record.location,
                "gameMode", record.gameMode);
}

Tracking::Event Tracking::Build(const EventLogDailyQuestAdd& record) {
    return QuestEvent("dailyQuest", record);
}

Tracking::Event Tracking::Build(const EventLogDailyQuestComplete& record) {
    return QuestEvent("dailyQuestCompleted", record);
}

Tracking::Event Tracking::Build(const EventLogDailyQuestClaimed& record) {
    return QuestEvent("dailyQuestClaimed", record);
}

Tracking::Event Tracking::Build(const EventLogAchievementAdd& record) {
    return AchievementEvent("achievementCompleted", record);
}

Tracking::Event Tracking::Build(const EventLogAchievementCompleted& record) {
    return AchievementEvent("achievementCompleted", record);
}

Tracking::Event Tracking::Build(const EventLogAchievementClaimed& record) {
    return AchievementEvent("achievementClaimed", record);
}

Tracking::Event Tracking::Build(const EventLogEarnVirtualCurrency& record) {
    return AmountEvent("earn_virtual_currency", record);
}

Tracking::Event Tracking::Build(const EventSpendEarnVirtualCurrency& record) {
    return AmountEvent("spend_virtual_currency", record);
}

Tracking::Event Tracking::Build(const EventLogItemsChange& record) {
    // The action is passed on its own because AmountEvent sees only the ItemAmountChange part of
    // the record.
    return AmountEvent("itemsChange", record, "action", record.action);
}

Tracking::Event Tracking::Build(const EventLogShipUnlocked& record) {
    return Make("shipUnlocked", "itemsName", record.itemsName, "unlockWay", record.unlockWay);
}

Tracking::Event Tracking::Build(const EventLogShipPurchased& record) {
    return Make("shipPurchased",
                "itemsName", record.itemsName, "location", record.location, "currency", record.currency);
}

Tracking::Event Tracking::Build(const EventLogShipUpgraded& record) {
    return Make("shipUpgraded", "itemsName", record.itemsName, "currency", record.currency);
}

Tracking::Event Tracking::Build(const EventLogLogin& record) {
    return Make("login", "snsID", record.snsID, "method", record.method);
}

Tracking::Event Tracking::Build(const EventLogCampaignStart& record) {
    return Make("campaignStart", "level", record.level, "difficultyLevel", record.difficultyLevel);
}

Tracking::Event Tracking::Build(const EventLogCampaignFinish& record) {
    return Make("campaignFinish",
                "level", record.level, "wave", record.wave, "difficultyLevel", record.difficultyLevel,
                "status", record.status, "firstWinCount", record.firstWinCount, "duration", record.duration,
                "mainShip", record.mainShip);
}

Tracking::Event Tracking::Build(const EventLogEndlessStart& record) {
    return Make("endlessStart", "level", record.level);
}

Tracking::Event Tracking::Build(const EventLogEndlessFinish& record) {
    // Four pairs at most: with an empty mainShip, three are sent and the key is missing
    // altogether.
    return Make("endlessFinish",
                "level", record.level, "wave", record.wave, "duration", record.duration, "mainShip", record.mainShip);
}

Tracking::Event Tracking::Build(const EventLogBossStart& record) {
    return Make("bossStart", "bossID", record.bossID, "difficultyLevel", record.difficultyLevel);
}

Tracking::Event Tracking::Build(const EventLogBossFinish& record) {
    return Make("bossFinish",
                "bossID", record.bossID, "difficultyLevel", record.difficultyLevel, "status", record.status,
                "duration", record.duration, "mainShip", record.mainShip);
}

Tracking::Event Tracking::Build(const EventLogTutorailBegin& record) {
    // The key says tutorial_id while the field says tutorail_id; only the key reaches the event.
    return Make("tutorial_begin", "tutorial_id", record.tutorail_id);
}

Tracking::Event Tracking::Build(const EventLogTutorailComplete& record) {
    return Make("tutorial_complete", "tutorial_id", record.tutorail_id, "duration", record.duration);
}

}  // namespace game
