#pragma once
// Where the home scene opens, by the routing code the battle screens leave in
// ManagerGame::pageBackHome, and which chest the chest route grants during the chest tutorials.
//
//     switch (HomeRouteOf(match->pageBackHome)) { case HomeRoute::Campaign: ... }
#include "game/data/core/EnumDefine.h"

#include <optional>

namespace game {

enum class HomeRoute {
    Home = 0,          // the home page
    HomeShipSlot = 1,  // the home page, then its centre ship slot
    Campaign = 2,      // the campaign map
    Prebattle = 3,     // the pre-battle page of ManagerGame::levelSelected
    Chest = 4,         // the chest page
    Boss = 5,          // the boss-battle page
    Endless = 6,       // the endless page
};

// A code outside 0..6 opens the home page, so exactly one page opens at home start.
constexpr HomeRoute HomeRouteOf(int code) {
    return code >= 0 && code <= 6 ? static_cast<HomeRoute>(code) : HomeRoute::Home;
}

// The chest the chest route hands out for the due tutorial step: Chest_2 for OpenChest_2,
// Chest_3 for OpenChest_3, none for any other step.
constexpr std::optional<EnumDefine::IDItem> TutorialChestOf(EnumDefine::IDTutorial due) {
    if (due == EnumDefine::IDTutorial::OpenChest_2) return EnumDefine::IDItem::Chest_2;
    if (due == EnumDefine::IDTutorial::OpenChest_3) return EnumDefine::IDItem::Chest_3;
    return std::nullopt;
}

}  // namespace game
