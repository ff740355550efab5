#pragma once
// FixedStep: turns frames of any length into whole steps of one length, so a
// simulation sees the same steps whatever the frame rate (physics steps at 1/60 s
// in a window and headless alike).
//
//     FixedStep physicsClock;                       // 1/60 s, at most 5 steps a frame
//     for (int n = physicsClock.Advance(time.deltaTime()); n > 0; --n) Simulate(physicsClock.step());
//
// Advance takes the frame's scaled seconds (time scale 0: no steps; 2: twice as
// many). A frame longer than the step limit (a stall) runs the limit and the rest
// of its time is dropped, so the simulation slows down rather than spiralling.
namespace engine {

class FixedStep {
public:
    static constexpr float kDefaultStep = 1.0f / 60.0f;
    static constexpr int kDefaultMaxSteps = 5;

    explicit FixedStep(float step = kDefaultStep, int maxSteps = kDefaultMaxSteps);

    // Adds the seconds; returns how many steps to run now.
    int Advance(float seconds);
    float step() const { return step_; }
    // Time gathered towards the next step.
    double pending() const { return pending_; }

private:
    float step_;
    int maxSteps_;
    double pending_ = 0.0;
};

}  // namespace engine
