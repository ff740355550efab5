#pragma once
// ParticleSystem: a ParticleEmitter as a component, drawn in the world pass.
//
// Settings come from an asset ("asset": "Effects/Explosion", through the World's
// EffectLibrary) or inline in the template ("settings": {...}, the emitter file format); inline
// settings win when both are given. The emitter is built at Awake. It plays whenever the
// component becomes enabled on an active object if the settings say playOnStart (the template
// may override with "playOnStart"), so pooled effects replay when reused; it stops and clears
// when disabled or deactivated. Every LateUpdate it advances by the scaled or unscaled delta
// (per the settings' unscaledTime) with the object's world matrix: local-space particles follow
// the object, world-space particles stay where they were born.
//
// color() / SetColor() tint every particle (fades). Template fields: "asset", "settings",
// "playOnStart", "color", "sortingLayer", "orderInLayer".
#include "engine/core/Math.h"
#include "engine/fx/FxDrawItem.h"
#include "engine/fx/components/FxItemDrawer.h"
#include "engine/render/components/Renderer.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ParticleEmitter;
struct ParticleEmitterSettings;

class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    const std::string& asset() const { return asset_; }
    // Switches to the settings of another asset; after Awake the emitter is rebuilt at once
    // (live particles are dropped) and plays again if it was playing.
    void SetAsset(std::string path);
    // Uses these settings instead of any asset (same rebuild rules).
    void SetSettings(const ParticleEmitterSettings& settings);

    // The emitter (built at Awake; before that, one with default settings).
    ParticleEmitter& emitter() { return *emitter_; }
    const ParticleEmitter& emitter() const { return *emitter_; }

    void Play();
    // Stops emitting; clear also removes the live particles.
    void Stop(bool clear = false);
    void Clear();
    // Emits `count` particles now at the object's transform.
    void Emit(int count);
    bool isEmitting() const;
    // Emitting, or particles still alive.
    bool isAlive() const;
    int particleCount() const;

    bool playOnStart() const;
    Color color() const { return color_; }
    void SetColor(Color colour) { color_ = colour; }

    void Draw(RenderContext& context) override;
    // Template fields: those of Renderer, asset, settings (an emitter in the particle format,
    // used instead of the asset), playOnStart, color.
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Renderer::ZxVisitComponentFields(visit);
        visit("asset", asset_);
        visit("settings", inline_, [](const std::optional<nlohmann::json>& s) {
            return !s || s->is_object() ? std::string() : "must be an object in the particle emitter format";
        });
        visit("playOnStart", playOnStart_);
        visit("color", color_);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Loads the emitter, the object's transform and then the live particles ahead of LateUpdate.
    void PrefetchLateUpdate(int step) const override;

private:
    void Rebuild(const ParticleEmitterSettings& settings);
    void BuildFromSources();

    std::string asset_;
    std::optional<nlohmann::json> inline_;
    std::optional<bool> playOnStart_;
    Color color_ = Color::White();
    std::unique_ptr<ParticleEmitter> emitter_;
    // Its object's transform and its World's clock, kept from Awake on (before, looked up):
    // beside the emitter, so that the late update finds what it needs together.
    const Transform* own_ = nullptr;
    const Time* clock_ = nullptr;
    std::vector<FxDrawItem> items_;
    FxItemDrawer drawer_;
};

}  // namespace engine
