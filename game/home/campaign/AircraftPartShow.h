#pragma once
// The ship or drone parts a campaign level gives: a count, the part's icon and a check mark
// once the level is behind the player. It takes presses without doing anything with them, so a
// press on it does not reach what lies behind.
//
//     part.Init();                          // finds "txtCurrent", "ImgIcon" and "Checked"
//     part.ShowPart(level, selectedLevel);  // checked when selectedLevel < the profile's levelUnlock
//     part.SetPartShow(3, "Sprites/Icons/ShipDebris_A");
//
// Template fields: _aircraft (Ship 0, Drone 1), _txtNum, _partIcon, _checkedPanel, _lvlData.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "game/data/levels/LevelData.h"
#include "engine/ui/UiForward.h"

#include <string>

namespace game {

enum class Aircraft { Ship = 0, Drone = 1 };
ZX_ENUM_NAMES(Aircraft, {"Ship", Aircraft::Ship}, {"Drone", Aircraft::Drone})

class AircraftPartShow : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float kIconWidth = 111.0f;

    void Init();
    // Keeps the level; the check mark shows when `selected` is below the profile's levelUnlock.
    void ShowPart(const LevelData& level, int selected);
    // Keeps the level; the whole object shows when `selected` >= the profile's levelUnlock - 1.
    void ShowPartInGame(const LevelData& level, int selected);
    // The count as text and the icon, 111 wide at its own proportions.
    void SetPartShow(int number, const std::string& icon);

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}

    Aircraft aircraft() const { return aircraft_; }
    const LevelData& lvlData() const { return lvlData_; }

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("_aircraft", aircraft_);
        visit("_txtNum", txtNum_);
        visit("_partIcon", partIcon_);
        visit("_checkedPanel", checkedPanel_);
        visit("_lvlData", lvlData_);
    }

private:
    Aircraft aircraft_ = Aircraft::Ship;
    engine::Ref<engine::Text> txtNum_;
    engine::Ref<engine::Image> partIcon_;
    engine::Ref<engine::SceneObject> checkedPanel_;
    LevelData lvlData_;
};

}  // namespace game
