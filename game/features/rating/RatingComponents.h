#pragma once
// Registers the rating and VIP components (RatePopup, ButtonRate, RatingController, RatingPopup,
// VipPopup, RewardItemVipUI).
namespace engine {
class ComponentRegistry;
}

namespace game::RatingComponents {
void Register(engine::ComponentRegistry& registry);
}  // namespace game::RatingComponents
