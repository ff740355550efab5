#pragma once
// A card the player owns, as it is saved: which card of the collection (Index), its level and
// experience, the effect values drawn for it, and the favourite slots (three) it fills.
//
//     PlayerCard card(index, exp, level, numeral);    // the list is copied
//     PlayerCard::ChangeFavoriteCard(cards, 1, 4);    // slot 1 moves to cards[4]
#include "engine/json/JsonRecord.h"

#include <vector>

namespace game {

struct PlayerCard {
    static constexpr int kFavoriteSlots = 3;

    // A card of the collection's row `index`, no values drawn yet, in no favourite slot.
    explicit PlayerCard(int index = 0) : Index(index), IsFavorite(kFavoriteSlots, false) {}
    PlayerCard(int index, int exp, int level, const std::vector<float>& numeral);

    void SetData(int exp, int level, const std::vector<float>& numeral);

    // Takes favourite slot `favoriteSlot` from the first card that holds it and gives it to
    // allCards[cardId]. A slot outside the three, or a card id outside the list, changes nothing.
    static void ChangeFavoriteCard(std::vector<PlayerCard>& allCards, int favoriteSlot, int cardId);

    int Index = 0;
    int Level = 0;
    int CurrentExp = 0;
    std::vector<float> Numeral;
    std::vector<bool> IsFavorite;
};
ZX_RECORD_FIELDS(PlayerCard, Index, Level, CurrentExp, Numeral, IsFavorite)

}  // namespace game
