#pragma once
// A play-mode button that unfolds to show what the mode is: closed it is hideWidth wide (its
// own width), open it grows in two steps of 0.25 s, first to 450 and then, with its body
// shown, to 900; closing runs the same steps back, hiding the body half-way.
//
//     mode.SetIcon("Sprites/Home/ModeCard");
//     mode.SetInfo(12);                               // "Unlock At Level 12"
//     mode.SetListenerAction([&] { mode.PlayAnimClick(); });
//
// Template fields: _imgIcon, _imgIconInfor (images), txtDescription (text), _body and
// _rectButton (rectangles; _rectButton empty: its own), _button (found among the children when
// empty), isOpen, hideWidth (taken from its own width when it is created).
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "game/framework/widgets/ButtonAnimation.h"
#include "engine/ui/UiForward.h"

#include <functional>
#include <string>

namespace game {

class ModePlayButton : public engine::Component {
public:
    // The open width and the whole unfolding's time, kept for authored screens; the steps
    // below use their own numbers.
    static constexpr float showWidth = 900.0f;
    static constexpr float timeShow = 0.5f;
    static constexpr float kOpenWidth = 900.0f;
    static constexpr float kHalfWidth = 450.0f;
    static constexpr float kStepTime = 0.25f;

    // Folds when open, unfolds otherwise; whether it is open now.
    bool PlayAnimClick();
    void ShowButton();
    void HideButton();

    // The icon at its native size; an empty sprite leaves it as it is.
    void SetIcon(const std::string& sprite);
    void SetIconInfor(const std::string& sprite);
    // "Unlock At Level {level}".
    void SetInfo(int level);
    void ShowInfo();
    void HideInfo();
    void SetListenerAction(std::function<void()> action);

    bool isOpen() const { return isOpen_; }
    float hideWidth() const { return hideWidth_; }
    ButtonAnimation* button() const { return button_.Get(); }

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("_imgIcon", imgIcon_);
        visit("_imgIconInfor", imgIconInfor_);
        visit("txtDescription", txtDescription_);
        visit("_body", body_);
        visit("_rectButton", rectButton_);
        visit("_button", button_);
        visit("isOpen", isOpen_);
        visit("hideWidth", hideWidth_);
    }

protected:
    void Awake() override;

private:
    engine::RectTransform* Rect() const;
    void SetBodyActive(bool active);
    // The width to `width` in one step, the height kept.
    void StepWidth(float width, bool linear, std::function<void()> then);

    engine::Ref<engine::Image> imgIcon_;
    engine::Ref<engine::Image> imgIconInfor_;
    engine::Ref<engine::Text> txtDescription_;
    engine::Ref<engine::RectTransform> body_;
    engine::Ref<engine::RectTransform> rectButton_;
    engine::Ref<ButtonAnimation> button_;
    bool isOpen_ = false;
    float hideWidth_ = 163.0f;
};

}  // namespace game
