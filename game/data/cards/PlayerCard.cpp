/*
 * Fills a player's card and moves favourite slots between cards, keeping a slot's old holder and
 * new holder in step within one call.
 */
#include "game/data/cards/PlayerCard.h"

namespace game {

PlayerCard::PlayerCard(int index, int exp, int level, const std::vector<float>& numeral)
    : Index(index), Level(level), CurrentExp(exp), Numeral(numeral), IsFavorite(kFavoriteSlots, false) {}

void PlayerCard::SetData(int exp, int level, const std::vector<float>& numeral) {
    CurrentExp = exp;
    Level = level;
    Numeral = numeral;
}

void PlayerCard::ChangeFavoriteCard(std::vector<PlayerCard>& allCards, int favoriteSlot, int cardId) {
    if (favoriteSlot < 0 || favoriteSlot >= kFavoriteSlots) return;
    // Both checks come before the clearing loop, so a bad id cannot leave the slot without a
    // holder.
    if (cardId < 0 || static_cast<std::size_t>(cardId) >= allCards.size()) return;
    const auto slot = static_cast<std::size_t>(favoriteSlot);
    for (PlayerCard& card : allCards) {
        if (slot < card.IsFavorite.size() && card.IsFavorite[slot]) {
            card.IsFavorite[slot] = false;
            break;
        }
    }
    PlayerCard& target = allCards[static_cast<std::size_t>(cardId)];
    // A card whose list is shorter than the slot grows to three; flags already set stay, and the
    // added ones are false.
    if (target.IsFavorite.size() <= slot) target.IsFavorite.resize(kFavoriteSlots, false);
    target.IsFavorite[slot] = true;
}

}  // namespace game
