#pragma once
// What the analytics records of a changed amount share: the item (or currency) by its shown
// name, the change as text, where it happened and the mode and level being played. The earn,
// spend and item-change records each stand on it as their own event.
#include <string>
#include <utility>

namespace game {

struct ItemAmountChange {
    ItemAmountChange() = default;
    ItemAmountChange(std::string itemsName, std::string value, std::string location, std::string gameMode,
                     std::string level)
        : itemsName(std::move(itemsName)),
          value(std::move(value)),
          location(std::move(location)),
          gameMode(std::move(gameMode)),
          level(std::move(level)) {}

    std::string itemsName;
    std::string value;
    std::string location;
    std::string gameMode;
    std::string level;
};

}  // namespace game
