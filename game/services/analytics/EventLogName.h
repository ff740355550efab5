/*
 * Holds compile-time text constants in a type that cannot be created, because its constructor is
 * deleted. Tracking.cpp writes the same event names as literals instead of reading them from here,
 * so a renamed event has to be changed in both places.
 */
#pragma once
// The analytics event names the game sends, each constant equal to its own text.
#include <string_view>

namespace game {

struct EventLogName {
    EventLogName() = delete;

    static constexpr std::string_view videoAds = "videoAds";
    static constexpr std::string_view dailyQuest = "dailyQuest";
    static constexpr std::string_view dailyQuestCompleted = "dailyQuestCompleted";
    static constexpr std::string_view dailyQuestClaimed = "dailyQuestClaimed";
    // Two records go out under this one name: EventLogAchievementAdd and
    // EventLogAchievementCompleted.
    static constexpr std::string_view achievementCompleted = "achievementCompleted";
    static constexpr std::string_view achievementClaimed = "achievementClaimed";
    // The text is what gets sent, so the underscores here and in the tutorial names must stay.
    static constexpr std::string_view earn_virtual_currency = "earn_virtual_currency";
    static constexpr std::string_view spend_virtual_currency = "spend_virtual_currency";
    static constexpr std::string_view itemsChange = "itemsChange";
    static constexpr std::string_view shipUnlocked = "shipUnlocked";
    static constexpr std::string_view shipPurchased = "shipPurchased";
    static constexpr std::string_view shipUpgraded = "shipUpgraded";
    static constexpr std::string_view login = "login";
    static constexpr std::string_view campaignStart = "campaignStart";
    static constexpr std::string_view campaignFinish = "campaignFinish";
    static constexpr std::string_view endlessStart = "endlessStart";
    static constexpr std::string_view endlessFinish = "endlessFinish";
    static constexpr std::string_view bossStart = "bossStart";
    static constexpr std::string_view bossFinish = "bossFinish";
    // Sent for EventLogTutorailBegin; the record's spelling does not reach the event.
    static constexpr std::string_view tutorial_begin = "tutorial_begin";
    static constexpr std::string_view tutorial_complete = "tutorial_complete";
};

}  // namespace game
