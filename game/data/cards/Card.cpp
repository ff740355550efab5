/*
 * Turns a card's level into plain effect numbers, exact or randomly varied, and card enums into
 * text. Both kinds of read go through the same bounds-checked level lookup, so a bad level index
 * gives an empty list.
 */
#include "game/data/cards/Card.h"

#include "game/framework/helpers/GameHelper.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The value passed to ZxEnumNames selects the name table of its enum type; a linear search then
// finds the member.
template <class Enum>
std::string NameOf(Enum value) {
    for (const auto& [text, member] : ZxEnumNames(value))
        if (member == value) return std::string(text);
    return std::to_string(static_cast<int>(value));
}

const CardLevel* LevelAt(const std::vector<CardLevel>& levels, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) return nullptr;
    return &levels[static_cast<std::size_t>(index)];
}

// A uniform value of [-variance, variance], both ends included; 0 for no variance.
float Stray(float variance, std::mt19937_64& random) {
    const float reach = std::fabs(variance);
    // Written as a negated comparison so that NaN also ends here; an infinite reach would not be a
    // valid distribution range.
    if (!(reach > 0.0f) || !std::isfinite(reach)) return 0.0f;
    // The distribution excludes its upper bound, so the bound is moved one float up to let reach
    // itself be drawn. An Effect of 10 with variance 2 thus lands in 8 to 12.
    return std::uniform_real_distribution<float>(-reach, std::nextafter(reach, reach + 1.0f))(random);
}

}  // namespace

std::string CardTypeName(CardType type) { return NameOf(type); }
std::string StarTypeName(StarType star) { return NameOf(star); }

std::vector<float> Card::GetEffect(int levelIndex, bool isRandom, std::mt19937_64& random) const {
    std::vector<float> values;
    const CardLevel* level = LevelAt(Levels, levelIndex);
    if (level == nullptr) return values;
    values.reserve(level->Numeral.size());
    for (const EffectOfCard& effect : level->Numeral)
        values.push_back(effect.Effect + (isRandom ? Stray(effect.VarianceEffect, random) : 0.0f));
    return values;
}

std::vector<float> Card::GetEffect(int levelIndex, bool isRandom) const {
    // Advances the game's shared generator when isRandom, so extra calls shift later draws from
    // it.
    return GetEffect(levelIndex, isRandom, GameHelper::Random());
}

std::vector<float> Card::GetRealData(int levelIndex) const {
    std::vector<float> values;
    const CardLevel* level = LevelAt(Levels, levelIndex);
    if (level == nullptr) return values;
    values.reserve(level->Numeral.size());
    for (const EffectOfCard& effect : level->Numeral) values.push_back(effect.Effect);
    return values;
}

}  // namespace game
