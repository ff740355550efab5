/*
 * Turns JSON into the settings of one emitter, field by field over the defaults. LoadFile and
 * Parse each obtain a JSON value and pass it to FromJson, which runs the Read helpers in turn. The
 * number and range helpers read into a local, check it and only then store it, so a rejected value
 * leaves the setting as it was. Problems go to an FxJsonReader and loading carries on, which means
 * the caller gets usable settings back rather than an error.
 */
#include "engine/fx/ParticleEmitterSettings.h"

#include "engine/fx/FxJsonReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

namespace {

constexpr const char* kTag = "Particles";
constexpr int kMaxParticlesLimit = 100'000;

// Both ends are checked before either is stored, so a rejected range leaves `out` whole instead of
// mixing a new end with an old one.
void ReadRange(FxJsonReader& r, const json& j, const char* key, ParticleEmitterSettings::Range& out, bool nonNegative) {
    float lo = out.min, hi = out.max;
    if (!r.Range(j, "", key, lo, hi)) return;
    if (nonNegative && lo < 0.0f) {
        r.Fail(key, "must not be negative");
        return;
    }
    out = {lo, hi};
}

// Negative values are refused in either mode; `allowZero` decides only about zero itself. A drag
// of 0 is stored, while a duration of 0 is reported and the old duration stays.
void ReadPositive(FxJsonReader& r, const json& j, std::string_view path, const char* key, float& out, bool allowZero) {
    float v = out;
    if (!r.Number(j, path, key, v)) return;
    if (v < 0.0f || (!allowZero && v == 0.0f)) {
        r.Fail(FxJsonReader::Join(path, key), allowZero ? "must not be negative" : "must be above zero");
        return;
    }
    out = v;
}

void ReadShape(FxJsonReader& r, const json& j, ParticleEmitterSettings& s) {
    const auto it = j.find("shape");
    if (it == j.end()) return;
    const json& shape = *it;
    if (!shape.is_object()) {
        r.Fail("shape", "expected an object with a \"type\"");
        return;
    }
    std::string type;
    // An unknown type is reported but does not stop the function: the shape keeps its earlier
    // value and the fields below are still read.
    if (r.String(shape, "shape", "type", type)) {
        if (type == "point") s.shape = ParticleEmitterSettings::Shape::Point;
        else if (type == "circle") s.shape = ParticleEmitterSettings::Shape::Circle;
        else if (type == "cone") s.shape = ParticleEmitterSettings::Shape::Cone;
        else if (type == "box") s.shape = ParticleEmitterSettings::Shape::Box;
        else r.Fail("shape.type", fmt::format("unknown shape '{}' (point, circle, cone or box)", type));
    }
    // The dimensions are read whatever the type is, so a box may carry a radius and it is stored
    // all the same.
    ReadPositive(r, shape, "shape", "radius", s.radius, true);
    ReadPositive(r, shape, "shape", "arc", s.arc, false);
    r.Boolean(shape, "shape", "emitFromEdge", s.emitFromEdge);
    // Goes through a local because the upper limit of 180 needs a check that ReadPositive does not
    // make. Both 0 and 180 are accepted.
    float angle = s.angle;
    if (r.Number(shape, "shape", "angle", angle)) {
        if (angle < 0.0f || angle > 180.0f) r.Fail("shape.angle", "must be within 0..180 degrees");
        else s.angle = angle;
    }
    ReadPositive(r, shape, "shape", "width", s.boxWidth, true);
    ReadPositive(r, shape, "shape", "height", s.boxHeight, true);
}

// Appends one burst per object in the array. An entry that is not an object is skipped, but a bad
// field inside an object costs only that field: a time of -1 with a count of 5 still yields a
// burst of 5 at time 0.
void ReadBursts(FxJsonReader& r, const json& j, ParticleEmitterSettings& s) {
    const auto it = j.find("bursts");
    if (it == j.end()) return;
    if (!it->is_array()) {
        r.Fail("bursts", "expected an array of bursts");
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& b = (*it)[i];
        const std::string path = FxJsonReader::Index("bursts", i);
        if (!b.is_object()) {
            r.Fail(path, "expected an object");
            continue;
        }
        ParticleEmitterSettings::Burst burst;
        ReadPositive(r, b, path, "time", burst.time, true);
        r.Integer(b, path, "count", burst.count, 0, kMaxParticlesLimit);
        r.Integer(b, path, "cycles", burst.cycles, 0, 1'000'000);
        ReadPositive(r, b, path, "interval", burst.interval, true);
        // Zero passes the interval read above because a burst with one cycle has no use for it.
        // Any other cycle count repeats, including 0 (until the cycle ends), and needs time
        // between repeats. With 3 cycles and an interval of 0, the burst is reported and kept as a
        // single shot.
        if (burst.cycles != 1 && burst.interval <= 0.0f) {
            r.Fail(FxJsonReader::Join(path, "interval"), "a repeating burst needs an interval above zero");
            burst.cycles = 1;
        }
        s.bursts.push_back(burst);
    }
}

// Shared by the colour and size timelines. `Key` needs a float `t`; `readValue` fills in the rest
// and returns false to drop the key. Accepted keys keep the order of the array, and a missing or
// malformed array gives an empty list.
template <typename Key, typename ReadValue>
std::vector<Key> ReadKeys(FxJsonReader& r, const json& j, const char* key, ReadValue readValue) {
    std::vector<Key> keys;
    const auto it = j.find(key);
    if (it == j.end()) return keys;
    if (!it->is_array()) {
        r.Fail(key, "expected an array of keys");
        return keys;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& k = (*it)[i];
        const std::string path = FxJsonReader::Index(key, i);
        if (!k.is_object()) {
            r.Fail(path, "expected an object with \"t\"");
            continue;
        }
        Key out;
        r.Number(k, path, "t", out.t);
        // A key outside the range is dropped, not clamped: `t` of 1.2 is reported and the key is
        // left out, while 0 and 1 themselves are valid.
        if (out.t < 0.0f || out.t > 1.0f) {
            r.Fail(FxJsonReader::Join(path, "t"), "must be within 0..1");
            continue;
        }
        if (readValue(k, path, out)) keys.push_back(out);
    }
    return keys;
}

}  // namespace

