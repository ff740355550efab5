#pragma once
// The battle scene's tutorial page: the talk box with its lines, and a how-to-play button.
//
//     page->ShowTextTalk(lines, [this] { ShowTutorial(); }, 0.0f, true);
//
// After the last line (and `delayCall` seconds of real time) the box hides and the callback
// runs.
//
// Template fields: those of Frame, delayCall, btnHowToPlay (button), textTalk (the talk box;
// child paths).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/match/screens/TextTalkBase.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Task;
}

namespace game {

class TutorialPage : public Frame {
public:
    using Action = std::function<void()>;

    void ShowTextTalk(std::vector<std::string> text, Action callback, float delayCall, bool isAnim);
    void ButtonHowToPlay();
    TextTalkBase* textTalk() const { return textTalk_.Get(); }

    ZX_COMPONENT_FIELDS(Frame, delayCall_, btnHowToPlay_, textTalk_)

protected:
    void OnInitialize(HUD* hud) override;

private:
    void OnTalkDone();
    engine::Task DelayCall(float seconds);

    float delayCall_ = 0.0f;
    Action callback_;
    engine::Ref<ButtonBase> btnHowToPlay_;
    engine::Ref<TextTalkBase> textTalk_;
};

}  // namespace game
