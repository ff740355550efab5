#pragma once
// A particle emitter: explosions, engine trails, pickup sparkles. A plain object updated with
// explicit delta times (the owner picks scaled or unscaled time from the settings) and given
// the emitter's world transform on each update; it produces draw items for the renderer.
//
// Storage is a fixed-capacity structure of arrays sized to maxParticles at construction; dead
// particles are swap-removed, so a frame never allocates. Randomness comes from the emitter's
// own seeded source, so the same seed and the same deltas give the same particles.
#include "engine/core/Prefetch.h"
#include "engine/fx/FxAffine.h"
#include "engine/fx/FxDrawItem.h"
#include "engine/fx/FxRandom.h"
#include "engine/fx/ParticleEmitterSettings.h"

#include <cstdint>
#include <vector>

namespace engine {

class ParticleEmitter {
public:
    enum class StopMode { StopEmitting, StopEmittingAndClear };

    // A read-only look at one live particle (positions in the simulation space).
    struct ParticleView {
        float x, y, vx, vy, rotation, size, age, lifetime;
        FxColor color;
    };

    explicit ParticleEmitter(ParticleEmitterSettings settings = {});

    const ParticleEmitterSettings& Settings() const { return settings_; }

    // Starts emitting from the beginning of the cycle (the start delay counts again). Does
    // nothing while already emitting. Live particles are kept.
    void Play();
    // Stops emitting; StopEmittingAndClear also removes the live particles at once.
    void Stop(StopMode mode = StopMode::StopEmitting);
    // Removes the live particles; emission goes on if it was running.
    void Clear();
    // Emits `count` particles now from the given transform, whether playing or not.
    void Emit(int count, const FxAffine& transform);
    void Reseed(std::uint64_t seed) { random_.Seed(seed); }

    // Moves time on by `dt` seconds (negative or non-finite deltas count as 0): ages and moves
    // the live particles, then emits what the rate and bursts call for over the frame. Births
    // inside the frame are spread along the way from the previous transform to `transform`.
    void Update(float dt, const FxAffine& transform = {});
    // Hints that start loading what the next Update reads, for a loop that comes to this
    // emitter a little later: the emitter itself (its settings, counts and array places), then,
    // once that is at hand, its live particles.
    void PrefetchUpdate() const { LoadAhead(this, sizeof(ParticleEmitter)); }
    void PrefetchParticles() const;

    bool IsEmitting() const { return emitting_; }
    // Emitting, or with particles still alive.
    bool IsAlive() const { return emitting_ || count_ > 0; }
    int ParticleCount() const { return count_; }
    int Capacity() const { return capacity_; }
    // Births dropped because the emitter was full, since construction.
    std::int64_t DroppedCount() const { return dropped_; }
    // Seconds since Play, including the start delay.
    double Time() const { return elapsed_; }
    ParticleView Particle(int i) const;

    // Appends one item per live particle, transformed to world space (local-space particles
    // through the transform of the last update). The sprite name views the settings.
    void AppendDrawItems(std::vector<FxDrawItem>& out) const;
    // The same transforms and colours, in the same order, handed to each(transform, colour)
    // without making items (the sprite and blend are those of the settings).
    template <class Each>
    void ForEachDrawn(Each&& each) const {
        const bool local = settings_.space == ParticleEmitterSettings::Space::Local;
        const FxGradient& gradient = settings_.colorOverLifetime;
        const FxCurve& curve = settings_.sizeOverLifetime;
        // The arrays through locals: what each() stores may alias them (colours go out as
        // bytes), which would have every array's place read again for every particle.
        const float *age = age_.data(), *lifetime = lifetime_.data(), *sizes = size_.data();
        const float *rotation = rotation_.data(), *turnOf = turnOf_.data(), *cosines = cos_.data(), *sines = sin_.data();
        const float *x = x_.data(), *y = y_.data();
        const FxColor* color = color_.data();
        const FxAffine current = current_;
        for (int i = 0, n = count_; i < n; ++i) {
            const float t = age[i] / lifetime[i];
            const float size = sizes[i] * curve.Evaluate(t);
            // FxAffine::FromTRS(x, y, rotation, size, size), with the turn's cosine and sine
            // kept while the rotation stays (most particles do not spin).
            if (turnOf[i] != rotation[i]) Turn(i);
            const float cs = cosines[i], sn = sines[i];
            const FxAffine m{cs * size, sn * size, -sn * size, cs * size, x[i], y[i]};
            each(local ? current * m : m, color[i] * gradient.Evaluate(t));
        }
    }

private:
    // The cosine and sine of particle i's rotation, as FxAffine::FromTRS finds them.
    void Turn(int i) const;
    void Simulate(float dt);
    void EmitOverFrame(float dt);
    void EmitAt(double emissionTime, double frameEnd, float dt);
    void Spawn(const FxAffine& transform, float age);
    void Integrate(int i, float dt, float dragFactor);

    ParticleEmitterSettings settings_;
    FxRandom random_;
    int capacity_ = 0;
    int count_ = 0;
    std::int64_t dropped_ = 0;

    // Structure of arrays, each sized to capacity_.
    std::vector<float> x_, y_, vx_, vy_, rotation_, angularVelocity_, size_, age_, lifetime_;
    std::vector<FxColor> color_;
    // By slot: the rotation whose cosine and sine are held (NaN: none). Slots are matched by
    // the rotation itself, so particles moving between slots need nothing more.
    mutable std::vector<float> turnOf_, cos_, sin_;

    bool emitting_ = false;
    double elapsed_ = 0.0;
    double rateCarry_ = 0.0;
    FxAffine previous_;
    FxAffine current_;
    bool hasTransform_ = false;
};

}  // namespace engine
