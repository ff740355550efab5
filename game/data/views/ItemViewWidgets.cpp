/*
 * Writes item data into the widgets of a cell, skipping the ones the cell does not have. The
 * accessors resolve the widget references, and each setter tests the pointer it gets before using
 * it. SetRank also reads the data hub's small tables, while the other setters work from their
 * arguments alone. Nothing here resets a cell, so a widget that a refill does not set keeps what
 * the previous fill gave it.
 */
#include "game/data/views/ItemViewWidgets.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/saves/ManagerData.h"
#include "game/framework/helpers/Extention.h"
#include "game/framework/helpers/TypeName.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace game {

engine::Image* ItemViewWidgets::imgRank() const { return imgRank_.Get(); }
engine::Image* ItemViewWidgets::imgIcon() const { return imgIcon_.Get(); }
engine::Text* ItemViewWidgets::txtRank() const { return txtRank_.Get(); }
engine::Text* ItemViewWidgets::txtAmount() const { return txtAmount_.Get(); }
engine::Text* ItemViewWidgets::txtName() const { return txtName_.Get(); }
engine::SceneObject* ItemViewWidgets::goDebris() const { return goDebris_.Get(); }
engine::SceneObject* ItemViewWidgets::goSelected() const { return goSelected_.Get(); }
engine::SceneObject* ItemViewWidgets::goEquiped() const { return goEquiped_.Get(); }
engine::Button* ItemViewWidgets::btnSelect() const { return btnSelect_.Get(); }

ItemViewWidgets& ItemViewWidgets::SetIcon(std::string_view sprIcon) {
    if (engine::Image* image = imgIcon(); image != nullptr && !sprIcon.empty()) image->SetSprite(std::string(sprIcon));
    return *this;
}

ItemViewWidgets& ItemViewWidgets::SetRank(EnumDefine::IDRank rank) {
    // The data hub must exist before this call, because its instance is dereferenced directly.
    const SmallsData& smalls = ManagerData::Instance()->smallsData;
    const BorderRankData* border = smalls.borderRank.GetItemData(rank);
    const ColorRankData* colour = smalls.colorRank.GetItemData(rank);
    if (engine::Text* letter = txtRank()) {
        // The letter changes even when the rank has no colour row; it then keeps the colour of the
        // previous fill.
        letter->SetText(EnumNames::Text(rank));
        if (colour != nullptr) letter->SetColor(colour->Color());
    }
    if (border != nullptr) {
        // A border row with an empty sprite name counts as no border, so the frame keeps its
        // current sprite.
        if (engine::Image* frame = imgRank(); frame != nullptr && !border->SpriteBorder().empty())
            frame->SetSprite(border->SpriteBorder());
    }
    return *this;
}

ItemViewWidgets& ItemViewWidgets::SetAmount(std::string_view amount) {
    if (engine::Text* text = txtAmount()) text->SetText(std::string(amount));
    return *this;
}

ItemViewWidgets& ItemViewWidgets::SetName(std::string_view strName) {
    if (engine::Text* text = txtName()) text->SetText(std::string(strName));
    return *this;
}

// The colour is separate from the text: SetName does not reset it, so a reused cell needs this
// call again when the next item wants another colour.
ItemViewWidgets& ItemViewWidgets::SetColorName(engine::Color color) {
    if (engine::Text* text = txtName()) text->SetColor(color);
    return *this;
}

// Takes the null test for the three marker setters, so they can pass an accessor's result straight
// in.
void ItemViewWidgets::SetMarker(engine::SceneObject* marker, bool active) {
    if (marker != nullptr) marker->SetActive(active);
}

ItemViewWidgets& ItemViewWidgets::SetActiveDebris(bool active) {
    SetMarker(goDebris(), active);
    return *this;
}

ItemViewWidgets& ItemViewWidgets::SetActiveSelected(bool active) {
    SetMarker(goSelected(), active);
    return *this;
}

ItemViewWidgets& ItemViewWidgets::SetActiveEquiped(bool active) {
    SetMarker(goEquiped(), active);
    return *this;
}

ItemViewWidgets& ItemViewWidgets::SetActiveIcon(bool active) {
    // Switches the whole object rather than the sprite. SetIcon does not switch it back on, so a
    // hidden icon needs SetActiveIcon(true).
    if (engine::Image* image = imgIcon()) image->gameObject().SetActive(active);
    return *this;
}

ItemViewWidgets& ItemViewWidgets::SetRectImage(EnumDefine::ItemType itemType, engine::Vec2 offset) {
    Extention::SetRectImage(imgIcon(), itemType, offset);
    return *this;
}

ItemViewWidgets& ItemViewWidgets::AddOnClickListener() {
    // ButtonSelect is virtual, so a click reaches the derived cell's override.
    if (engine::Button* button = btnSelect()) button->onClick().AddListener([this] { ButtonSelect(); }, *this);
    return *this;
}

}  // namespace game
