/*
 * Holds the parameter keys as compile-time constants in a type that cannot be created.
 * Tracking.cpp passes the same keys as literals, so a changed key has to be edited there as well.
 */
#pragma once
// The analytics parameter names the game sends, each constant equal to its own text. The
// achievement parameters are spelled "achivementName" and "achivementLevel": that is what the
// reports read.
#include <string_view>

namespace game {

struct EventLogParam {
    EventLogParam() = delete;

    static constexpr std::string_view adsType = "adsType";
    // Sent with videoAds and shipPurchased; the amount events leave it out although their records
    // carry it.
    static constexpr std::string_view location = "location";
    static constexpr std::string_view status = "status";
    static constexpr std::string_view gameMode = "gameMode";
    static constexpr std::string_view level = "level";
    static constexpr std::string_view questName = "questName";
    static constexpr std::string_view questLevel = "questLevel";
    static constexpr std::string_view achivementName = "achivementName";
    static constexpr std::string_view achivementLevel = "achivementLevel";
    // Shared by the amount events and the ship events, so its text may be an item, a currency or a
    // ship.
    static constexpr std::string_view itemsName = "itemsName";
    static constexpr std::string_view value = "value";
    static constexpr std::string_view action = "action";
    static constexpr std::string_view unlockWay = "unlockWay";
    static constexpr std::string_view currency = "currency";
    static constexpr std::string_view snsID = "snsID";
    static constexpr std::string_view method = "method";
    static constexpr std::string_view difficultyLevel = "difficultyLevel";
    static constexpr std::string_view wave = "wave";
    static constexpr std::string_view firstWinCount = "firstWinCount";
    static constexpr std::string_view duration = "duration";
    static constexpr std::string_view mainShip = "mainShip";
    static constexpr std::string_view bossID = "bossID";
    // Filled from the record field tutorail_id, which is spelled differently from the key.
    static constexpr std::string_view tutorial_id = "tutorial_id";
};

}  // namespace game
