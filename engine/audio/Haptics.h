#pragma once
// Vibration: a short rumble through the first SDL haptic device or game controller that can
// rumble. Where there is none (desktops, headless runs) it does nothing and says so once in
// the debug log. The device is looked for on the first Vibrate and again after Rescan.
#include <memory>

namespace engine {

class Haptics {
public:
    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // The player's "vibration" setting; off means Vibrate does nothing.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    // Rumbles for `milliseconds` at `strength` (0..1). True when a device took it.
    bool Vibrate(int milliseconds, float strength = 0.75f);
    // Forgets the device found so far (a controller was plugged in or out).
    void Rescan();
    bool HasDevice();

private:
    struct Device;
    void Probe();

    std::unique_ptr<Device> device_;
    bool probed_ = false;
    bool toldNone_ = false;
    bool enabled_ = true;
};

}  // namespace engine
