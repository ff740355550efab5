#pragma once
// The log lines of the table bases: "Item {0} Not Exist." for a lookup that misses and
// "Item {0} Exist." for an add whose key is taken. Enumeration keys are written as their member
// name ("Item Coin Not Exist."), other keys as their value.
//
// These go to the engine log at error level. When the game's log facade lands, the miss line
// of DatastageBase moves to it (the facade always writes errors, so nothing is silenced).
#include "game/framework/helpers/EnumNames.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace game {

class TableLog {
public:
    TableLog() = delete;

    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_enum_v<K>) return EnumNames::Text(key);
        else if constexpr (std::is_arithmetic_v<K>) return std::to_string(key);
        else return std::string(key);
    }

    static void NotExist(std::string_view keyText);
    static void Exist(std::string_view keyText);
};

}  // namespace game
