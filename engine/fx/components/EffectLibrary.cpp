/*
 * Caches effect data by asset path, so components that name one path share one const object. A
 * lookup tries its map first and reads through the asset database only on a miss. The result is
 * stored whether or not the file loaded, so a path is read at most once per library.
 */
#include "engine/fx/components/EffectLibrary.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleEmitterSettings.h"
#include "engine/fx/SkeletonData.h"
#include "engine/fx/components/FxComponents.h"

namespace engine {

// The World's services own the library; the returned reference is good only while it stays
// installed.
EffectLibrary& EffectLibrary::Install(World& world, AssetDatabase& assets) {
    EffectLibrary* library = world.services().Add(std::make_unique<EffectLibrary>(assets));
    FxComponents::Register(world.components());
    return *library;
}

EffectLibrary* EffectLibrary::Find(World& world) {
    if (EffectLibrary* library = world.services().Get<EffectLibrary>()) return library;
    // The run's asset folder is a service too: the library can start on first use.
    if (AssetDatabase* assets = world.services().Get<AssetDatabase>()) return &Install(world, *assets);
    return nullptr;
}

EffectLibrary::EffectLibrary(AssetDatabase& assets) : assets_(assets) {}
EffectLibrary::~EffectLibrary() = default;

std::shared_ptr<const ParticleEmitterSettings> EffectLibrary::Particles(std::string_view path) {
    // The map's transparent comparator lets the string_view be searched without building a
    // std::string.
    if (auto it = particles_.find(path); it != particles_.end()) return it->second;
    ParticleEmitterSettings settings;
    if (const nlohmann::json* json = assets_.LoadJson(path)) settings = ParticleEmitterSettings::FromJson(*json, path);
    auto shared = std::make_shared<const ParticleEmitterSettings>(std::move(settings));
    // Fallback settings are stored too, so a path that failed is not tried again.
    particles_.emplace(std::string(path), shared);
    return shared;
}

std::shared_ptr<const SkeletonData> EffectLibrary::Skeleton(std::string_view path) {
    if (auto it = skeletons_.find(path); it != skeletons_.end()) return it->second;
    const nlohmann::json* json = assets_.LoadJson(path);
    auto data = json ? SkeletonData::FromJson(*json, path) : SkeletonData::Empty(path);
    skeletons_.emplace(std::string(path), data);
    return data;
}

}  // namespace engine
