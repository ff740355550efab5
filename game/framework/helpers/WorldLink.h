#pragma once
// Hooks that a lower floor calls and an upper floor fills in: the feature pages the home pages
// open, the asked battle the loader enters, the profile the ad services read. The hooks are kept
// among the running World's services, so each World starts with none, a World's hooks go with it,
// and Clear drops them sooner. Before they are set (or with no World at all) Get is null and
// Call gives the fallback, so the caller goes on as if the feature were not built.
//
//     struct ShopHooks { std::function<bool(int)> open; };
//     WorldLink<ShopHooks>::Set({.open = [](int tab) { return OpenShopOn(tab); }});
//     const bool opened = WorldLink<ShopHooks>::Call(&ShopHooks::open, false, 2);
//
// Main thread only.
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"

#include <functional>
#include <memory>
#include <utility>

namespace game {

template <class Hooks>
class WorldLink {
public:
    WorldLink() = delete;

    // Replaces the running World's hooks; false (and nothing kept) when no World is running.
    static bool Set(Hooks hooks) {
        engine::World* world = engine::World::TryCurrent();
        if (world == nullptr) return false;
        world->services().Add<Hooks>(std::make_unique<Hooks>(std::move(hooks)));
        return true;
    }
    static void Clear() {
        if (engine::World* world = engine::World::TryCurrent()) world->services().Remove<Hooks>();
    }
    static const Hooks* Get() {
        const engine::World* world = engine::World::TryCurrent();
        return world != nullptr ? world->services().Get<Hooks>() : nullptr;
    }

    // The hook's answer, or fallback when the hooks or that one hook are not set.
    template <class R, class... Params, class... Args>
    static R Call(std::function<R(Params...)> Hooks::*hook, R fallback, Args&&... args) {
        const Hooks* hooks = Get();
        if (hooks == nullptr || !(hooks->*hook)) return fallback;
        return (hooks->*hook)(std::forward<Args>(args)...);
    }
};

}  // namespace game
