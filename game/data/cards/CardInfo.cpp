/*
 * Turns a card's effect values into display text, choosing the format by Name. Info and
 * GetShortInfo both pass through Text, while GetBonusLevel keeps a parallel switch over the same
 * kinds, so a new kind needs a case in both. The two switches read Numeral in the same order, and
 * reordering the values changes what each line of text shows.
 */
#include "game/data/cards/CardInfo.h"

#include "engine/log/CompositeFormat.h"

namespace game {

namespace {
constexpr const char* kNoData = "Dont have data yet";
}

std::string CardInfo::NameShow() const { return NameText.empty() ? std::string("Missing") : NameText; }

std::string CardInfo::Text(bool shortForm) const {
    // All three are read whatever the kind, because Value answers 0 past the end of Numeral. A
    // Shield with {4.25, 12} gives a = 4.25, b = 12 and c = 0, and its format leaves c out.
    const float a = Value(0), b = Value(1), c = Value(2);
    switch (Name) {
        case ::game::CardType::CombatPower: return engine::Compose("Combat power +{0:0}", a);
        case ::game::CardType::Shield: return engine::Compose("Duration: {0:0.##} s\nCooldown: {1:0.##} s", a, b);
        case ::game::CardType::CooldownBomb:
            return engine::Compose(shortForm ? "Decrease {0:0.##} s" : "Decrease cooldown bomb {0:0.##} s", a);
        case ::game::CardType::POW: return engine::Compose("Damage: {0:0.##}\nEnemy kill: {1:0}\nRadius: {2:0.##}", a, b, c);
        case ::game::CardType::Missiles:
            return engine::Compose("Damage: {0:0.##}\nNumber Missile: {1:0}\nDuration: {2:0}s", a, b, c);
        case ::game::CardType::Life: return engine::Compose("Enemy kill: {0:0}", a);
        case ::game::CardType::CoinBonus: return engine::Compose("Coin bonus +{0:0.##} %", a);
        default: return kNoData;
    }
}

std::string CardInfo::Info() const { return Text(false); }
std::string CardInfo::GetShortInfo() const { return Text(true); }

std::string CardInfo::GetBonusLevel() const {
    const float a = Value(0), b = Value(1), c = Value(2);
    switch (Name) {
        case ::game::CardType::CombatPower:
        case ::game::CardType::Life: return engine::Compose("~ {0:0}", a);
        // The format 0.## keeps at most two decimals and drops trailing zeros, so 1.50 reads
        // "1.5"; the plain 0 format gives a whole number.
        case ::game::CardType::Shield: return engine::Compose("~ {0:0.##} s\n~ {1:0.##} s", a, b);
        case ::game::CardType::CooldownBomb: return engine::Compose("~ {0:0.##} s", a);
        case ::game::CardType::POW: return engine::Compose("~ {0:0.##}\n~ {1:0}\n~ {2:0.##}", a, b, c);
        case ::game::CardType::Missiles: return engine::Compose("~ {0:0.##}\n~ {1:0}\n~ {2:0}s", a, b, c);
        case ::game::CardType::CoinBonus: return engine::Compose("~ {0:0.##} %", a);
        default: return kNoData;
    }
}

std::string CardInfo::ToString() const {
    return CardTypeName(Name) + " | " + StarTypeName(Star) + " |  | " + std::to_string(Level + 1);
}

}  // namespace game
