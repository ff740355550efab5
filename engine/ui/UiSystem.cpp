/*
 * Drives layout, input and drawing for the canvases of one World. Installed, it runs ProcessInput
 * in the application's Input stage; Draw is called separately by whoever owns the draw list. Both
 * start with UpdateLayout, so hit tests and drawing work on current rects. Raycasts and drawing
 * use the same canvas order and tree walk, which keeps what is touched in line with what is seen
 * on top.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawArgs.h"
#include "engine/ui/UiTraversal.h"

#include <cmath>

namespace engine {

// The event system receives a reference to this object before screen_, app_ and owner_ are
// initialised, as they are declared after it, so its constructor must not read them.
UiSystem::UiSystem(World& world, UiResources resources)
    : world_(world), resources_(std::move(resources)), events_(*this) {}

// The stage callback captures this, so it has to be removed before the object goes away.
UiSystem::~UiSystem() { Uninstall(); }

void UiSystem::Install(Application& app, Input& input, RenderDevice* device) {
    // Drops an earlier hook first, so installing twice does not process input twice per frame.
    Uninstall();
    app_ = &app;
    owner_ = app.NewHookOwner();
    // Known from the start, so what wakes with the first scene sees the real screen.
    if (device != nullptr) SetScreenSize(device->OutputSize());
    app.AddStageCallback(
        FrameStage::Input, owner_,
        [this, &input, device](const Time&) {
            if (device != nullptr) SetScreenSize(device->OutputSize());
            ProcessInput(input);
        },
        100);
}

void UiSystem::Uninstall() {
    if (app_ != nullptr) app_->RemoveStageCallbacks(owner_);
    app_ = nullptr;
}

void UiSystem::UpdateLayout() {
    for (Canvas* canvas : UiTraversal::SortingRoots(world_)) {
        // Only root canvases are sized and rebuilt here; nested sorting canvases are passed over.
        if (!canvas->isRootCanvas()) continue;
        // The screen is applied before the dirty flag is read, so a layout that a new size marks
        // dirty is rebuilt in this same pass.
        canvas->ApplyScreen(screen_);
        if (!canvas->layoutDirty()) continue;
        if (RectTransform* rt = canvas->rectTransform()) LayoutRebuilder::Rebuild(*rt, resources_);
        canvas->ClearLayoutDirty();
    }
}

void UiSystem::ProcessInput(const Input& input) {
    UpdateLayout();
    events_.Process(input);
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 p) {
    std::vector<Graphic*> hits;
    for (Canvas* canvas : UiTraversal::SortingRoots(world_)) {
        const GraphicRaycaster* raycaster = canvas->GetComponent<GraphicRaycaster>();
        if (raycaster == nullptr || !raycaster->isActiveAndEnabled()) continue;
        UiTraversal::Walk(*canvas, [&](const UiTraversal::Visit& v) {
            if (v.clipped && !v.clip.Contains(p)) return false;  // its children are clipped as well
            // Only this object's graphics are skipped; its children are still visited and judged
            // by their own flag.
            if (!v.blocksRaycasts) return true;
            if (v.rect == nullptr) return true;
            for (const Ref<Graphic>& ref : v.rect->uiGraphics()) {
                Graphic* g = ref.Get();
                if (g != nullptr && g->isActiveAndEnabled() && g->raycastTarget() && g->HitTest(p)) hits.push_back(g);
            }
            return true;
        });
    }
    // Later in draw order is on top.
    return {hits.rbegin(), hits.rend()};
}

Graphic* UiSystem::Raycast(Vec2 p) {
    std::vector<Graphic*> hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front();
}

void UiSystem::Draw(DrawList& list) {
    // Runs again after the Input stage so that changes made since then are laid out before they
    // are drawn.
    UpdateLayout();
    list.SetPass(DrawPass::Screen);
    const float height = static_cast<float>(screen_.h);
    const Rect screen{0, 0, static_cast<float>(screen_.w), height};
    for (Canvas* canvas : UiTraversal::SortingRoots(world_)) {
        int pushed = 0;
        Rect current;
        bool haveClip = false;
        UiTraversal::Walk(*canvas, [&](const UiTraversal::Visit& v) {
            // The clip is replaced only when it differs from the last object's, so neighbours
            // under the same mask share one push. At most one clip is pushed at a time, as v.clip
            // is used whole rather than stacked.
            if (v.clipped != haveClip || (v.clipped && !(v.clip == current))) {
                for (; pushed > 0; --pushed) list.PopClip();
                if (v.clipped) {
                    // Flipped to y down: with height 1920, a clip at y 100 that is 300 high has
                    // yMax 400 and starts at 1520.
                    list.PushClip({v.clip.x, height - v.clip.yMax(), v.clip.width, v.clip.height});
                    pushed = 1;
                }
                haveClip = v.clipped;
                current = v.clip;
            }
            // Nothing can show through an empty clip, so the whole subtree is skipped.
            if (v.clipped && (v.clip.width <= 0.0f || v.clip.height <= 0.0f)) return false;
            if (v.rect == nullptr || v.rect->uiGraphics().empty()) return true;
            // Graphics wholly outside the screen or their mask are not submitted (children may still show).
            if (!v.rect->WorldRect().Overlaps(v.clipped ? v.clip : screen)) return true;
            UiDrawArgs args{list, resources_, height, v.alpha};
            for (const Ref<Graphic>& ref : v.rect->uiGraphics()) {
                Graphic* g = ref.Get();
                if (g != nullptr && g->isActiveAndEnabled()) g->Draw(args);
            }
            return true;
        });
        // Removes the clip left by the last object, which would otherwise cut the next canvas or
        // whatever is drawn after the UI.
        for (; pushed > 0; --pushed) list.PopClip();
    }
}

}  // namespace engine
