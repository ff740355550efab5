#pragma once
// The boss warning of the battle overlay: the warning image flashes in three times while two
// stripes run out to either side, and after 2 s the panel hides itself. Everything runs on
// unscaled time, so the warning finishes while the game is paused.
//
//     warningPanel->Initialize();   // hidden
//     warningPanel->Show();         // flashes, then hides
//
// Template fields: imgWarning (the flashing image), rectLineUp, rectLineDown (the stripes; child
// paths).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/task/TaskHandle.h"
#include "game/framework/pages/Panel.h"

namespace engine {
class Task;
}  // namespace engine

namespace game {

class WarningPanel : public Panel {
public:
    static constexpr float kShowTime = 2.0f;
    static constexpr int kFlashLoops = 3;
    static constexpr float kLineDistance = 500.0f;

    void Initialize() override;
    bool Waiting() const { return tweenDelay_.IsRunning(); }

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("imgWarning", imgWarning_);
        visit("rectLineUp", rectLineUp_);
        visit("rectLineDown", rectLineDown_);
    }

protected:
    void OnShow(PanelCallback onComplete) override;

private:
    engine::Task HideLater();
    void StopTweens();

    engine::TaskHandle tweenDelay_;
    engine::Ref<engine::Image> imgWarning_;
    engine::Ref<engine::RectTransform> rectLineUp_, rectLineDown_;
};

}  // namespace game
