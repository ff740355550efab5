#pragma once
// A tween of one value of type T, read through a getter and written through a setter. T only
// needs + and - with itself and * with a float (float, TVec2, TVec3, TColor, or the object
// model's own vectors).
//
// Start and end: by default the start is read through the getter when the tween starts and
// the end is the given value (relative: start + the given value). From() turns it round: the
// given value (relative: current + given) becomes the start and is written at once, and the
// current value becomes the end. From(value) only fixes the start, which is also written at
// once.
#include "engine/tween/TweenCore.h"

#include <functional>
#include <utility>

namespace engine {

template <typename T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, const T& end)
        : end_(end), setter_(std::move(setter)), getter_(std::move(getter)), endArg_(end) {}

    void SetRelative(bool relative) override { relative_ = relative; }

    bool FlipFrom() override {
        if (!CheckTarget()) return true;
        const T current = Read();
        start_ = relative_ ? current + endArg_ : endArg_;
        end_ = current;
        startFixed_ = endFixed_ = true;
        Write(start_);
        return true;
    }

    void SetFromValue(const T& from) {
        if (!CheckTarget()) return;
        start_ = from;
        startFixed_ = true;
        Write(start_);
    }

protected:
    void CaptureStart() override {
        if (Rebasing()) {  // the same change again, from wherever the value is now
            if (!CheckTarget()) return;
            const T change = end_ - start_;
            start_ = Read();
            end_ = start_ + change;
            return;
        }
        if (!startFixed_) {
            if (!CheckTarget()) return;
            start_ = Read();
        }
        if (!endFixed_) end_ = relative_ ? start_ + endArg_ : endArg_;
        firstStart_ = start_;
        firstEnd_ = end_;
    }

    void RewindValues() override {
        start_ = firstStart_;
        end_ = firstEnd_;
        ApplyCycle(0, 0.0);
    }

    void ApplyCycle(long long cycle, double pos) override {
        if (!CheckTarget()) return;
        const double k = CycleProgress(cycle, pos) + static_cast<double>(IncrementFor(cycle));
        Write(start_ + (end_ - start_) * static_cast<float>(k));
    }

private:
    T Read() const { return getter_ ? getter_() : start_; }
    void Write(const T& v) const {
        if (setter_) setter_(v);
    }

    T start_{};
    T end_;
    Setter setter_;
    Getter getter_;
    T endArg_;
    T firstStart_{};
    T firstEnd_{};
    bool relative_ = false;
    bool startFixed_ = false;
    bool endFixed_ = false;
};

}  // namespace engine
