#pragma once
// A card of the collection ("Database/CardData"): what it does (Name), how rare it is (Star),
// its icons and texts, and its levels, each a list of effect values. A new card holds ten
// levels of three effects.
//
//     std::vector<float> drawn = card.GetEffect(level, /*isRandom=*/true);   // the game's seeded source
//     std::vector<float> exact = card.GetRealData(level);
#include "engine/core/FieldList.h"
#include "engine/json/JsonRecord.h"
#include "game/data/cards/CardLevel.h"

#include <random>
#include <string>
#include <vector>

namespace game {

enum class CardType {
    CombatPower = 0,
    Shield = 1,
    CooldownBomb = 2,
    POW = 3,
    Missiles = 4,
    Life = 5,
    CoinBonus = 6,
    Drone = 7,
    None = 99,
};
ZX_ENUM_NAMES(CardType, {"CombatPower", CardType::CombatPower}, {"Shield", CardType::Shield},
              {"CooldownBomb", CardType::CooldownBomb}, {"POW", CardType::POW}, {"Missiles", CardType::Missiles},
              {"Life", CardType::Life}, {"CoinBonus", CardType::CoinBonus}, {"Drone", CardType::Drone},
              {"None", CardType::None})

enum class StarType {
    Common = 1,
    Rare = 2,
    Epic = 3,
    Heroic = 4,
    Legend = 5,
};
ZX_ENUM_NAMES(StarType, {"Common", StarType::Common}, {"Rare", StarType::Rare}, {"Epic", StarType::Epic},
              {"Heroic", StarType::Heroic}, {"Legend", StarType::Legend})

// The enum member's name ("CombatPower", "Legend"); the number for a value with no name.
std::string CardTypeName(CardType type);
std::string StarTypeName(StarType star);

struct Card {
    static constexpr int kLevels = 10;

    Card() : Levels(kLevels) {}

    // One value per effect of level `levelIndex`: Effect, plus a uniform draw of
    // [-VarianceEffect, VarianceEffect] from `random` when isRandom. Empty outside Levels.
    std::vector<float> GetEffect(int levelIndex, bool isRandom, std::mt19937_64& random) const;
    // The same on the game's random source (GameHelper::Random, seeded by --seed).
    std::vector<float> GetEffect(int levelIndex, bool isRandom) const;
    // The Effect values of that level; empty outside Levels.
    std::vector<float> GetRealData(int levelIndex) const;

    std::string Icon;        // sprite paths
    std::string IconInGame;
    CardType Name = CardType::CombatPower;
    std::string NameText;
    std::string Description;
    StarType Star = StarType::Common;
    std::vector<CardLevel> Levels;
    bool IsNeedUpdated = false;
};
ZX_RECORD_FIELDS(Card, Icon, IconInGame, Name, NameText, Description, Star, Levels, IsNeedUpdated)

}  // namespace game
