#include "engine/ui/UiTraversal.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

struct State {
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

void ApplyGroups(const SceneObject& o, State& s) {
    for (const CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
        if (!g->isActiveAndEnabled()) continue;
        if (g->ignoreParentGroups()) {
            s.alpha = g->alpha();
            s.blocks = g->blocksRaycasts();
        } else {
            s.alpha *= g->alpha();
            s.blocks = s.blocks && g->blocksRaycasts();
        }
    }
}

void ApplyMask(const SceneObject& o, State& s) {
    const RectMask* mask = o.GetComponent<RectMask>();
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

bool IsNestedSortingRoot(const SceneObject& o, const Canvas& walking) {
    const Canvas* c = o.GetComponent<Canvas>();
    return c != nullptr && c != &walking && c->isActiveAndEnabled() && c->overrideSorting();
}

void WalkObject(SceneObject& o, const Canvas& root, State state, const UiTraversal::Visitor& visitor) {
    if (!o.activeInHierarchy()) return;
    ApplyGroups(o, state);
    if (!visitor({o, state.alpha, state.blocks, state.clipped, state.clip})) return;
    ApplyMask(o, state);
    Transform& t = o.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        SceneObject& child = t.GetChild(i).gameObject();
        if (IsNestedSortingRoot(child, root)) continue;
        WalkObject(child, root, state, visitor);
    }
}

void Collect(SceneObject& o, std::vector<std::tuple<int, int, int, Canvas*>>& out, int& index) {
    if (!o.activeInHierarchy()) return;
    if (Canvas* c = o.GetComponent<Canvas>(); c != nullptr && c->isActiveAndEnabled() && c->isSortingRoot()) {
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
        ApplyGroups(**it, state);
        ApplyMask(**it, state);
    }
    WalkObject(root.gameObject(), root, state, visitor);
}

}  // namespace engine
