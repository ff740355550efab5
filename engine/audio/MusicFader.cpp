/*
 * Moves up to two tracks' gains in straight lines over time, so one can fade in while the other
 * fades out. FadeTo only records a fade's start, target and length; Advance then works the gain
 * out from those on Update. Play and Stop set the fades, and Update drops a voice once it has
 * reached silence.
 */
#include "engine/audio/MusicFader.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
// Sums of frame times land a hair short of the fade time; count that as done.
constexpr double kTimeSlack = 1e-5;
}  // namespace

void MusicFader::FadeTo(Voice& v, float target, float seconds) {
    v.from = v.gain;
    v.target = target;
    v.elapsed = 0.0;
    v.duration = std::max(0.0f, seconds);
    if (v.duration <= 0.0) v.gain = target;
}

void MusicFader::Advance(Voice& v, double dt) {
    if (!v.Active() || v.gain == v.target) return;
    v.elapsed += std::max(0.0, dt);
    if (v.elapsed + kTimeSlack >= v.duration) {
        v.gain = v.target;
    } else {
        // Works from the start gain, not the last one, so steps don't add up rounding: 0.4 to 1.0
        // over 2 s gives 0.55 after 0.5 s.
        const double k = v.elapsed / v.duration;
        v.gain = static_cast<float>(v.from + (v.target - v.from) * k);
    }
}

void MusicFader::Play(std::string_view name, float fadeSeconds) {
    if (name.empty()) {
        Stop(fadeSeconds);
        return;
    }
    if (current_.name == name) {
        FadeTo(current_, 1.0f, fadeSeconds);
    } else if (outgoing_.name == name) {
        std::swap(current_, outgoing_);
        FadeTo(current_, 1.0f, fadeSeconds);
        FadeTo(outgoing_, 0.0f, fadeSeconds);
    } else {
        // Only two voices are held, so a third track cuts off whichever was still fading out.
        outgoing_ = Voice{};
        if (current_.Active()) {
            outgoing_ = std::move(current_);
            FadeTo(outgoing_, 0.0f, fadeSeconds);
        }
        current_ = Voice{};
        current_.name = std::string(name);
        FadeTo(current_, 1.0f, fadeSeconds);
    }
    // Drops at once a voice that a zero-length fade has already silenced.
    Update(0.0);
}

void MusicFader::Stop(float fadeSeconds) {
    if (current_.Active()) FadeTo(current_, 0.0f, fadeSeconds);
    if (outgoing_.Active()) FadeTo(outgoing_, 0.0f, std::min(fadeSeconds, static_cast<float>(outgoing_.duration)));
    Update(0.0);
}

void MusicFader::Update(double dt) {
    Advance(current_, dt);
    Advance(outgoing_, dt);
    if (current_.Active() && current_.gain <= 0.0f && current_.target <= 0.0f) current_ = Voice{};
    if (outgoing_.Active() && outgoing_.gain <= 0.0f && outgoing_.target <= 0.0f) outgoing_ = Voice{};
}

bool MusicFader::Fading() const {
    return (current_.Active() && current_.gain != current_.target) ||
           (outgoing_.Active() && outgoing_.gain != outgoing_.target);
}

}  // namespace engine
