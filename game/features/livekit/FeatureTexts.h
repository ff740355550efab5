#pragma once
// The texts of the reward features: countdowns from ticks left on the local clock, and names
// in upper case.
//
//     FeatureTexts::TimeOfDay(ticks)   // "01: 00: 30" for 25 h 30 s (hours past whole days)
//     FeatureTexts::TimeSpan(ticks)    // "1.01:00:30" (whole seconds, days ahead from one day on)
//
// Negative ticks read as 0.
#include "engine/time/Clock.h"

#include <string>
#include <string_view>

namespace game::FeatureTexts {

// "HH: mm: ss": the ticks as a time of day, so the hours wrap after 24 (chest cards, wheel buttons).
std::string TimeOfDay(engine::Ticks ticks);
// "hh:mm:ss" of the whole seconds, with "d." ahead when a day or more is left.
std::string TimeSpan(engine::Ticks ticks);

// The text in upper case (ASCII letters).
std::string Upper(std::string_view text);

}  // namespace game::FeatureTexts
