/*
 * Enters the rating and VIP component types into the registry it is given, all through one macro
 * call; a further component of this folder would join that list.
 */
#include "game/features/rating/RatingComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/rating/RatePopup.h"
#include "game/features/rating/RatingController.h"
#include "game/features/rating/RatingPopup.h"
#include "game/features/rating/VipPopup.h"

namespace game::RatingComponents {

void Register(engine::ComponentRegistry& registry) {
    ZX_REGISTER_COMPONENTS(registry, ButtonRate, RatePopup, RatingController, RatingPopup, VipPopup,
        RewardItemVipUI);
}

}  // namespace game::RatingComponents
