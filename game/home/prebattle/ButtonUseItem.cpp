/*
 * Writes an item's icon and count into the widgets that are present and gives its two buttons
 * fresh actions, so one button can be refilled for another item.
 */
#include "game/home/prebattle/ButtonUseItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/widgets/ButtonBase.h"

#include <string>
#include <utility>

namespace game {

void ButtonUseItem::SetData(const std::string& icon, int count, Action buy, BoundAction bound, Action use) {
    if (engine::Image* image = Icon_.Get(); image != nullptr && !icon.empty()) {
        image->SetSprite(icon);
        image->SetNativeSize();
    }
    if (engine::Text* number = Number_.Get()) number->SetText(std::to_string(count));
    if (ButtonBase* more = BuyMore_.Get()) {
        // With an empty buy the button is left with no action.
        more->RemoveAllListener();
        if (buy) more->AddListener(std::move(buy));
    }
    if (ButtonBase* base = BaseButton_.Get()) {
        base->RemoveAllListener();
        // A Ref instead of a plain this: the tap may come after the component is gone.
        engine::Ref<ButtonUseItem> self(this);
        base->AddListener([self, bound = std::move(bound), use = std::move(use)] {
            ButtonUseItem* item = self.Get();
            if (item == nullptr) return;
            if (bound) bound(item->transform());
            if (use) use();
        });
    }
}

}  // namespace game
