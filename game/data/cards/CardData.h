#pragma once
// The card collection ("Database/CardData"): the cards, and one upgrade table per rarity.
// The game holds one collection for the run: Instance() loads it from the game's assets on
// first use and keeps it (while the asset is missing it answers nullptr and tries again on the
// next call); SetInstance replaces it.
//
//     CardData* cards = CardData::Instance();
//     std::optional<CardInfo> info = cards->GetInfo(index, level, /*isRandom=*/false);
//     const CardUpgradeNeeded* step = cards->GetIngredient(index, level);
//     PlayerCard drawn = cards->NewPlayerCard(CardType::Shield, StarType::Rare);
//
// Lookups outside the lists answer none (nullopt, nullptr, -1) without a log: callers ask
// for cards that may not be there.
#include "engine/json/JsonRecord.h"
#include "game/data/cards/Card.h"
#include "game/data/cards/CardInfo.h"
#include "game/data/cards/CardUpgrade.h"
#include "game/data/cards/PlayerCard.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace game {

class CardData {
public:
    static constexpr std::string_view kAssetPath = "Database/CardData";
    static constexpr int kCardCount = 7;

    // The collection from the assets; nullopt after one error line naming the asset when it is
    // missing or does not parse. Broken fields are logged and keep their defaults.
    static std::optional<CardData> Load(engine::AssetDatabase& assets, std::string_view assetPath = kAssetPath);
    // The collection the game holds, or nullptr while it cannot be loaded.
    static CardData* Instance();
    // Replaces the held collection (nullopt: forget it; the next Instance loads it again).
    static void SetInstance(std::optional<CardData> data);

    // The card at `index` with Numeral = its effects at `level` (drawn when isRandom).
    std::optional<CardInfo> GetInfo(int index, int level, bool isRandom) const;
    // The first card of that kind and rarity, or -1.
    int CardIndex(CardType type, StarType star) const;
    // As CardIndex, but -1 for drones.
    int HasCard(CardType type, StarType star) const;
    // The upgrade table of the card's rarity (the first with it), or nullptr.
    const CardUpgrade* GetDataCardUpgrade(int index) const;
    // Its row at `level`, or nullptr.
    const CardUpgradeNeeded* GetIngredient(int index, int level) const;
    // The card's rarity; Common outside Cards.
    StarType GetStarType(int index) const;
    // The player's new copy of CardIndex(type, star), its values drawn at level 0. A card that
    // is not in the collection gives index -1 and no values.
    PlayerCard NewPlayerCard(CardType type, StarType star) const;
    // Adds new cards until there are seven.
    void Init();

    std::vector<Card> Cards;
    std::vector<CardUpgrade> CardUpgradeData;

private:
    const Card* CardAt(int index) const;
};
ZX_RECORD_FIELDS(CardData, Cards, CardUpgradeData)

}  // namespace game
