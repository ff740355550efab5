/*
 * Loads the card collection through the asset database and checks it top down: the load itself,
 * the cards with their levels and effects, then the upgrade tables. ValidateCardData gathers the
 * kinds and rarities it meets on the cards and uses those sets afterwards to find kinds without a
 * card and rarities without a table, so the card walk must come first. A fault adds an error and
 * the walk goes on; only a collection that cannot be loaded ends it early.
 */
#include "game/data/validate/CardTablesValidator.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "game/data/cards/CardData.h"
#include "game/data/validate/AssetValidator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace game {

namespace {

template <class Enum>
bool IsMember(Enum value) {
    for (const auto& [text, member] : ZxEnumNames(value))
        if (member == value) return true;
    return false;
}

// The card loop accepts each enum member except Drone and None, while the later loop demands a
// card for each kind listed here. A new kind has to be added to this list too, or its absence from
// the file goes unreported.
constexpr CardType kCardKinds[] = {CardType::CombatPower, CardType::Shield,   CardType::CooldownBomb, CardType::POW,
                                   CardType::Missiles,    CardType::Life,     CardType::CoinBonus};

}  // namespace

bool CardTablesValidator::ValidateCardData(std::string_view assetPath) {
    // The report may already hold errors from other checks, so the result compares the count with
    // this starting point instead of asking whether the report is empty.
    const std::size_t before = report_.Errors().size();
    const std::string file = std::string(assetPath) + ".json";
    auto fail = [&](const std::string& at, std::string_view what, std::string_view rule) {
        report_.AddError(fmt::format("{}: {} (rule: {})", at, what, rule));
    };

    CardData data;
    {
        // The capture has to exist before LoadJson and FillFromJson run, because it collects only
        // what is logged during its life. The braces end it before the rule checks start.
        engine::LogCapture lines(false, engine::LogLevel::Error);
        const nlohmann::json* json = assets_.LoadJson(assetPath);
        if (json == nullptr) {
            fail(file, "the card collection is missing or does not parse", "the table exists");
            return false;
        }
        engine::FillFromJson(data, *json, file);
        for (const std::string& line : lines.Lines()) report_.AddError(fmt::format("{} (rule: the table loads cleanly)", line));
    }

    if (data.Cards.size() != static_cast<std::size_t>(CardData::kCardCount))
        fail(file, fmt::format("{} cards", data.Cards.size()),
             fmt::format("the collection holds {} cards", CardData::kCardCount));

    // Remembers the first card of each kind and rarity pair. try_emplace leaves an existing entry
    // alone, so if cards 1, 4 and 6 share a pair, 4 and 6 both point back to card 1.
    std::map<std::pair<CardType, StarType>, std::size_t> firstOf;
    std::set<CardType> kinds;
    std::set<StarType> stars;
    for (std::size_t i = 0; i < data.Cards.size(); ++i) {
        const Card& card = data.Cards[i];
        const std::string at = fmt::format("{} card {} ({})", file, i, CardTypeName(card.Name));
        if (!IsMember(card.Name) || card.Name == CardType::Drone || card.Name == CardType::None)
            fail(at, fmt::format("kind {} is not a card kind", CardTypeName(card.Name)),
                 "every card is one of the seven kinds");
        else kinds.insert(card.Name);
        // An unknown rarity stays out of the set, so it is reported here and does not also demand
        // an upgrade table at the end.
        if (!IsMember(card.Star)) fail(at, fmt::format("rarity {} is not a rarity", static_cast<int>(card.Star)), "rarities that exist");
        else stars.insert(card.Star);
        if (auto [it, added] = firstOf.try_emplace({card.Name, card.Star}, i); !added)
            fail(at, fmt::format("the same kind and rarity as card {}", it->second),
                 "a kind and rarity names one card (lookups find only the first)");
        if (card.NameText.empty()) fail(at, "NameText is empty", "every card has a name");
        for (const auto& [key, sprite] : {std::pair{"Icon", &card.Icon}, std::pair{"IconInGame", &card.IconInGame}}) {
            if (sprite->empty()) fail(at, fmt::format("{} names no sprite", key), "every icon names a sprite");
            else if (!assets_.ResolveSprite(*sprite))
                fail(at, fmt::format("{} \"{}\" has no sprite", key, *sprite), "every icon names a sprite");
        }
        if (card.Levels.size() != static_cast<std::size_t>(Card::kLevels))
            fail(at, fmt::format("{} levels", card.Levels.size()), fmt::format("a card has {} levels", Card::kLevels));
        for (std::size_t l = 0; l < card.Levels.size(); ++l) {
            const std::vector<EffectOfCard>& effects = card.Levels[l].Numeral;
            const std::string level = fmt::format("{} level {}", at, l);
            if (effects.size() != static_cast<std::size_t>(CardLevel::kEffects))
                fail(level, fmt::format("{} effects", effects.size()),
                     fmt::format("a level has {} effects", CardLevel::kEffects));
            for (std::size_t e = 0; e < effects.size(); ++e) {
                const EffectOfCard& effect = effects[e];
                // isfinite is needed beside the sign test: NaN compares false with everything, so
                // a NaN variance would pass the test against 0 alone. The effect itself may be
                // negative.
                if (!std::isfinite(effect.Effect) || !std::isfinite(effect.VarianceEffect) || effect.VarianceEffect < 0.0f)
                    fail(fmt::format("{} effect {}", level, e),
                         fmt::format("effect {} variance {}", effect.Effect, effect.VarianceEffect),
                         "effects are numbers and variances are not negative");
            }
        }
    }
    for (CardType kind : kCardKinds)
        if (!kinds.contains(kind))
            fail(file, fmt::format("no {} card", CardTypeName(kind)), "every card kind has a card");

    std::set<StarType> tables;
    for (std::size_t u = 0; u < data.CardUpgradeData.size(); ++u) {
        const CardUpgrade& upgrade = data.CardUpgradeData[u];
        const std::string at = fmt::format("{} CardUpgradeData[{}] ({})", file, u, StarTypeName(upgrade.Star));
        if (!tables.insert(upgrade.Star).second)
            fail(at, "a second table of this rarity is never read", "one upgrade table per rarity");
        if (upgrade.Levels.size() != static_cast<std::size_t>(Card::kLevels))
            fail(at, fmt::format("{} rows", upgrade.Levels.size()), fmt::format("a row per card level ({})", Card::kLevels));
        // Equal steps pass and the first row must be above 0. With ExpNeeded 10, 10, 8, 9 the
        // third row fails against 10, and the fourth passes because previous has moved on to 8.
        int previous = 0;
        for (std::size_t l = 0; l < upgrade.Levels.size(); ++l) {
            const CardUpgradeNeeded& row = upgrade.Levels[l];
            const std::string rowAt = fmt::format("{} row {}", at, l);
            if (row.ExpNeeded <= 0 || row.ExpNeeded < previous)
                fail(rowAt, fmt::format("ExpNeeded {} after {}", row.ExpNeeded, previous),
                     "each level needs experience, not less than the level before");
            if (row.ExpGet < 0 || row.GoldCost < 0)
                fail(rowAt, fmt::format("ExpGet {} GoldCost {}", row.ExpGet, row.GoldCost), "no amount is negative");
            previous = row.ExpNeeded;
        }
    }
    // Runs from cards to tables only: a table for a rarity that no card uses is not an error.
    for (StarType star : stars)
        if (!tables.contains(star))
            fail(file, fmt::format("no upgrade table for {} cards", StarTypeName(star)),
                 "every rarity a card has owns an upgrade table");

    return report_.Errors().size() == before;
}

}  // namespace game
