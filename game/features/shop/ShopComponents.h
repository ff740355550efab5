#pragma once
// Registers the components of the shop, its popup and the sale packs.
namespace engine {
class ComponentRegistry;
}

namespace game::ShopComponents {

void Register(engine::ComponentRegistry& registry);

}  // namespace game::ShopComponents
