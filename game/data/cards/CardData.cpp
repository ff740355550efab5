/*
 * Loads the card collection, holds one copy for the run and answers lookups on it. Cards are
 * addressed by their position in Cards, which CardIndex finds from type and star. Upgrade costs
 * are reached indirectly: the card's star selects the upgrade row, and the level selects the entry
 * inside it. Bad positions yield null, an empty optional or a default.
 */
#include "game/data/cards/CardData.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "game/framework/helpers/GameServices.h"

#include <string>
#include <utility>

namespace game {

namespace {

std::optional<CardData>& Held() {
    static std::optional<CardData> data;  // the one card collection of the run
    return data;
}

}  // namespace

std::optional<CardData> CardData::Load(engine::AssetDatabase& assets, std::string_view assetPath) {
    const nlohmann::json* json = assets.LoadJson(assetPath);
    if (json == nullptr) {
        engine::Log::Error("[CardData] {}.json: the card collection is missing or does not parse; there are no cards",
                           assetPath);
        return std::nullopt;
    }
    CardData data;
    // A record that fails to fill is dropped whole, so callers never get a half-read collection.
    if (!engine::FillFromJson(data, *json, std::string(assetPath) + ".json")) return std::nullopt;
    return data;
}

CardData* CardData::Instance() {
    std::optional<CardData>& held = Held();
    // A failed load leaves the holder empty, so the next call tries again.
    if (!held) {
        if (engine::AssetDatabase* assets = GameServices::Assets()) held = Load(*assets);
    }
    return held ? &*held : nullptr;
}

// Replaces the held collection, so pointers obtained from the earlier one must not be used
// afterwards. Passing an empty optional makes the next Instance() load from the assets again.
void CardData::SetInstance(std::optional<CardData> data) { Held() = std::move(data); }

const Card* CardData::CardAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Cards.size()) return nullptr;
    return &Cards[static_cast<std::size_t>(index)];
}

std::optional<CardInfo> CardData::GetInfo(int index, int level, bool isRandom) const {
    const Card* card = CardAt(index);
    if (card == nullptr) return std::nullopt;
    CardInfo info;
    // Assigns only the Card part of info; Numeral is filled separately. A level outside the card's
    // list still returns the card, with Numeral empty.
    static_cast<Card&>(info) = *card;
    info.Numeral = card->GetEffect(level, isRandom);
    return info;
}

int CardData::CardIndex(CardType type, StarType star) const {
    for (std::size_t i = 0; i < Cards.size(); ++i)
        if (Cards[i].Name == type && Cards[i].Star == star) return static_cast<int>(i);
    return -1;
}

// Drone cards are reported as -1 even when the collection contains one; CardIndex does find them.
int CardData::HasCard(CardType type, StarType star) const { return type == CardType::Drone ? -1 : CardIndex(type, star); }

const CardUpgrade* CardData::GetDataCardUpgrade(int index) const {
    const Card* card = CardAt(index);
    if (card == nullptr) return nullptr;
    for (const CardUpgrade& upgrade : CardUpgradeData)
        if (upgrade.Star == card->Star) return &upgrade;
    return nullptr;
}

// Cards of equal star share one upgrade row, so their ingredients at the same 0-based level are
// identical.
const CardUpgradeNeeded* CardData::GetIngredient(int index, int level) const {
    const CardUpgrade* upgrade = GetDataCardUpgrade(index);
    if (upgrade == nullptr || level < 0 || static_cast<std::size_t>(level) >= upgrade->Levels.size()) return nullptr;
    return &upgrade->Levels[static_cast<std::size_t>(level)];
}

StarType CardData::GetStarType(int index) const {
    const Card* card = CardAt(index);
    // A bad index also answers Common, so the result alone does not prove that the card exists.
    return card != nullptr ? card->Star : StarType::Common;
}

PlayerCard CardData::NewPlayerCard(CardType type, StarType star) const {
    const int index = CardIndex(type, star);
    PlayerCard player(index);
    // Rolls the first level's effects with variance, so two new cards of one kind can differ.
    // Without a match the index is -1 and nothing is rolled.
    if (const Card* card = CardAt(index)) player.Numeral = card->GetEffect(0, true);
    return player;
}

// Only pads the list with default cards up to kCardCount; existing cards keep their positions and
// a longer list is not cut.
void CardData::Init() {
    while (Cards.size() < static_cast<std::size_t>(kCardCount)) Cards.emplace_back();
}

}  // namespace game
