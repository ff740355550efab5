/*
 * Drives one particle emitter with its object's world matrix and the World's clock. Awake and the
 * setters lead to Rebuild, which swaps in a new emitter; OnEnable places and starts it, LateUpdate
 * advances it, and Draw reads its live particles. An emitter exists from construction on, so calls
 * made before Awake have one to work with.
 */
#include "engine/fx/components/ParticleSystem.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/ParticleEmitterSettings.h"
#include "engine/fx/components/EffectLibrary.h"
#include "engine/log/Log.h"
#include "engine/render/components/RenderContext.h"
#include "engine/render/components/RenderConvert.h"
#include "engine/time/Time.h"

namespace engine {

ParticleSystem::ParticleSystem() : emitter_(std::make_unique<ParticleEmitter>()) {}
ParticleSystem::~ParticleSystem() = default;

// Whether the old emitter was emitting is read before it is replaced, so that the new one can
// carry on. With a settings seed of 5 and a run seed of 3 the emitter is reseeded with 5 ^ 3 = 6;
// a run seed of 0 leaves its seed alone.
void ParticleSystem::Rebuild(const ParticleEmitterSettings& settings) {
    const bool wasEmitting = emitter_ && emitter_->IsEmitting();
    emitter_ = std::make_unique<ParticleEmitter>(settings);
    // The run's seed varies the particles from run to run (the same seed: the same particles).
    if (const EffectLibrary* library = world().services().Get<EffectLibrary>(); library && library->runSeed() != 0)
        emitter_->Reseed(settings.seed ^ library->runSeed());
    // The cache matches sprite names by address, and the old emitter's names are gone; a new name
    // at the same address could otherwise bring up the old sprite.
    drawer_.Forget();
    // The zero-length update hands over the object's matrix before Play, so that births do not
    // start from a default position.
    if (isActiveAndEnabled()) {
        emitter_->Update(0.0f, ToFxAffine(transform().LocalToWorld()));
        if (wasEmitting) emitter_->Play();
    }
}

void ParticleSystem::BuildFromSources() {
    if (inline_) {
        Rebuild(ParticleEmitterSettings::FromJson(*inline_, "ParticleSystem settings on '" + gameObject().name() + "'"));
        return;
    }
    // With neither source given, the present emitter stays in place.
    if (asset_.empty()) return;
    if (EffectLibrary* library = EffectLibrary::Find(world())) {
        // The returned shared pointer lives until the end of this statement, which keeps the
        // settings valid throughout Rebuild.
        Rebuild(*library->Particles(asset_));
    } else {
        Log::Error("[Fx] ParticleSystem on '{}': no EffectLibrary is installed, so '{}' cannot load; default settings are used",
                   gameObject().name(), asset_);
    }
}

void ParticleSystem::SetAsset(std::string path) {
    asset_ = std::move(path);
    // Inline settings win in BuildFromSources, so they must go or the new path would have no
    // effect.
    inline_.reset();
    if (awake()) BuildFromSources();
}

void ParticleSystem::SetSettings(const ParticleEmitterSettings& settings) {
    // Both sources are cleared so that a later Awake finds nothing to load and keeps the emitter
    // built here.
    inline_.reset();
    asset_.clear();
    Rebuild(settings);
}

void ParticleSystem::Awake() {
    own_ = &transform();
    clock_ = &time();
    BuildFromSources();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Births of this run start where the object is now, not where it was last time.
    emitter_->Update(0.0f, ToFxAffine(transform().LocalToWorld()));
    if (playOnStart()) emitter_->Play();
}

void ParticleSystem::OnDisable() {
    emitter_->Stop(ParticleEmitter::StopMode::StopEmittingAndClear);
    Renderer::OnDisable();
}

void ParticleSystem::LateUpdate() {
    const Time& clock = clock_ != nullptr ? *clock_ : time();
    const float dt = emitter_->Settings().unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();
    emitter_->Update(dt, ToFxAffine((own_ != nullptr ? *own_ : transform()).LocalToWorld()));
}

// Steps count down, each following pointers that the one before brought into the cache: first this
// component's own fields, then the emitter and transform they point to, then the emitter's
// particles. Nothing is changed, so a skipped step costs only time.
void ParticleSystem::PrefetchLateUpdate(int step) const {
    switch (step) {
        case 2:  // where the emitter and the transform are
            __builtin_prefetch(&emitter_);
            __builtin_prefetch(&clock_);
            break;
        case 1:
            emitter_->PrefetchUpdate();
            if (own_ != nullptr) own_->PrefetchWorld();
            break;
        default:
            emitter_->PrefetchParticles();
            break;
    }
}

void ParticleSystem::Play() { emitter_->Play(); }
void ParticleSystem::Stop(bool clear) {
    emitter_->Stop(clear ? ParticleEmitter::StopMode::StopEmittingAndClear : ParticleEmitter::StopMode::StopEmitting);
}
void ParticleSystem::Clear() { emitter_->Clear(); }
void ParticleSystem::Emit(int count) {
    // Before Awake the object's transform is not asked for; a default FxAffine is used.
    emitter_->Emit(count, awake() ? ToFxAffine(transform().LocalToWorld()) : FxAffine{});
}
bool ParticleSystem::isEmitting() const { return emitter_->IsEmitting(); }
bool ParticleSystem::isAlive() const { return emitter_->IsAlive(); }
int ParticleSystem::particleCount() const { return emitter_->ParticleCount(); }
// The template's value wins even when it is false; the settings decide only when it was left out.
bool ParticleSystem::playOnStart() const { return playOnStart_.value_or(emitter_->Settings().playOnStart); }

void ParticleSystem::Draw(RenderContext& context) {
    if (emitter_->ParticleCount() == 0 || color_.a <= 0.0f) return;
    const ParticleEmitterSettings& settings = emitter_->Settings();
    const DrawOptions options = BaseOptions(context);
    // Every particle shares the emitter's sprite and blend: one run, made straight from the particles.
    if (drawer_.DrawCopies(settings.sprite, settings.blend, context, options, ToRGBA(color_),
                           [&](auto&& add) { emitter_->ForEachDrawn(add); }))
        return;
    // Reached when the sprite is unnamed or did not load, so the items end up as solid quads. The
    // vector is a member to reuse its storage from frame to frame.
    items_.clear();
    emitter_->AppendDrawItems(items_);
    drawer_.Draw(items_, context, options, ToRGBA(color_));
}

}  // namespace engine
