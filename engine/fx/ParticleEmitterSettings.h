#pragma once
// Everything that shapes one particle emitter, as authored in JSON (see README.md in this
// folder for the format). Plain data: an emitter copies it on construction.
//
// Units: world units, seconds, degrees (counter-clockwise, +y up). Ranges are sampled
// uniformly per particle. Shapes, in the emitter's local space:
//   point  - at the origin, direction uniform over 360 degrees
//   circle - inside a disc of `radius` (on its rim if `emitFromEdge`), over an `arc` starting at
//            +x; direction points away from the centre
//   cone   - on a base segment of half-width `radius` along x, direction within `angle` degrees
//            either side of +y
//   box    - inside a `boxWidth` x `boxHeight` box centred on the origin, direction +y
#include "engine/fx/FxColor.h"
#include "engine/fx/FxCurve.h"
#include "engine/fx/FxDrawItem.h"
#include "engine/fx/FxGradient.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ParticleEmitterSettings {
    enum class Shape { Point, Circle, Cone, Box };
    // Local: particles live in the emitter's space and follow it. World: particles are placed
    // in the world when born and stay there (trails).
    enum class Space { Local, World };

    struct Range {
        float min = 0.0f;
        float max = 0.0f;
    };
    // Emits `count` particles at `time` seconds into each cycle, then again every `interval`
    // seconds, `cycles` times in all (0 repeats until the cycle ends). Times at or past the
    // duration never fire.
    struct Burst {
        float time = 0.0f;
        int count = 10;
        int cycles = 1;
        float interval = 0.1f;
    };

    // Emission.
    float duration = 5.0f;  // one cycle, > 0
    bool looping = true;
    float startDelay = 0.0f;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<Burst> bursts;
    int maxParticles = 1000;  // extra births are dropped

    // Each particle at birth.
    Range lifetime{1.0f, 1.0f};
    Range startSpeed{1.0f, 1.0f};
    Range startSize{0.1f, 0.1f};  // side of the sprite's quad, world units
    Range startRotation{0.0f, 0.0f};
    Range angularVelocity{0.0f, 0.0f};  // degrees per second
    FxColor startColorMin = FxColor::White();  // each birth picks a colour between the two
    FxColor startColorMax = FxColor::White();

    // Shape.
    Shape shape = Shape::Cone;
    float radius = 0.0f;
    float arc = 360.0f;
    bool emitFromEdge = false;
    float angle = 25.0f;
    float boxWidth = 1.0f;
    float boxHeight = 1.0f;

    // Over the lifetime.
    float gravityX = 0.0f;  // units / s^2, in the simulation space
    float gravityY = 0.0f;
    float drag = 0.0f;  // velocity decays by exp(-drag * dt)
    FxGradient colorOverLifetime;  // multiplies the start colour
    FxCurve sizeOverLifetime;      // multiplies the start size

    // Look and clock.
    Space space = Space::Local;
    FxBlend blend = FxBlend::Alpha;
    std::string sprite;
    bool unscaledTime = false;  // the owner feeds unscaled delta times when set
    bool playOnStart = true;    // the owner calls Play when the effect appears
    std::uint32_t seed = 1;

    // Reads the JSON record over the defaults; a bad field is reported (file and field) and
    // keeps its default, everything else still loads.
    static ParticleEmitterSettings FromJson(const nlohmann::json& record, std::string_view source);
    static ParticleEmitterSettings Parse(std::string_view text, std::string_view source);
    static ParticleEmitterSettings LoadFile(const std::string& path);
};

}  // namespace engine
