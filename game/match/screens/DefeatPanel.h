#pragma once
// The defeat panel: pauses the battle, shows the level line and how far the waves got, and
// leads home at a page chosen by game type. Nothing is claimed.
//
// Template fields: those of Frame, txtLevelMode, txtPercent (texts), imgProcess (filled image),
// btnX2Rewards, btnReplay, btnMap, btnUpgrade (buttons; all child paths).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DefeatPanel : public Frame {
public:
    void Defeat();
    void ButtonReplay();
    void ButtonMap();
    void ButtonUpgrade();
    // Plays the level again at once for its energy (no button leads here: Replay opens the
    // level's entry page).
    void OnReplay();

    ZX_COMPONENT_FIELDS(Frame, txtLevelMode_, txtPercent_, imgProcess_, btnX2Rewards_, btnReplay_, btnMap_,
                        btnUpgrade_)

protected:
    void OnInitialize(HUD* hud) override;

private:
    engine::Ref<engine::Text> txtLevelMode_, txtPercent_;
    engine::Ref<engine::Image> imgProcess_;
    engine::Ref<ButtonBase> btnX2Rewards_, btnReplay_, btnMap_, btnUpgrade_;
};

}  // namespace game
