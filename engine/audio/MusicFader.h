#pragma once
// The music's fade state: the current track and, during a cross-fade, the one fading out.
// Gains move linearly and reach their target exactly when the fade time has passed; a new
// Play or Stop replaces whatever fade was running.
#include <string>
#include <string_view>

namespace engine {

class MusicFader {
public:
    struct Voice {
        std::string name;  // empty = no track
        float gain = 0.0f;
        bool Active() const { return !name.empty(); }

        float from = 0.0f;
        float target = 0.0f;
        double duration = 0.0;
        double elapsed = 0.0;
    };

    // Fades `name` in over fadeSeconds; the track playing before fades out over the same time.
    // Playing the current track again only fades it back up (it keeps its place).
    void Play(std::string_view name, float fadeSeconds);
    // Fades the current track out; it is dropped when silent.
    void Stop(float fadeSeconds);
    void Update(double dt);

    const Voice& Current() const { return current_; }
    const Voice& Outgoing() const { return outgoing_; }
    bool Fading() const;

private:
    static void FadeTo(Voice& v, float target, float seconds);
    static void Advance(Voice& v, double dt);

    Voice current_;
    Voice outgoing_;
};

}  // namespace engine
