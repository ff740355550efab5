#include "engine/ui/UiTraversal.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRoster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>

namespace engine {

namespace {

struct State {
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

void ApplyGroups(const RectTransform* rt, State& s) {
    const CanvasGroup* g = rt != nullptr ? rt->uiGroup() : nullptr;
    if (g == nullptr || !g->isActiveAndEnabled()) return;
    if (g->ignoreParentGroups()) {
        s.alpha = g->alpha();
        s.blocks = g->blocksRaycasts();
    } else {
        s.alpha *= g->alpha();
        s.blocks = s.blocks && g->blocksRaycasts();
    }
}

void ApplyMask(const RectTransform* rt, State& s) {
    const RectMask* mask = rt != nullptr ? rt->uiMask() : nullptr;
    if (mask == nullptr || !mask->isActiveAndEnabled()) return;
    const Rect r = mask->ScreenClip();
    if (!s.clipped) {
        s.clip = r;
        s.clipped = true;
        return;
    }
    const float x0 = std::max(s.clip.xMin(), r.xMin()), y0 = std::max(s.clip.yMin(), r.yMin());
    const float x1 = std::min(s.clip.xMax(), r.xMax()), y1 = std::min(s.clip.yMax(), r.yMax());
    s.clip = Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

const RectTransform* AsRect(const SceneObject& o) {
    // Most objects of a battle (bullets, enemies, effects) have a plain Transform: turned away
    // by a type comparison, without the cast's walk of the class hierarchy.
    const Transform& t = o.transform();
    if (typeid(t) == typeid(Transform)) return nullptr;
    return dynamic_cast<const RectTransform*>(&t);
}

void WalkObject(SceneObject& o, const RectTransform* rt, const Canvas& root, State state,
                const UiTraversal::Visitor& visitor) {
    ApplyGroups(rt, state);
    if (!visitor({o, rt, state.alpha, state.blocks, state.clipped, state.clip})) return;
    ApplyMask(rt, state);
    Transform& t = o.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        SceneObject& child = t.GetChild(i).gameObject();
        if (!child.activeInHierarchy()) continue;
        const RectTransform* childRect = AsRect(child);
        // Nested canvases with their own sorting are walked on their own.
        if (const Canvas* c = childRect != nullptr ? childRect->uiCanvas() : nullptr;
            c != nullptr && c != &root && c->isActiveAndEnabled() && c->overrideSorting())
            continue;
        WalkObject(child, childRect, root, state, visitor);
    }
}

// Where an object sits in a depth-first walk of the World (parents before children, siblings
// and roots in order): the sibling indices from its root down. False when it is not reachable
// from the World's roots.
bool TreePath(const SceneObject& o, std::vector<int>& path) {
    path.clear();
    for (const Transform* t = &o.transform(); t != nullptr; t = t->parent()) {
        const int index = t->GetSiblingIndex();
        if (index < 0) return false;
        path.push_back(index);
    }
    std::reverse(path.begin(), path.end());
    return true;
}

}  // namespace

// The roster's canvases, not a walk of every object: a battle holds thousands of objects and a
// handful of canvases.
std::vector<Canvas*> UiTraversal::SortingRoots(const World& world) {
    std::vector<Canvas*> out;
    const CanvasRoster* roster = CanvasRoster::Of(world);
    if (roster == nullptr) return out;
    struct Found {
        int layer, order;
        std::vector<int> path;
        Canvas* canvas;
    };
    std::vector<Found> found;
    for (const Ref<Canvas>& ref : roster->canvases()) {
        Canvas* c = ref.Get();
        if (c == nullptr) continue;
        const SceneObject& o = c->gameObject();
        if (!o.activeInHierarchy()) continue;
        // The canvas its RectTransform knows (the last to wake on that object), as a walk of
        // the objects would find it.
        const RectTransform* rt = AsRect(o);
        if (rt == nullptr || rt->uiCanvas() != c || !c->isActiveAndEnabled() || !c->isSortingRoot()) continue;
        Found f{c->sortingLayer(), c->sortingOrder(), {}, c};
        if (!TreePath(o, f.path)) continue;
        found.push_back(std::move(f));
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return std::tie(a.layer, a.order, a.path) < std::tie(b.layer, b.order, b.path);
    });
    out.reserve(found.size());
    for (const Found& f : found) out.push_back(f.canvas);
    return out;
}

void UiTraversal::Walk(Canvas& root, const Visitor& visitor) {
    // A nested sorting root starts with what the groups and masks above it say.
    State state;
    std::vector<SceneObject*> above;
    for (Transform* t = root.transform().parent(); t != nullptr; t = t->parent()) above.push_back(&t->gameObject());
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        ApplyGroups(AsRect(**it), state);
        ApplyMask(AsRect(**it), state);
    }
    if (!root.gameObject().activeInHierarchy()) return;
    WalkObject(root.gameObject(), AsRect(root.gameObject()), root, state, visitor);
}

}  // namespace engine
