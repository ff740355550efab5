#pragma once
// FramePacer: keeps a windowed loop to the display's rate, so that a frame that is done early
// (an idle menu, a renderer that does not wait for the display) sleeps out the rest of its
// period instead of drawing again at once.
//
//     FramePacer pacer;
//     pacer.SetRefreshRate(displayHz);                   // 0 or less: 60 Hz
//     for (;;) { RunFrame(); std::this_thread::sleep_until(pacer.NextFrame(clock::now())); }
//
// The next frame is due one period after the previous one was due; a frame that ran late
// starts the count again from now, so a stall is not followed by a burst of frames.
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kDefaultRate = 60;

    void SetRefreshRate(int hertz);
    Clock::duration period() const { return period_; }
    // When the frame after the one that ends at `now` may start.
    Clock::time_point NextFrame(Clock::time_point now);

private:
    Clock::duration period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kDefaultRate));
    Clock::time_point due_{};
    bool started_ = false;
};

}  // namespace engine
