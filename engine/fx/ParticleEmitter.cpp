/*
 * Simulates particles held in parallel arrays, where slots 0 to count_ - 1 are the live ones.
 * Update first records the emitter's old and new transforms, then moves and removes existing
 * particles, then emits those due during the frame. EmitOverFrame works out the moments of birth,
 * EmitAt turns each into an age and a place along the emitter's path, and Spawn fills the next
 * slot. Drawing reads the same arrays and evaluates size and colour from age over lifetime.
 */
#include "engine/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Keeps the cycle length above zero, as EmitOverFrame divides by it.
constexpr float kMinDuration = 1e-3f;
// A huge delta (a stalled frame) still ends; cycles beyond this in one update are skipped.
constexpr int kMaxCyclesPerUpdate = 1000;
// One straight pass over the live particles. The arrays are distinct: as parameters marked
// so, the compiler vectorises the pass.
void Advance(int n, float dt, float dragFactor, float gx, float gy, float* __restrict x, float* __restrict y,
             float* __restrict vx, float* __restrict vy, float* __restrict rot, float* __restrict age,
             const float* __restrict av) {
    // gx and gy arrive already multiplied by dt. Velocity changes before position, in the same
    // order as Integrate, so both paths move a particle by the same rule.
    for (int k = 0; k < n; ++k) {
        age[k] += dt;
        vx[k] = (vx[k] + gx) * dragFactor;
        vy[k] = (vy[k] + gy) * dragFactor;
        x[k] += vx[k] * dt;
        y[k] += vy[k] * dt;
        rot[k] += av[k] * dt;
    }
}

}  // namespace

// The parameter has been moved from, so the seed and capacity are read from settings_, which must
// stay declared before random_ and capacity_. A negative maxParticles gives an emitter that holds
// nothing.
ParticleEmitter::ParticleEmitter(ParticleEmitterSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed), capacity_(std::max(0, settings_.maxParticles)) {
    const auto n = static_cast<std::size_t>(capacity_);
    for (auto* v : {&x_, &y_, &vx_, &vy_, &rotation_, &angularVelocity_, &size_, &age_, &lifetime_}) v->resize(n);
    color_.resize(n);
    // NaN compares unequal to every rotation, so the first draw of a slot computes its cosine and
    // sine.
    turnOf_.assign(n, std::numeric_limits<float>::quiet_NaN());
    cos_.resize(n);
    sin_.resize(n);
}

void ParticleEmitter::Turn(int i) const {
    const FxAffine turn = FxAffine::FromTRS(0.0f, 0.0f, rotation_[i], 1.0f, 1.0f);
    cos_[i] = turn.a;
    sin_[i] = turn.b;
    turnOf_[i] = rotation_[i];
}

void ParticleEmitter::PrefetchParticles() const {
    // What the frame's pass reads and writes; the colours too, as the particles that end move
    // the last ones' into their places and the births write theirs.
    const auto n = static_cast<std::size_t>(count_);
    for (const std::vector<float>* v : {&x_, &y_, &vx_, &vy_, &rotation_, &angularVelocity_, &size_, &age_, &lifetime_})
        LoadAhead<true>(v->data(), n * sizeof(float));
    LoadAhead<true>(color_.data(), n * sizeof(FxColor));
}

void ParticleEmitter::Play() {
    if (emitting_) return;
    emitting_ = true;
    elapsed_ = 0.0;
    rateCarry_ = 0.0;
}

void ParticleEmitter::Stop(StopMode mode) {
    emitting_ = false;
    if (mode == StopMode::StopEmittingAndClear) Clear();
}

// Slots keep their old values; Spawn overwrites them as count_ grows again.
void ParticleEmitter::Clear() { count_ = 0; }

// Age 0 puts the particles exactly at `transform`, with no part-frame movement. The transforms
// remembered by Update are not touched.
void ParticleEmitter::Emit(int count, const FxAffine& transform) {
    for (int i = 0; i < count; ++i) Spawn(transform, 0.0f);
}

