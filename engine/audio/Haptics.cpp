/*
 * Finds one device that can rumble and plays vibrations on it. The search waits until HasDevice or
 * Vibrate first needs it, and its outcome, found or not, is kept until Rescan clears it. A haptic
 * device is preferred, with a game controller as the fallback.
 */
#include "engine/audio/Haptics.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

struct Haptics::Device {
    SDL_Haptic* haptic = nullptr;
    SDL_GameController* controller = nullptr;
    bool ownsHapticSystem = false;
    bool ownsControllerSystem = false;

    // Devices are closed before their subsystems quit. The flags make sure that only the
    // subsystems started here are quit, as SDL counts each start.
    ~Device() {
        if (haptic) SDL_HapticClose(haptic);
        if (controller) SDL_GameControllerClose(controller);
        if (ownsHapticSystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        if (ownsControllerSystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    bool Usable() const { return haptic || controller; }
};

Haptics::Haptics() = default;
Haptics::~Haptics() = default;

void Haptics::Rescan() {
    device_.reset();
    probed_ = false;
}

bool Haptics::HasDevice() {
    if (!probed_) Probe();
    return device_ && device_->Usable();
}

void Haptics::Probe() {
    // Set before searching, so a failed search isn't repeated on every Vibrate.
    probed_ = true;
    auto device = std::make_unique<Device>();
    device->ownsHapticSystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (device->ownsHapticSystem) {
        for (int i = 0; i < SDL_NumHaptics() && !device->haptic; ++i) {
            SDL_Haptic* h = SDL_HapticOpen(i);
            // Simple rumble must be initialised before SDL_HapticRumblePlay works; a device that
            // can't do it is closed and the search goes on.
            if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
                device->haptic = h;
            else if (h)
                SDL_HapticClose(h);
        }
    }
    if (!device->haptic) {
        device->ownsControllerSystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (device->ownsControllerSystem) {
            for (int i = 0; i < SDL_NumJoysticks() && !device->controller; ++i) {
                if (!SDL_IsGameController(i)) continue;
                SDL_GameController* c = SDL_GameControllerOpen(i);
                if (c && SDL_GameControllerHasRumble(c) == SDL_TRUE)
                    device->controller = c;
                else if (c)
                    SDL_GameControllerClose(c);
            }
        }
    }
    // If nothing usable was found, the local Device goes out of scope here and quits the
    // subsystems it started.
    if (device->Usable()) {
        Log::Debug("[Haptics] vibrating through {}",
                   device->haptic ? "the haptic device" : "the game controller's rumble");
        device_ = std::move(device);
    } else if (!toldNone_) {
        toldNone_ = true;
        Log::Debug("[Haptics] no device can vibrate; vibration does nothing");
    }
}

bool Haptics::Vibrate(int milliseconds, float strength) {
    if (!enabled_ || milliseconds <= 0) return false;
    if (!HasDevice()) return false;
    const float s = std::clamp(strength, 0.0f, 1.0f);
    const auto ms = static_cast<Uint32>(milliseconds);
    if (device_->haptic) return SDL_HapticRumblePlay(device_->haptic, s, ms) == 0;
    // Controllers take a 16-bit level, sent alike to both motors: strength 0.75 gives 49151 of
    // 65535.
    const auto level = static_cast<Uint16>(std::lround(s * 0xffff));
    return SDL_GameControllerRumble(device_->controller, level, level, ms) == 0;
}

}  // namespace engine
