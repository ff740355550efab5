/*
 * Walks a UI tree to measure it and then to place it, finishing one axis before the next. Gather
 * visits children before their parent, so a parent's totals can build on theirs; Place visits the
 * parent first, so children are arranged inside a settled size. An inactive object ends both walks
 * for its whole subtree.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void Gather(Transform& t, int axis, const UiResources& resources) {
    SceneObject& o = t.gameObject();
    if (!o.activeInHierarchy()) return;
    for (std::size_t i = 0; i < t.childCount(); ++i) Gather(t.GetChild(i), axis, resources);
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Component& c = o.componentAt(i);
        if (!c.isActiveAndEnabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(&c)) e->CalculateLayoutInput(axis, resources);
    }
}

void Place(Transform& t, int axis) {
    SceneObject& o = t.gameObject();
    if (!o.activeInHierarchy()) return;
    // Self controllers run in pass 0, so the object's own size is set before its other controllers
    // divide that space among children.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < o.componentCount(); ++i) {
            Component& c = o.componentAt(i);
            if (!c.isActiveAndEnabled()) continue;
            if (auto* ctl = dynamic_cast<ILayoutController*>(&c); ctl != nullptr && ctl->isSelfController() == (pass == 0))
                ctl->SetLayout(axis);
        }
    }
    for (std::size_t i = 0; i < t.childCount(); ++i) Place(t.GetChild(i), axis);
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root, const UiResources& resources) {
    for (int axis = 0; axis < 2; ++axis) {
        Gather(root, axis, resources);
        Place(root, axis);
    }
}

}  // namespace engine
