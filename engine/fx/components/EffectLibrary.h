#pragma once
// EffectLibrary: particle settings and skeleton data by asset path ("Effects/Explosion",
// "Skeletons/Boss1"), read once from the asset folder and shared by every component showing
// them. A World service; ParticleSystem and SkeletonAnimator components load through it.
// A missing or broken file is reported once (by the asset layer or the effect loaders,
// naming the file and the field) and gives default settings / an empty skeleton.
//
//     EffectLibrary::Install(app.world(), assets);   // also registers the effect components
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AssetDatabase;
class SkeletonData;
class World;
struct ParticleEmitterSettings;

class EffectLibrary {
public:
    // Adds the library to the World's services (replacing an earlier one) and registers
    // "ParticleSystem" and "SkeletonAnimation" with its component registry.
    static EffectLibrary& Install(World& world, AssetDatabase& assets);
    // The World's library; installed on first use when the World has an AssetDatabase service;
    // nullptr when neither is there.
    static EffectLibrary* Find(World& world);

    // The asset folder must outlive the library.
    explicit EffectLibrary(AssetDatabase& assets);
    ~EffectLibrary();
    EffectLibrary(const EffectLibrary&) = delete;
    EffectLibrary& operator=(const EffectLibrary&) = delete;

    // Never null.
    std::shared_ptr<const ParticleEmitterSettings> Particles(std::string_view path);
    std::shared_ptr<const SkeletonData> Skeleton(std::string_view path);

    // The run's seed for particles (0: none); each emitter mixes it into its settings' seed.
    void SetRunSeed(std::uint64_t seed) { runSeed_ = seed; }
    std::uint64_t runSeed() const { return runSeed_; }

    std::size_t particleCount() const { return particles_.size(); }
    std::size_t skeletonCount() const { return skeletons_.size(); }

private:
    AssetDatabase& assets_;
    std::map<std::string, std::shared_ptr<const ParticleEmitterSettings>, std::less<>> particles_;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> skeletons_;
    std::uint64_t runSeed_ = 0;
};

}  // namespace engine
