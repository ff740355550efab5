#pragma once
// HUD: a page stack. It knows every frame of its scene layer (`frames`), keeps the open ones
// with the most recent on top (`activeFrames`), opens and closes them by type, and takes the
// back key for its top frame. The open list follows the frames' own OnShowed and OnHidden
// events, so a frame that hides itself leaves the list as well.
//
//     hud.Show<ShopPage>();                      // initialises the page on its first show
//     hud.Show<ShopPage>({}, /*hideCurrent=*/true);
//     hud.HideAll();                             // top first; returns how many were open
//
// While enabled a stack is registered with HUDManager, which offers it the back key in the
// order of `order` (lowest first). At start it initialises the frames marked isInitStart and
// shows defaultFrame. Concrete stacks derive from HUDSingleton<T>.
//
// Template fields: order (int), defaultFrame (child path), frames (list of child paths),
// framesPrefab (list of template paths, kept but not read).
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/pages/Frame.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game {

class HUD : public engine::Component {
public:
    int Order() const { return order_; }
    void SetOrder(int order) { order_ = order; }
    Frame* defaultFrame() const { return defaultFrame_.Get(); }
    void SetDefaultFrame(Frame* frame) { defaultFrame_ = frame; }
    // Replaces the authored frame list (before the stack starts).
    void SetFrames(const std::vector<Frame*>& frames);
    const std::vector<std::string>& framesPrefab() const { return framesPrefab_; }

    // ---- lookups ----
    int GetFrameCount() const { return static_cast<int>(frames_.size()); }
    int GetActiveFrameCount() const { return static_cast<int>(activeFrames_.size()); }
    Frame* GetFrameActiveOnTop() const;
    bool IsFrameActiveOnTop(const Frame* target) const { return GetFrameActiveOnTop() == target; }
    // From the top down, the first open frame that is not one of the home bars.
    Frame* GetFrameActiveOnTopIgnored() const;
    // Frames in authored order / open frames oldest first (for immediate use).
    std::vector<Frame*> GetFrames() const;
    std::vector<Frame*> GetActiveFrames() const;
    bool ContainsFrame(const Frame* target) const;
    bool ContainsActiveFrame(const Frame* target) const;

    template <class T> T* GetFrame() const { return FirstOf<T>(frames_); }
    template <class T> T* GetActiveFrame() const { return FirstOf<T>(activeFrames_); }
    template <class T> T* GetFrameActiveOnTop() const { return dynamic_cast<T*>(GetFrameActiveOnTop()); }
    template <class T> T* GetFrameActiveOnTopIgnored() const { return dynamic_cast<T*>(GetFrameActiveOnTopIgnored()); }
    template <class T> bool ContainsFrame() const { return GetFrame<T>() != nullptr; }
    template <class T> bool ContainsActiveFrame() const { return GetActiveFrame<T>() != nullptr; }

    // ---- actions ----
    virtual Frame* ShowFrameActiveOnTop(FrameCallback onCompleted = {}, bool instant = false);
    // Initialises the frame if needed, hides the current top first when asked, shows it.
    virtual Frame* Show(Frame* frame, FrameCallback onCompleted = {}, bool hideCurrent = false, bool instant = false);
    virtual Frame* Hide(Frame* frame, FrameCallback onCompleted = {}, bool instant = false);
    virtual Frame* PauseFrameActiveOnTop(FrameCallback onCompleted = {}, bool instant = false);
    virtual Frame* Pause(Frame* frame, FrameCallback onCompleted = {}, bool instant = false);
    virtual Frame* ResumeFrameActiveOnTop(FrameCallback onCompleted = {}, bool instant = false);
    // Logs "[HUD] The frame {0} has not been opened before." for a frame that is not open.
    virtual Frame* Resume(Frame* frame, FrameCallback onCompleted = {}, bool instant = false);

    template <class T>
    T* Show(FrameCallback onCompleted = {}, bool hideCurrent = false, bool instant = false) {
        return dynamic_cast<T*>(Show(GetFrame<T>(), std::move(onCompleted), hideCurrent, instant));
    }
    template <class T>
    T* Hide(FrameCallback onCompleted = {}, bool instant = false) {
        return dynamic_cast<T*>(Hide(GetFrame<T>(), std::move(onCompleted), instant));
    }
    void HideFrameActiveTop(FrameCallback onCompleted = {}, bool instant = false);
    int HideAll();

    // The back key, once per frame from HUDManager: true when this stack took it (it was
    // pressed and a frame is open).
    virtual bool OnUpdate();

    // Writes one line per open frame, oldest first (a debugging aid).
    void LogActiveFrames() const;

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        visit("order", order_);
        visit("defaultFrame", defaultFrame_);
        visit("frames", frames_);
        visit("framesPrefab", framesPrefab_);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    virtual void InitializeFrame(Frame* frame);
    virtual void OnFrameShowed(Frame* frame);
    virtual void OnFrameHidden(Frame* frame);
    virtual void OnBackButtonCLicked();

    // For typed stacks: the name used in diagnostics.
    virtual std::string StackName() const { return "HUD"; }

private:
    template <class T>
    static T* FirstOf(const std::vector<engine::Ref<Frame>>& list) {
        for (const auto& ref : list) {
            if (T* t = dynamic_cast<T*>(ref.Get())) return t;
        }
        return nullptr;
    }
    void ResolveFields();

    int order_ = 0;
    engine::Ref<Frame> defaultFrame_;
    std::vector<engine::Ref<Frame>> activeFrames_;
    std::vector<engine::Ref<Frame>> frames_;
    std::vector<std::string> framesPrefab_;
    bool resolved_ = false;
};

}  // namespace game
