/*
 * Switches a tab header between its selected and deselected look. Neither method touches the other
 * tabs, so the caller has to deselect the previous one.
 */
#include "game/framework/widgets/TabScrip.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"
#include "game/framework/pages/DataConfig.h"
#include "game/framework/helpers/UiPath.h"

namespace game {

void TabScrip::SetSelected() {
    if (engine::Image* image = image_.Get()) image->SetSprite(spriteSelect_);
    // Without a DataConfig the title keeps its colour, while the sprite still changes.
    if (engine::Text* title = textTitle_.Get(); title != nullptr && DataConfig::Instance() != nullptr) {
        title->SetColor(DataConfig::Instance()->SelectedTxtColor);
    }
    // Later siblings draw on top. Deselecting does not restore the order.
    transform().SetAsLastSibling();
}

void TabScrip::SetDeselect() {
    if (engine::Image* image = image_.Get()) image->SetSprite(spriteDeselect_);
    if (engine::Text* title = textTitle_.Get(); title != nullptr && DataConfig::Instance() != nullptr) {
        title->SetColor(DataConfig::Instance()->DeselectedTxtColor);
    }
}

void TabScrip::Awake() {
}

}  // namespace game
