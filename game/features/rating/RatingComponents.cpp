#include "game/features/rating/RatingComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/rating/RatePopup.h"

namespace game::RatingComponents {

void Register(engine::ComponentRegistry& registry) {
    registry.Register<ButtonRate>("ButtonRate");
    registry.Register<RatePopup>("RatePopup");
}

}  // namespace game::RatingComponents
