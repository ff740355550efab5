#pragma once
// Frame: one screen of the game on a page stack (HUD): a full page, a popup or a battle panel.
// It owns its flags (Showed, Paused), raises an event each time one of them is assigned, and
// slides its popup rectangle in and out of view on unscaled time, so pages move while the game
// is paused. Pages derive from it and refine the hooks, calling the base hook first.
//
//     class ShopPage : public game::Frame {
//     protected:
//         void OnShow(FrameCallback onCompleted, bool instant) override {
//             Frame::OnShow(std::move(onCompleted), instant);
//             Refresh();
//         }
//     };
//     hud.Show<ShopPage>();                // through its stack; the stack initialises it first
//     frame.Hide();                        // slides out, then deactivates
//
// Show: Showed = true, Paused = false, cancel a running slide, OnShow (draw on top, activate,
// onCompleted), then slide to ShowPosition (0, 0). Hide: Showed = false, cancel a running slide,
// slide to HidePosition and then OnHide (deactivate, onCompleted); without a popup rectangle
// OnHide runs at once. A show cancels a running hide slide (the object stays active) and the
// reverse. `instant` is handed to the hooks; the base always slides.
//
// Template fields: isInitStart (bool), pageType (int), timeTraition (seconds),
// rectPopup (child path of the sliding rectangle; "" the frame's own object).
#include "engine/core/FieldList.h"
#include "engine/json/FieldMacros.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/pages/FrameEvent.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

namespace engine {
class RectTransform;
}

namespace game {

class HUD;

using FrameCallback = std::function<void()>;

// Declares the hooks a page refines, by name (each defined in the page's .cpp); leaves the class protected:
//     ZX_FRAME_HOOKS(OnInitialize, OnShow, OnBack)
#define ZX_FRAME_HOOKS(...) \
protected:                  \
    ZX_JSON_FOR_EACH(ZX_FRAME_HOOK, __VA_ARGS__)
// The four most pages refine: OnInitialize, OnRemove, OnShow and OnHide.
#define ZX_FRAME_LIFECYCLE() ZX_FRAME_HOOKS(OnInitialize, OnRemove, OnShow, OnHide)

#define ZX_FRAME_HOOK(name) ZX_FRAME_HOOK_##name
#define ZX_FRAME_HOOK_OnInitialize void OnInitialize(HUD* hud) override;
#define ZX_FRAME_HOOK_OnRemove void OnRemove() override;
#define ZX_FRAME_HOOK_OnShow void OnShow(FrameCallback onCompleted, bool instant) override;
#define ZX_FRAME_HOOK_OnHide void OnHide(FrameCallback onCompleted, bool instant) override;
#define ZX_FRAME_HOOK_OnPause void OnPause(FrameCallback onCompleted, bool instant) override;
#define ZX_FRAME_HOOK_OnResume void OnResume(FrameCallback onCompleted, bool instant) override;
#define ZX_FRAME_HOOK_OnBack Frame* OnBack() override;

class Frame : public engine::Component {
public:
    // Where a hidden frame is parked above the view when the scene has no main canvas scaler.
    static constexpr float kDefaultReferenceHeight = 1920.0f;

    bool Initialized() const { return initialized_; }
    bool Showed() const { return showed_; }
    // Stores the value and raises OnShowed (true) or OnHidden (false), on every assignment.
    void SetShowed(bool value);
    bool Paused() const { return paused_; }
    // Stores the value and raises OnPaused (true) or OnResumed (false), on every assignment.
    void SetPaused(bool value);
    HUD* Hud() const;
    bool IsInitStart() const { return isInitStart_; }
    void SetIsInitStart(bool value) { isInitStart_ = value; }
    // The authored tag of the frame (None 0, Home 1, Game 2); the framework does not read it.
    int PageType() const { return pageType_; }

    FrameEvent& OnShowed() { return onShowed_; }
    FrameEvent& OnHidden() { return onHidden_; }
    FrameEvent& OnPaused() { return onPaused_; }
    FrameEvent& OnResumed() { return onResumed_; }

    float timeTraition() const { return timeTraition_; }
    void SetTimeTraition(float seconds) { timeTraition_ = seconds; }
    engine::RectTransform* rectPopup() const;
    void SetRectPopup(engine::RectTransform* rect);

    // Anchored positions of rectPopup: (0, 0) and (0, 1.5 x the reference height of the main
    // canvas scaler, 1920 without one).
    engine::Vec2 ShowPosition() const { return {0.0f, 0.0f}; }
    engine::Vec2 HidePosition() const;

    // First call only: flags false (raising OnHidden, then OnResumed), then OnInitialize.
    Frame* Initialize(HUD* hud);
    Frame* Show(FrameCallback onCompleted = {}, bool instant = false);
    Frame* Hide(FrameCallback onCompleted = {}, bool instant = false);
    // Does nothing on a frame already paused (Resume: not paused).
    Frame* Pause(FrameCallback onCompleted = {}, bool instant = false);
    Frame* Resume(FrameCallback onCompleted = {}, bool instant = false);
    // Runs OnRemove (the page stack does it when it is destroyed).
    void Remove();

    // The back key reached this frame; the base does nothing and returns the frame.
    virtual Frame* OnBack() { return this; }
    // True for frames the stack's "top ignoring the bars" lookup skips (the home bars).
    virtual bool IsIgnoredOnTop() const { return false; }

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("isInitStart", isInitStart_);
        visit("pageType", pageType_);
        visit("timeTraition", timeTraition_);
        visit("rectPopup", rectPopup_);
    }

protected:
    void Awake() override;
    // A frame torn down together with its page stack runs OnRemove (once).
    void OnDestroy() override;

    // Base: parks rectPopup at (0, 2880), off screen above the view.
    virtual void OnInitialize(HUD* hud);
    virtual void OnRemove() {}
    // Base: draws the frame above its siblings, activates it, then onCompleted.
    virtual void OnShow(FrameCallback onCompleted, bool instant);
    // Base: deactivates the frame, then onCompleted.
    virtual void OnHide(FrameCallback onCompleted, bool instant);
    // Base: onCompleted.
    virtual void OnPause(FrameCallback onCompleted, bool instant);
    virtual void OnResume(FrameCallback onCompleted, bool instant);

private:
    void ResolveFields();
    void KillSlide();

    bool initialized_ = false;
    bool showed_ = false;
    bool paused_ = false;
    engine::Ref<HUD> hud_;
    bool isInitStart_ = true;
    int pageType_ = 0;
    FrameEvent onShowed_, onHidden_, onPaused_, onResumed_;
    float timeTraition_ = 0.3f;
    engine::Ref<engine::RectTransform> rectPopup_;
    bool resolved_ = false;
    bool removed_ = false;
};

}  // namespace game
