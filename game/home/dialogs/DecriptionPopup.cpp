/*
 * Fills and places an item's description notice, and floats a second, short-lived notice upwards
 * before handing it back to its pool. The setup methods return their own object, so text, position
 * and display can be chained.
 */
#include "game/home/dialogs/DecriptionPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/pools/PoolExtensions.h"

#include <fmt/format.h>

namespace game {

void DecriptionPopup::OnInitialize(HUD* hud) {
    Frame::OnInitialize(hud);
    myRect_ = dynamic_cast<engine::RectTransform*>(&transform());
}

DecriptionPopup* DecriptionPopup::ShowDecription(int stock, const std::string& content) {
    if (engine::Text* text = txtStock_.Get()) text->SetText(fmt::format("Your Stock: {}", stock));
    if (engine::Text* text = txtDecription_.Get()) text->SetText(content);
    return this;
}

DecriptionPopup* DecriptionPopup::SetPosition(engine::Vec3 position) {
    // An item at x = 300 puts the popup at x = 420, with y and z unchanged.
    transform().SetPosition({position.x + 120.0f, position.y, position.z});
    return this;
}

NegativePopup* NegativePopup::Init(const RewardData& data) {
    data_ = data;
    if (engine::Text* text = txtInfo_.Get()) text->SetText(std::string(kText));
    return this;
}

void NegativePopup::Show() {
    const engine::Vec3 from = transform().position();
    // One unit is 100 reference pixels, as for every picture of the game.
    engine::DOMove(transform(), {from.x, from.y + 100.0f, from.z}, timeDisappear_)
        .OnComplete([self = engine::Ref<NegativePopup>(*this)] {
            // The callback holds a Ref instead of this, so a notice that is gone before the rise
            // ends is simply skipped.
            if (NegativePopup* popup = self.Get()) PoolExtensions::Recycle(*popup);
        });
}

}  // namespace game
