#include "game/data/views/ItemViewWidgets.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"
#include "game/data/EnumNames.h"
#include "game/data/ManagerData.h"
#include "game/framework/Extention.h"
#include "game/framework/TypeName.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace game {

void ItemViewWidgets::Load(const nlohmann::json& fields) {
    constexpr std::string_view type = "ItemView";
    engine::UiJson::Read(fields, "imgRank", paths_.imgRank, type);
    engine::UiJson::Read(fields, "imgIcon", paths_.imgIcon, type);
    engine::UiJson::Read(fields, "txtRank", paths_.txtRank, type);
    engine::UiJson::Read(fields, "txtAmount", paths_.txtAmount, type);
    engine::UiJson::Read(fields, "txtName", paths_.txtName, type);
    engine::UiJson::Read(fields, "goDebris", paths_.goDebris, type);
    engine::UiJson::Read(fields, "goSelected", paths_.goSelected, type);
    engine::UiJson::Read(fields, "goEquiped", paths_.goEquiped, type);
    engine::UiJson::Read(fields, "btnSelect", paths_.btnSelect, type);
}

template <class T>
T* ItemViewWidgets::Child(const std::string& path) const {
    if (path.empty()) return nullptr;
    engine::Transform* child = transform().Find(path);
    if (child == nullptr) {
        engine::Log::Error("[ItemView] {}: no child '{}' for a widget", gameObject().name(), path);
        return nullptr;
    }
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        return &child->gameObject();
    } else {
        T* component = child->gameObject().GetComponent<T>();
        if (component == nullptr)
            engine::Log::Error("[ItemView] {}: child '{}' has no {}", gameObject().name(), path, TypeName<T>());
        return component;
    }
}

void ItemViewWidgets::Resolve() const {
    if (resolved_) return;
    resolved_ = true;
    imgRank_ = Child<engine::Image>(paths_.imgRank);
    imgIcon_ = Child<engine::Image>(paths_.imgIcon);
    txtRank_ = Child<engine::Text>(paths_.txtRank);
    txtAmount_ = Child<engine::Text>(paths_.txtAmount);
    txtName_ = Child<engine::Text>(paths_.txtName);
    goDebris_ = Child<engine::SceneObject>(paths_.goDebris);
    goSelected_ = Child<engine::SceneObject>(paths_.goSelected);
    goEquiped_ = Child<engine::SceneObject>(paths_.goEquiped);
    btnSelect_ = Child<engine::Button>(paths_.btnSelect);
}

engine::Image* ItemViewWidgets::imgRank() const { return Resolve(), imgRank_.Get(); }
engine::Image* ItemViewWidgets::imgIcon() const { return Resolve(), imgIcon_.Get(); }
engine::Text* ItemViewWidgets::txtRank() const { return Resolve(), txtRank_.Get(); }
engine::Text* ItemViewWidgets::txtAmount() const { return Resolve(), txtAmount_.Get(); }
engine::Text* ItemViewWidgets::txtName() const { return Resolve(), txtName_.Get(); }
engine::SceneObject* ItemViewWidgets::goDebris() const { return Resolve(), goDebris_.Get(); }
engine::SceneObject* ItemViewWidgets::goSelected() const { return Resolve(), goSelected_.Get(); }
engine::SceneObject* ItemViewWidgets::goEquiped() const { return Resolve(), goEquiped_.Get(); }
engine::Button* ItemViewWidgets::btnSelect() const { return Resolve(), btnSelect_.Get(); }

ItemViewWidgets& ItemViewWidgets::SetIcon(std::string_view sprIcon) {
    if (engine::Image* image = imgIcon(); image != nullptr && !sprIcon.empty()) image->SetSprite(std::string(sprIcon));
    return *this;
}

ItemViewWidgets& ItemViewWidgets::SetRank(EnumDefine::IDRank rank) {
    const SmallsData& smalls = ManagerData::Instance()->smallsData;
    const BorderRankData* border = smalls.borderRank.GetItemData(rank);
    const ColorRankData* colour = smalls.colorRank.GetItemData(rank);
    if (engine::Text* letter = txtRank()) {
        letter->SetText(EnumNames::Text(rank));
        if (colour != nullptr) letter->SetColor(colour->Color());
    }
    if (border != nullptr) {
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

ItemViewWidgets& ItemViewWidgets::SetColorName(engine::Color color) {
    if (engine::Text* text = txtName()) text->SetColor(color);
    return *this;
}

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
    if (engine::Image* image = imgIcon()) image->gameObject().SetActive(active);
    return *this;
}

ItemViewWidgets& ItemViewWidgets::SetRectImage(EnumDefine::ItemType itemType, engine::Vec2 offset) {
    Extention::SetRectImage(imgIcon(), itemType, offset);
    return *this;
}

ItemViewWidgets& ItemViewWidgets::AddOnClickListener() {
    if (engine::Button* button = btnSelect()) button->onClick().AddListener([this] { ButtonSelect(); }, *this);
    return *this;
}

}  // namespace game
