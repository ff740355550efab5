#pragma once
// Registers the rating prompt's components (RatePopup, ButtonRate).
namespace engine {
class ComponentRegistry;
}

namespace game::RatingComponents {
void Register(engine::ComponentRegistry& registry);
}  // namespace game::RatingComponents
