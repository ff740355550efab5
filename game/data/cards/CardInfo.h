#pragma once
// A card as a card view shows it: the card's own fields, where it sits in the player's list
// (Order, -1 for equipped), its level and experience, and the effect values drawn for it
// (Numeral, read by the texts below in order).
//
//     std::optional<CardInfo> info = CardData::Instance()->GetInfo(index, level, true);
//     info->Info();            // "Duration: 4.25 s\nCooldown: 12 s"
//     info->GetBonusLevel();   // "~ 4.25 s\n~ 12 s"
//
// A text whose value is missing from Numeral reads it as 0.
#include "engine/json/JsonRecord.h"
#include "game/data/cards/Card.h"

#include <string>
#include <vector>

namespace game {

struct CardInfo : Card {
    int OrderInList() const { return Order; }
    const std::string& IconShow() const { return Icon; }
    // NameText, or "Missing" while it is unset.
    std::string NameShow() const;
    int BorderShow() const { return 0; }
    const std::string& DescriptionShow() const { return Description; }
    int NumberStarShow() const { return static_cast<int>(Star); }
    std::string LevelShow() const { return std::to_string(Level + 1); }
    ::game::CardType CardType() const { return Name; }
    bool IsEquip() const { return Order == -1; }

    bool IsSelected() const { return isSelected_; }
    void SetIsSelected(bool value) { isSelected_ = value; }

    // The effect in words ("Combat power +12"), by Name; "Dont have data yet" for the others.
    std::string Info() const;
    // As Info, shorter where the card has a short form (CooldownBomb: "Decrease 1.5 s").
    std::string GetShortInfo() const;
    // What a level adds, each value after "~ " ("~ 1.5 s").
    std::string GetBonusLevel() const;
    // "CombatPower | Common |  | 1": Name, Star and Level + 1.
    std::string ToString() const;

    int Order = 0;
    int Level = 0;
    int CurrentExp = 0;
    std::vector<float> Numeral;
    std::string _getBonusLevel;  // kept for the authored records; no text reads it

private:
    std::string Text(bool shortForm) const;
    float Value(std::size_t index) const { return index < Numeral.size() ? Numeral[index] : 0.0f; }

    bool isSelected_ = false;
};
ZX_RECORD_FIELDS(CardInfo, Icon, IconInGame, Name, NameText, Description, Star, Levels, IsNeedUpdated, Order, Level,
                 CurrentExp, Numeral, _getBonusLevel)

}  // namespace game
