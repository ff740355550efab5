/*
 * Turns tick counts into clock texts by splitting whole seconds with division and modulo, and
 * upper-cases strings.
 */
#include "game/features/livekit/FeatureTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace game::FeatureTexts {

namespace {
long long WholeSeconds(engine::Ticks ticks) { return std::max<engine::Ticks>(ticks, 0) / engine::kTicksPerSecond; }
}  // namespace

std::string TimeOfDay(engine::Ticks ticks) {
    const long long s = WholeSeconds(ticks);
    return fmt::format("{:02}: {:02}: {:02}", s / 3600 % 24, s / 60 % 60, s % 60);
}

std::string TimeSpan(engine::Ticks ticks) {
    const long long s = WholeSeconds(ticks);
    // 200000 s gives 2 days, then 55 % 24 = 7 hours, 33 minutes and 20 seconds: "2.07:33:20".
    const long long days = s / 86400;
    const std::string time = fmt::format("{:02}:{:02}:{:02}", s / 3600 % 24, s / 60 % 60, s % 60);
    return days > 0 ? fmt::format("{}.{}", days, time) : time;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    // std::toupper is undefined for negative char values, hence the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace game::FeatureTexts
