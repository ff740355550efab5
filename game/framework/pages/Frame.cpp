/*
 * Runs a page through its open, pause and close states, moving its popup rectangle between the
 * view and a parking place above it. Flag changes raise their events first, so the page stack has
 * updated its open list before the hooks touch the object. Show runs its hook and then starts the
 * slide, while Hide slides first and leaves its hook to the end of the tween. Both begin by
 * killing a running slide, so two tweens never pull on the rectangle at once.
 */
#include "game/framework/pages/Frame.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "game/framework/pages/HUD.h"
#include "game/framework/pages/MainCanvasScaler.h"
#include "game/framework/helpers/UiPath.h"

namespace game {

HUD* Frame::Hud() const { return hud_.Get(); }

void Frame::SetShowed(bool value) {
    showed_ = value;
    (value ? onShowed_ : onHidden_).Invoke(this);
}

void Frame::SetPaused(bool value) {
    paused_ = value;
    (value ? onPaused_ : onResumed_).Invoke(this);
}

engine::RectTransform* Frame::rectPopup() const {
    const_cast<Frame*>(this)->ResolveFields();
    return rectPopup_.Get();
}

void Frame::SetRectPopup(engine::RectTransform* rect) {
    resolved_ = true;
    rectPopup_ = rect;
}

engine::Vec2 Frame::HidePosition() const {
    float height = kDefaultReferenceHeight;
    if (const engine::CanvasScaler* scaler = MainCanvasScaler::Find()) height = scaler->referenceResolution().y;
    // With the fallback height of 1920 this gives y = 2880; a reference height of 1280 gives 1920.
    return {0.0f, 1.5f * height};
}

Frame* Frame::Initialize(HUD* hud) {
    if (initialized_) return this;
    // Set before the events and the hook run, so a nested call returns at once.
    initialized_ = true;
    hud_ = hud;
    SetShowed(false);
    SetPaused(false);
    OnInitialize(hud);
    return this;
}

Frame* Frame::Show(FrameCallback onCompleted, bool instant) {
    SetShowed(true);
    SetPaused(false);
    KillSlide();
    // The hook activates the object and calls onCompleted before the slide starts, so the callback
    // does not mark the end of the movement.
    OnShow(std::move(onCompleted), instant);
    if (engine::RectTransform* rect = rectPopup()) {
        engine::DOAnchorPos(*rect, ShowPosition(), timeTraition_).SetEase(engine::Ease::InOutBack).SetUpdate(true);
    }
    return this;
}

Frame* Frame::Hide(FrameCallback onCompleted, bool instant) {
    // Raises OnHidden at once: the stack drops the frame from its open list while it is still
    // sliding out.
    SetShowed(false);
    KillSlide();
    engine::RectTransform* rect = rectPopup();
    if (rect != nullptr && !rect->gameObject().activeInHierarchy()) {
        // Nothing slides while it is not on screen: it is parked where the slide would end.
        rect->SetAnchoredPosition(HidePosition());
        OnHide(std::move(onCompleted), instant);
    } else if (rect != nullptr) {
        // The tween may outlive the frame, so the callback holds a Ref and skips OnHide and
        // onCompleted when the frame is gone.
        engine::Ref<Frame> self(this);
        engine::DOAnchorPos(*rect, HidePosition(), timeTraition_)
            .SetEase(engine::Ease::InOutBack)
            .SetUpdate(true)
            .OnComplete([self, onCompleted = std::move(onCompleted), instant]() mutable {
                if (Frame* frame = self.Get()) frame->OnHide(std::move(onCompleted), instant);
            });
    } else {
        OnHide(std::move(onCompleted), instant);
    }
    return this;
}

Frame* Frame::Pause(FrameCallback onCompleted, bool instant) {
    if (paused_) return this;
    SetPaused(true);
    OnPause(std::move(onCompleted), instant);
    return this;
}

Frame* Frame::Resume(FrameCallback onCompleted, bool instant) {
    if (!paused_) return this;
    SetPaused(false);
    OnResume(std::move(onCompleted), instant);
    return this;
}

void Frame::Awake() { ResolveFields(); }

void Frame::Remove() {
    // Both the stack's OnDestroy and the frame's own can get here during one teardown; the flag
    // keeps OnRemove to a single run.
    if (removed_) return;
    removed_ = true;
    OnRemove();
}

void Frame::OnDestroy() {
    // Children go first when an object is destroyed: a frame under its stack would
    // otherwise be gone before the stack could remove it.
    const HUD* hud = hud_.Get();
    if (hud != nullptr && hud->gameObject().destroying()) Remove();
}

void Frame::OnInitialize(HUD* /*hud*/) {
    if (engine::RectTransform* rect = rectPopup()) rect->SetAnchoredPosition({0.0f, 2880.0f});
}

void Frame::OnShow(FrameCallback onCompleted, bool /*instant*/) {
    transform().SetAsLastSibling();
    gameObject().SetActive(true);
    if (onCompleted) onCompleted();
}

void Frame::OnHide(FrameCallback onCompleted, bool /*instant*/) {
    gameObject().SetActive(false);
    if (onCompleted) onCompleted();
}

void Frame::OnPause(FrameCallback onCompleted, bool /*instant*/) {
    if (onCompleted) onCompleted();
}

void Frame::OnResume(FrameCallback onCompleted, bool /*instant*/) {
    if (onCompleted) onCompleted();
}

void Frame::ResolveFields() {
    if (resolved_) return;
    resolved_ = true;
}

void Frame::KillSlide() {
    // Killed without completing, so the OnHide and onCompleted waiting on a cancelled hide slide
    // do not run.
    if (engine::RectTransform* rect = rectPopup()) engine::DOKill(*rect, false);
}

}  // namespace game
