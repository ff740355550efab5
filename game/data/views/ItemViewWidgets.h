#pragma once
// ItemViewWidgets: the optional widgets every item cell may carry (rank border and letter, icon,
// amount, name, the debris, selected and equipped markers, the cell's button) and the setters
// that fill them. It is the record-free half of ItemViewDefine; cells derive from that template.
//
// Every setter returns the view so calls chain, and every widget may be absent: a setter on an
// absent widget does nothing, and an absent (empty) sprite never blanks an image.
//
//     view.SetIcon(item.IconRank(rank)).SetRank(rank).SetAmount("1K").SetActiveDebris(false);
//
// Template fields (child paths under the cell's object; "" or missing: no such widget):
//   imgRank, imgIcon, txtRank, txtAmount, txtName, goDebris, goSelected, goEquiped, btnSelect
// The widgets are looked up on first use, so a cell made hidden can be filled before it shows.
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiForward.h"
#include "game/data/core/EnumDefine.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace game {

class ItemViewWidgets : public engine::Component {
public:
    engine::Image* imgRank() const;
    engine::Image* imgIcon() const;
    engine::Text* txtRank() const;
    engine::Text* txtAmount() const;
    engine::Text* txtName() const;
    engine::SceneObject* goDebris() const;
    engine::SceneObject* goSelected() const;
    engine::SceneObject* goEquiped() const;
    engine::Button* btnSelect() const;

    // The icon image's sprite; an empty name leaves the current one.
    ItemViewWidgets& SetIcon(std::string_view sprIcon);
    // The rank letter ("D" to "S") in the rank's colour and the rank's border sprite, from the
    // small tables' colorRank and borderRank (a missing row leaves that widget as it is).
    ItemViewWidgets& SetRank(EnumDefine::IDRank rank);
    ItemViewWidgets& SetAmount(std::string_view amount);
    ItemViewWidgets& SetName(std::string_view strName);
    ItemViewWidgets& SetColorName(engine::Color color);
    ItemViewWidgets& SetActiveDebris(bool active);
    ItemViewWidgets& SetActiveSelected(bool active);
    ItemViewWidgets& SetActiveEquiped(bool active);
    // Shows or hides the icon image's object.
    ItemViewWidgets& SetActiveIcon(bool active);
    // Fits the icon to its frame: skill and skill-debris icons fill it, every other icon is inset
    // by `offset` on each side. Nothing without an icon image.
    ItemViewWidgets& SetRectImage(EnumDefine::ItemType itemType, engine::Vec2 offset);
    // Adds ButtonSelect as a click listener of btnSelect (a second call adds a second listener).
    ItemViewWidgets& AddOnClickListener();

    virtual void ButtonSelect() = 0;

    ZX_COMPONENT_FIELDS(engine::Component, imgRank_, imgIcon_, txtRank_, txtAmount_, txtName_, goDebris_, goSelected_,
                        goEquiped_, btnSelect_)

private:
    static void SetMarker(engine::SceneObject* marker, bool active);

    engine::Ref<engine::Image> imgRank_, imgIcon_;
    engine::Ref<engine::Text> txtRank_, txtAmount_, txtName_;
    engine::Ref<engine::SceneObject> goDebris_, goSelected_, goEquiped_;
    engine::Ref<engine::Button> btnSelect_;
};

}  // namespace game
