#pragma once
// The components of bosses 15 to 18, for the template loader.
namespace engine {
class ComponentRegistry;
}

namespace game {

class Bosses15To18 {
public:
    Bosses15To18() = delete;
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
