/*
 * Switches a tab between its selected and deselected look by swapping the background sprite and
 * the title colour. Load reads the sprites and the two object paths, and Awake turns those paths
 * into references, so Load has to run first for them to be found. Image and title are each
 * optional: a missing one is skipped and the other still changes.
 */
#include "game/framework/TabScrip.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"
#include "game/framework/DataConfig.h"
#include "game/framework/UiPath.h"

namespace game {

void TabScrip::SetSelected() {
    if (engine::Image* image = image_.Get()) image->SetSprite(spriteSelect_);
    // Without a DataConfig instance the title keeps its current colour.
    if (engine::Text* title = textTitle_.Get(); title != nullptr && DataConfig::Instance() != nullptr) {
        title->SetColor(DataConfig::Instance()->SelectedTxtColor);
    }
    // SetDeselect does not undo this, so the order changes only when siblings move again.
    transform().SetAsLastSibling();
}

void TabScrip::SetDeselect() {
    if (engine::Image* image = image_.Get()) image->SetSprite(spriteDeselect_);
    if (engine::Text* title = textTitle_.Get(); title != nullptr && DataConfig::Instance() != nullptr) {
        title->SetColor(DataConfig::Instance()->DeselectedTxtColor);
    }
}

void TabScrip::Load(const nlohmann::json& fields) {
    engine::UiJson::Read(fields, "tabName", tabName_, "TabScrip");
    UiPath::Read(fields, "image", imagePath_, "TabScrip");
    UiPath::Read(fields, "textTitle", titlePath_, "TabScrip");
    engine::UiJson::Read(fields, "spriteSelect", spriteSelect_, "TabScrip");
    engine::UiJson::Read(fields, "spriteDeselect", spriteDeselect_, "TabScrip");
}

void TabScrip::Awake() {
    if (imagePath_) image_ = UiPath::Get<engine::Image>(*this, imagePath_, "TabScrip", "image");
    if (titlePath_) textTitle_ = UiPath::Get<engine::Text>(*this, titlePath_, "TabScrip", "textTitle");
}

}  // namespace game
