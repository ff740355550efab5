#pragma once
// The pause panel: freezes the battle under its level line ("LEVEL 3-EASY", "ROUND 5"), then
// resumes it or leaves for home (nothing claimed; leaving the first battle ends its tutorial).
//
// Template fields: those of Frame, txtLevel (text), btnHome, btnResume (buttons; child paths).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/framework/ButtonBase.h"
#include "game/framework/Frame.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
class Text;
}

namespace game {

class PausePanel : public Frame {
public:
    void SetText(const std::string& text);
    void ButtonHome();
    void OnHome();
    void ButtonResume();

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Frame::ZxVisitComponentFields(visit);
        visit("txtLevel", txtLevel_);
        visit("btnHome", btnHome_);
        visit("btnResume", btnResume_);
    }

protected:
    void OnInitialize(HUD* hud) override;
    void OnShow(FrameCallback onCompleted, bool instant) override;

private:
    engine::Ref<engine::Text> txtLevel_;
    engine::Ref<ButtonBase> btnHome_, btnResume_;
};

}  // namespace game