ParticleEmitterSettings ParticleEmitterSettings::FromJson(const json& j, std::string_view source) {
    ParticleEmitterSettings s;
    FxJsonReader r(kTag, source, FxJsonReader::Mode::ReportEach);
    // Without an object there are no fields to look up, so the untouched defaults are returned.
    if (!j.is_object()) {
        r.Fail("", "an emitter must be a JSON object");
        return s;
    }
    ReadPositive(r, j, "", "duration", s.duration, false);
    r.Boolean(j, "", "looping", s.looping);
    ReadPositive(r, j, "", "startDelay", s.startDelay, true);
    ReadPositive(r, j, "", "rateOverTime", s.rateOverTime, true);
    ReadBursts(r, j, s);
    r.Integer(j, "", "maxParticles", s.maxParticles, 0, kMaxParticlesLimit);

    ReadRange(r, j, "lifetime", s.lifetime, true);
    // ReadRange lets zero through, so a range of 0 to 0 has already been stored by now and must be
    // replaced here. A range of 0 to 2 passes, since only the upper end has to be above zero.
    if (s.lifetime.max <= 0.0f) {
        r.Fail("lifetime", "must be above zero");
        s.lifetime = {1.0f, 1.0f};
    }
    ReadRange(r, j, "startSpeed", s.startSpeed, false);
    ReadRange(r, j, "startSize", s.startSize, true);
    ReadRange(r, j, "startRotation", s.startRotation, false);
    ReadRange(r, j, "angularVelocity", s.angularVelocity, false);
    if (const auto it = j.find("startColor"); it != j.end()) {
        FxColor lo = s.startColorMin, hi = s.startColorMax;
        // Two forms are accepted. An array of exactly two elements whose first is not a number is
        // a pair of colours; anything else is read as one colour. Testing the first element keeps
        // a plain array of numbers from being taken for a pair.
        if (it->is_array() && it->size() == 2 && !(*it)[0].is_number()) {
            // Both colours must be read before either is stored, so a bad second colour cannot
            // leave a new minimum beside the old maximum.
            if (r.ColorValue((*it)[0], "startColor[0]", lo) && r.ColorValue((*it)[1], "startColor[1]", hi)) {
                s.startColorMin = lo;
                s.startColorMax = hi;
            }
        } else if (r.ColorValue(*it, "startColor", lo)) {
            // With equal ends, each birth gets this same colour.
            s.startColorMin = s.startColorMax = lo;
        }
    }

    ReadShape(r, j, s);
    r.Vec2(j, "", "gravity", s.gravityX, s.gravityY);
    ReadPositive(r, j, "", "drag", s.drag, true);
    // The gradient is rebuilt even when the field is absent, in which case it is made from an
    // empty key list.
    s.colorOverLifetime = FxGradient(ReadKeys<FxGradient::Key>(
        r, j, "colorOverLifetime", [&r](const json& k, const std::string& path, FxGradient::Key& out) {
            const auto c = k.find("color");
            if (c == k.end()) {
                r.Fail(path, "a colour key needs \"color\"");
                return false;
            }
            return r.ColorValue(*c, FxJsonReader::Join(path, "color"), out.color);
        }));
    s.sizeOverLifetime = FxCurve(ReadKeys<FxCurve::Key>(
        r, j, "sizeOverLifetime", [&r](const json& k, const std::string& path, FxCurve::Key& out) {
            // Checked ahead of the read so that a key without a value gets its own message and is
            // dropped.
            if (!k.contains("value")) {
                r.Fail(path, "a size key needs \"value\"");
                return false;
            }
            return r.Number(k, path, "value", out.value);
        }));

    std::string text;
    if (r.String(j, "", "space", text)) {
        if (text == "local") s.space = Space::Local;
        else if (text == "world") s.space = Space::World;
        else r.Fail("space", fmt::format("unknown space '{}' (local or world)", text));
    }
    if (r.String(j, "", "blend", text)) {
        if (text == "alpha") s.blend = FxBlend::Alpha;
        else if (text == "additive") s.blend = FxBlend::Additive;
        else r.Fail("blend", fmt::format("unknown blend '{}' (alpha or additive)", text));
    }
    r.String(j, "", "sprite", s.sprite);
    r.Boolean(j, "", "unscaledTime", s.unscaledTime);
    r.Boolean(j, "", "playOnStart", s.playOnStart);
    // The reader works on an int, so the limits stop at the largest 32-bit signed value and zero.
    // Within them the cast back to unsigned cannot change the number.
    int seed = static_cast<int>(s.seed);
    if (r.Integer(j, "", "seed", seed, 0, 2'147'483'647)) s.seed = static_cast<std::uint32_t>(seed);
    return s;
}

// On a parse failure the result is a default emitter, which the return value alone does not tell
// apart from a record that sets nothing.
ParticleEmitterSettings ParticleEmitterSettings::Parse(std::string_view text, std::string_view source) {
    FxJsonReader r(kTag, source, FxJsonReader::Mode::ReportEach);
    json j;
    if (!r.ParseText(text, j)) return {};
    return FromJson(j, source);
}

// The path serves also as the source name, so reports from reading the file and from its fields
// name the same place.
ParticleEmitterSettings ParticleEmitterSettings::LoadFile(const std::string& path) {
    FxJsonReader r(kTag, path, FxJsonReader::Mode::ReportEach);
    json j;
    if (!r.LoadFile(path, j)) return {};
    return FromJson(j, path);
}

}  // namespace engine
