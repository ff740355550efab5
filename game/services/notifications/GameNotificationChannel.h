/*
 * Carries the settings of one channel as plain data. The short constructor relies on the member
 * defaults, the long one replaces each of them, and the manager's Initialize hands the finished
 * channels to the platform.
 */
#pragma once
// A notification channel the game registers with the device.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct GameNotificationChannel {
    enum class NotificationStyle : std::int32_t { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode : std::int32_t { Secret = -1, Private = 0, Public = 1 };

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;

    // Badge shown, no lights, vibration on, not high priority, popup style, public.
    GameNotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}
    GameNotificationChannel(std::string id, std::string name, std::string description, NotificationStyle style,
                            bool showsBadge, bool showLights, bool vibrates, bool highPriority, PrivacyMode privacy,
                            const std::vector<std::int64_t>& vibrationPattern)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)), ShowsBadge(showsBadge),
          ShowLights(showLights), Vibrates(vibrates), HighPriority(highPriority), Style(style), Privacy(privacy) {
        // Converted one by one because the parameter holds 64-bit steps and the member plain ints.
        // {0, 250} becomes two ints in the same order, and an empty list leaves the pattern empty.
        // A step must fit in an int to keep its value.
        for (std::int64_t step : vibrationPattern) VibrationPattern.push_back(static_cast<int>(step));
    }
};

}  // namespace game
