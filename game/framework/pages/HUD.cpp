/*
 * Keeps the list of open pages in step with what the pages report about themselves. Show and Hide
 * do not edit that list: they call the frame, the frame raises its event, and the handlers here
 * add or erase the entry before the call returns. The last live entry is the top, which receives
 * the back key and is resumed when the page above it closes. Entries are Refs that read as null
 * once a frame is destroyed, so lookups skip such entries or check for them.
 */
#include "game/framework/pages/HUD.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/UiJson.h"
#include "game/framework/pages/HUDManager.h"
#include "game/framework/helpers/UiPath.h"

#include <algorithm>

namespace game {

void HUD::SetFrames(const std::vector<Frame*>& frames) {
    // Marks the list as resolved, so the clean-up in ResolveFields does not run over a list given
    // by code; null entries passed in stay.
    resolved_ = true;
    frames_.assign(frames.begin(), frames.end());
}

Frame* HUD::GetFrameActiveOnTop() const {
    for (auto it = activeFrames_.rbegin(); it != activeFrames_.rend(); ++it) {
        if (Frame* f = it->Get()) return f;
    }
    return nullptr;
}

Frame* HUD::GetFrameActiveOnTopIgnored() const {
    for (auto it = activeFrames_.rbegin(); it != activeFrames_.rend(); ++it) {
        Frame* f = it->Get();
        if (f != nullptr && !f->IsIgnoredOnTop()) return f;
    }
    return nullptr;
}

std::vector<Frame*> HUD::GetFrames() const {
    std::vector<Frame*> out;
    // A destroyed frame comes out as null and keeps its index, so callers check each entry;
    // GetActiveFrames leaves such entries out.
    for (const auto& ref : frames_) out.push_back(ref.Get());
    return out;
}

std::vector<Frame*> HUD::GetActiveFrames() const {
    std::vector<Frame*> out;
    for (const auto& ref : activeFrames_) {
        if (Frame* f = ref.Get()) out.push_back(f);
    }
    return out;
}

bool HUD::ContainsFrame(const Frame* target) const {
    return target != nullptr && std::any_of(frames_.begin(), frames_.end(),
                                            [&](const engine::Ref<Frame>& r) { return r.Get() == target; });
}

bool HUD::ContainsActiveFrame(const Frame* target) const {
    return target != nullptr && std::any_of(activeFrames_.begin(), activeFrames_.end(),
                                            [&](const engine::Ref<Frame>& r) { return r.Get() == target; });
}

Frame* HUD::ShowFrameActiveOnTop(FrameCallback onCompleted, bool instant) {
    return Show(GetFrameActiveOnTop(), std::move(onCompleted), false, instant);
}

Frame* HUD::Show(Frame* frame, FrameCallback onCompleted, bool hideCurrent, bool instant) {
    if (frame == nullptr) return nullptr;
    if (!frame->Initialized()) InitializeFrame(frame);
    // Hiding first lets the frame below resume before the new one opens. With Home and Shop open,
    // showing Gift this way removes Shop, resumes Home if it was paused, then adds Gift: the list
    // is Home, Gift. The caller's onCompleted goes to the new frame alone.
    if (hideCurrent) HideFrameActiveTop({}, false);
    return frame->Show(std::move(onCompleted), instant);
}

Frame* HUD::Hide(Frame* frame, FrameCallback onCompleted, bool instant) {
    if (frame == nullptr) return nullptr;
    return frame->Hide(std::move(onCompleted), instant);
}

Frame* HUD::PauseFrameActiveOnTop(FrameCallback onCompleted, bool instant) {
    return Pause(GetFrameActiveOnTop(), std::move(onCompleted), instant);
}

Frame* HUD::Pause(Frame* frame, FrameCallback onCompleted, bool instant) {
    if (frame == nullptr) return nullptr;
    return frame->Pause(std::move(onCompleted), instant);
}

Frame* HUD::ResumeFrameActiveOnTop(FrameCallback onCompleted, bool instant) {
    return Resume(GetFrameActiveOnTop(), std::move(onCompleted), instant);
}

Frame* HUD::Resume(Frame* frame, FrameCallback onCompleted, bool instant) {
    if (frame == nullptr) return nullptr;
    // Unlike Pause, this insists that the frame is in the open list.
    if (ContainsActiveFrame(frame)) return frame->Resume(std::move(onCompleted), instant);
    engine::Log::Warning("[HUD] The frame {} has not been opened before.", frame->gameObject().name());
    return nullptr;
}

void HUD::HideFrameActiveTop(FrameCallback onCompleted, bool instant) {
    if (Frame* top = GetFrameActiveOnTop()) Hide(top, std::move(onCompleted), instant);
}

int HUD::HideAll() {
    // Drops destroyed frames first, so the returned count covers live ones.
    std::erase_if(activeFrames_, [](const engine::Ref<Frame>& r) { return r.Get() == nullptr; });
    const int count = GetActiveFrameCount();
    for (int i = count - 1; i >= 0; --i) {
        // Each Hide shortens the list at once, and a listener may close further frames. With three
        // open, if hiding index 2 also closes another, one entry is left: index 1 is skipped and
        // index 0 is still hidden.
        if (i >= static_cast<int>(activeFrames_.size())) continue;
        Hide(activeFrames_[static_cast<std::size_t>(i)].Get(), {}, false);
    }
    return count;
}

bool HUD::OnUpdate() {
    const engine::Input* input = world().services().Get<engine::Input>();
    // False leaves the key press for another stack; a missing input service counts as no press.
    if (input == nullptr || !input->BackPressed() || GetFrameActiveOnTop() == nullptr) return false;
    OnBackButtonCLicked();
    return true;
}

void HUD::LogActiveFrames() const {
    int position = 1;
    for (const auto& ref : activeFrames_) {
        if (const Frame* f = ref.Get()) engine::Log::Info("[{}] {}: {}", StackName(), position++, f->gameObject().name());
    }
}

void HUD::Awake() { ResolveFields(); }

void HUD::OnEnable() {
    // The manager comes up with the first stack at the latest, so the back key works in every scene.
    if (!HUDManager::Initialized()) HUDManager::Instance();
    HUDManager::Add(this);
}

void HUD::OnDisable() { HUDManager::Remove(this); }

void HUD::Start() {
    ResolveFields();
    activeFrames_.clear();
    activeFrames_.reserve(frames_.size());
    for (const auto& ref : frames_) {
        Frame* frame = ref.Get();
        // Frames not marked isInitStart wait for their first Show, which initialises them.
        if (frame != nullptr && frame->IsInitStart()) InitializeFrame(frame);
    }
    // Without a default frame this passes null, and Show returns without opening anything.
    Show(defaultFrame_.Get(), {}, false, false);
}

void HUD::OnDestroy() {
    for (const auto& ref : frames_) {
        Frame* frame = ref.Get();
        if (frame == nullptr) continue;
        // Reaches frames that outlive the stack's object; those destroyed along with it as
        // children have already run Remove themselves. The handlers are then detached so a
        // surviving frame does not call into a destroyed stack.
        frame->Remove();
        frame->OnShowed().Remove(this, &HUD::OnFrameShowed);
        frame->OnHidden().Remove(this, &HUD::OnFrameHidden);
    }
}

void HUD::InitializeFrame(Frame* frame) {
    if (frame == nullptr) return;
    frame->gameObject().SetActive(false);
    frame->Initialize(this);
    // Subscribed after Initialize, because that call raises OnHidden and OnResumed while it resets
    // the flags, and the stack has no use for those first events.
    frame->OnShowed().Add(this, &HUD::OnFrameShowed);
    frame->OnHidden().Add(this, &HUD::OnFrameHidden);
}

void HUD::OnFrameShowed(Frame* frame) {
    // OnShowed is raised on every assignment, so a frame shown again while open arrives here
    // twice; it keeps its place and is not listed a second time.
    if (frame == nullptr || ContainsActiveFrame(frame)) return;
    activeFrames_.emplace_back(frame);
}

void HUD::OnFrameHidden(Frame* frame) {
    if (frame == nullptr || !ContainsActiveFrame(frame)) return;
    // Read before the erase, since afterwards the frame is no longer in the list and could not be
    // the top. Closing a frame lower down resumes nothing.
    const bool wasTop = IsFrameActiveOnTop(frame);
    std::erase_if(activeFrames_, [&](const engine::Ref<Frame>& r) { return r.Get() == frame || r.Get() == nullptr; });
    if (wasTop) {
        // Resume does nothing on a frame that was not paused, so no check is needed here.
        if (Frame* top = GetFrameActiveOnTop()) top->Resume();
    }
}

void HUD::OnBackButtonCLicked() {
    if (Frame* top = GetFrameActiveOnTop()) top->OnBack();
}

void HUD::ResolveFields() {
    if (resolved_) return;
    resolved_ = true;
    // A frame that is gone by now (destroyed before the first lookup) is dropped.
    std::erase_if(frames_, [](const engine::Ref<Frame>& frame) { return !frame; });
}

}  // namespace game