void ParticleEmitter::Update(float dt, const FxAffine& transform) {
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
    if (!(dt > 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    // The first update has no earlier transform, so both ends are the same and births are not
    // smeared from the default transform to the real place.
    previous_ = hasTransform_ ? current_ : transform;
    current_ = transform;
    hasTransform_ = true;
    // Existing particles move before new ones are born, because Spawn already moves a newborn by
    // its own share of the frame.
    Simulate(dt);
    if (emitting_) EmitOverFrame(dt);
}

void ParticleEmitter::Integrate(int i, float dt, float dragFactor) {
    vx_[i] = (vx_[i] + settings_.gravityX * dt) * dragFactor;
    vy_[i] = (vy_[i] + settings_.gravityY * dt) * dragFactor;
    x_[i] += vx_[i] * dt;
    y_[i] += vy_[i] * dt;
    rotation_[i] += angularVelocity_[i] * dt;
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // One straight pass over every particle that the compiler can vectorise, then the removal
    // of those whose age reached their lifetime (swap with the last) over the ages just
    // written, still at hand. A particle that ends this frame moves too, but is never seen:
    // the survivors come out as when the dead were taken out first.
    Advance(count_, dt, std::exp(-settings_.drag * dt), settings_.gravityX * dt, settings_.gravityY * dt, x_.data(),
            y_.data(), vx_.data(), vy_.data(), rotation_.data(), age_.data(), angularVelocity_.data());
    int i = 0;
    while (i < count_) {
        if (age_[i] < lifetime_[i]) {
            ++i;
            continue;
        }
        // The last live particle fills the gap and i stays put, so the moved one is tested next.
        // With 5 live and slot 1 ended, slot 4 is copied to slot 1 and count_ becomes 4.
        const int last = --count_;
        x_[i] = x_[last];
        y_[i] = y_[last];
        vx_[i] = vx_[last];
        vy_[i] = vy_[last];
        rotation_[i] = rotation_[last];
        angularVelocity_[i] = angularVelocity_[last];
        size_[i] = size_[last];
        age_[i] = age_[last];
        lifetime_[i] = lifetime_[last];
        color_[i] = color_[last];
    }
}

// Cuts the frame into pieces that each lie within one cycle, then emits the bursts and the steady
// rate of each piece. With a looping duration of 2, a frame from 1.9 to 2.1 gives 1.9..2.0 of
// cycle 0 and 0..0.1 of cycle 1.
void ParticleEmitter::EmitOverFrame(float dt) {
    const double t0 = elapsed_;
    const double t1 = elapsed_ + dt;
    elapsed_ = t1;
    const double delay = settings_.startDelay;
    if (t1 <= delay || dt <= 0.0f) return;
    // Emission times run from the end of the start delay.
    const double frameEnd = t1 - delay;
    // A frame that crosses the end of the delay counts only the part after it: delay 0.5 and frame
    // 0.45..0.55 give 0..0.05.
    double a = std::max(t0, delay) - delay;
    double b = frameEnd;
    const double duration = std::max(settings_.duration, kMinDuration);
    if (!settings_.looping) b = std::min(b, duration);

    auto k = static_cast<long long>(std::floor(a / duration));
    for (int guard = 0; a < b && guard < kMaxCyclesPerUpdate; ++guard, ++k) {
        const double cycleStart = static_cast<double>(k) * duration;
        const double segEnd = std::min(b, cycleStart + duration);
        const double s0 = a - cycleStart;
        const double s1 = segEnd - cycleStart;

        for (const auto& burst : settings_.bursts) {
            const bool repeats = burst.cycles != 1 && burst.interval > 0.0f;
            long long first = 0;
            // Jumps to the first repeat not before s0 instead of walking from zero: time 0.5,
            // interval 0.25 and s0 1.1 give 2.4, rounded up to repeat 3 at 1.25.
            if (repeats && s0 > burst.time) first = static_cast<long long>(std::ceil((s0 - burst.time) / burst.interval));
            for (long long c = first; burst.cycles == 0 || c < burst.cycles; ++c) {
                const double at = burst.time + (repeats ? static_cast<double>(c) * burst.interval : 0.0);
                // A piece includes its start but not its end, so a burst on the border belongs to
                // the next piece. The duration test also ends bursts with cycles 0, which repeat
                // without a count.
                if (at >= s1 || at >= duration) break;
                if (at >= s0) {
                    for (int n = 0; n < burst.count; ++n) EmitAt(cycleStart + at, frameEnd, dt);
                }
                if (!repeats) break;
            }
        }

        const double rate = settings_.rateOverTime;
        if (rate > 0.0) {
            // The fraction carries over between frames, so low rates still emit. At 10 per second
            // and 0.016 s frames, the seventh frame reaches 1.12: one particle is born, due 0.012
            // s before the end, and 0.12 is kept.
            rateCarry_ += rate * (s1 - s0);
            while (rateCarry_ >= 1.0) {
                rateCarry_ -= 1.0;
                // The moment this particle fell due within the segment.
                EmitAt(segEnd - rateCarry_ / rate, frameEnd, dt);
            }
        }
        a = segEnd;
    }
    // Only emission ends here; live particles go on until their lifetimes run out.
    if (!settings_.looping && frameEnd >= duration) emitting_ = false;
}

void ParticleEmitter::EmitAt(double emissionTime, double frameEnd, float dt) {
    // A full emitter drops it (as Spawn would) before its place along the frame's move is worked out.
    if (count_ >= capacity_) {
        ++dropped_;
        return;
    }
    const float age = static_cast<float>(std::max(0.0, frameEnd - emissionTime));
    // Places the birth between the two transforms: an age of 0.004 in a 0.016 frame gives 0.75,
    // three quarters of the way to the current one.
    const float along = dt > 0.0f ? std::clamp(1.0f - age / dt, 0.0f, 1.0f) : 1.0f;
    Spawn(previous_.Lerp(current_, along), std::min(age, dt));
}

void ParticleEmitter::Spawn(const FxAffine& transform, float age) {
    if (count_ >= capacity_) {
        ++dropped_;
        return;
    }
    const auto& s = settings_;
    auto& rnd = random_;
    // The order and number of random draws are part of the replay: adding, removing or moving one
    // changes the particles that follow for the same seed.
    const float lifetime = rnd.Range(s.lifetime.min, s.lifetime.max);
    // This also refuses a lifetime of 0, so age over lifetime has a divisor above zero for the
    // particles kept. Such a birth is not counted as dropped.
    if (age >= lifetime) return;  // born and gone within the frame

    float px = 0.0f, py = 0.0f, dirDeg = 90.0f;
    switch (s.shape) {
        case ParticleEmitterSettings::Shape::Point:
            dirDeg = rnd.Range(0.0f, 360.0f);
            break;
        case ParticleEmitterSettings::Shape::Circle: {
            dirDeg = rnd.Range(0.0f, s.arc);
            // The square root spreads particles evenly by area: a draw of 0.25 lands at half the
            // radius, which encloses a quarter of the disc. Without it they would crowd the
            // centre.
            const float r = s.emitFromEdge ? s.radius : s.radius * std::sqrt(rnd.Next01());
            px = std::cos(dirDeg * kDegToRad) * r;
            py = std::sin(dirDeg * kDegToRad) * r;
            break;
        }
        case ParticleEmitterSettings::Shape::Cone:
            px = rnd.Range(-s.radius, s.radius);
            // Starts on a line of half-width radius and leans up to `angle` degrees to either side
            // of straight up.
            dirDeg = 90.0f + rnd.Range(-s.angle, s.angle);
            break;
        case ParticleEmitterSettings::Shape::Box:
            px = rnd.Range(-0.5f, 0.5f) * s.boxWidth;
            py = rnd.Range(-0.5f, 0.5f) * s.boxHeight;
            break;
    }
    float dx = std::cos(dirDeg * kDegToRad);
    float dy = std::sin(dirDeg * kDegToRad);
    const float speed = rnd.Range(s.startSpeed.min, s.startSpeed.max);
    float rotation = rnd.Range(s.startRotation.min, s.startRotation.max);
    // World-space particles take the emitter's transform once, at birth; local ones stay in
    // emitter coordinates and are transformed when drawn.
    if (s.space == ParticleEmitterSettings::Space::World) {
        transform.Apply(px, py, px, py);
        float wx = 0.0f, wy = 0.0f;
        transform.ApplyVector(dx, dy, wx, wy);
        const float len = std::sqrt(wx * wx + wy * wy);
        // Scaling back to unit length keeps the emitter's scale out of the speed. If the transform
        // flattens the direction to zero, the untransformed one is kept.
        if (len > 0.0f) {
            dx = wx / len;
            dy = wy / len;
        }
        rotation += transform.RotationDegrees();
    }

    const int i = count_++;
    x_[i] = px;
    y_[i] = py;
    vx_[i] = dx * speed;
    vy_[i] = dy * speed;
    rotation_[i] = rotation;
    angularVelocity_[i] = rnd.Range(s.angularVelocity.min, s.angularVelocity.max);
    size_[i] = rnd.Range(s.startSize.min, s.startSize.max);
    color_[i] = s.startColorMin.Lerp(s.startColorMax, rnd.Next01());
    lifetime_[i] = lifetime;
    age_[i] = age;
    // Moves the newborn over the part of the frame it has lived, with drag worked out for that
    // time and not for the whole frame.
    if (age > 0.0f) Integrate(i, age, std::exp(-s.drag * age));
}

// The index is not checked: it must be from 0 to ParticleCount() - 1.
ParticleEmitter::ParticleView ParticleEmitter::Particle(int i) const {
    const float t = age_[i] / lifetime_[i];
    return {x_[i], y_[i], vx_[i], vy_[i], rotation_[i], size_[i] * settings_.sizeOverLifetime.Evaluate(t),
            age_[i], lifetime_[i], color_[i] * settings_.colorOverLifetime.Evaluate(t)};
}

void ParticleEmitter::AppendDrawItems(std::vector<FxDrawItem>& out) const {
    const std::string_view sprite = settings_.sprite;
    const std::size_t needed = out.size() + static_cast<std::size_t>(count_);
    // Growing to at least double keeps several emitters that append to one list from reallocating
    // it each time: capacity 100 with 120 needed becomes 200.
    if (out.capacity() < needed) out.reserve(std::max(needed, 2 * out.capacity()));
    const FxBlend blend = settings_.blend;
    int order = 0;
    // Order follows the slots, not age, since removal moves the last particle into an earlier
    // slot.
    ForEachDrawn([&](const FxAffine& m, const FxColor& colour) { out.push_back({sprite, m, colour, blend, order++}); });
}

}  // namespace engine
