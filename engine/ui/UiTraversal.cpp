#include "engine/ui/UiTraversal.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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

void Collect(SceneObject& o, std::vector<std::tuple<int, int, int, Canvas*>>& out, int& index) {
    if (!o.activeInHierarchy()) return;
    const RectTransform* rt = AsRect(o);
    Canvas* c = rt != nullptr ? rt->uiCanvas() : nullptr;
    if (c != nullptr && c->isActiveAndEnabled() && c->isSortingRoot()) {
        out.emplace_back(c->sortingLayer(), c->sortingOrder(), index++, c);
    }
    Transform& t = o.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) Collect(t.GetChild(i).gameObject(), out, index);
}

}  // namespace

std::vector<Canvas*> UiTraversal::SortingRoots(const World& world) {
    std::vector<std::tuple<int, int, int, Canvas*>> found;
    int index = 0;
    for (std::size_t i = 0; i < world.rootCount(); ++i) Collect(world.rootAt(i), found, index);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
               std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b));
    });
    std::vector<Canvas*> out;
    out.reserve(found.size());
    for (const auto& f : found) out.push_back(std::get<3>(f));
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
