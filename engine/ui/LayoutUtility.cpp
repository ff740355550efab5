/*
 * Answers what size an object wants by polling its enabled layout components and settling on one
 * value per property. Min, preferred and flexible go through the same selection separately, so
 * they may come from different components. The result follows the components' current values, as
 * nothing is cached here.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <climits>

namespace engine {

namespace {

enum class Property { Min, Preferred, Flexible };

float Get(const RectTransform& rect, int axis, Property property) {
    const SceneObject& o = rect.gameObject();
    int bestPriority = INT_MIN;
    float best = 0.0f;
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Component& c = o.componentAt(i);
        if (!c.isActiveAndEnabled()) continue;
        const auto* e = dynamic_cast<const ILayoutElement*>(&c);
        if (e == nullptr) continue;
        const float v = property == Property::Min         ? e->minSize(axis)
                        : property == Property::Preferred ? e->preferredSize(axis)
                                                          : e->flexibleSize(axis);
        // A negative size means no opinion and must be dropped before priorities are compared: a
        // component of priority 1 answering -1 leaves a priority 0 answer of 50 standing.
        if (v < 0.0f) continue;
        const int priority = e->layoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = v;
        } else if (priority == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return Get(rect, axis, Property::Min); }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float min = Get(rect, axis, Property::Min);
    const float preferred = Get(rect, axis, Property::Preferred);
    // Min and preferred may have different winners, so 120 and 100 can meet here; the result is
    // then 120.
    return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) { return Get(rect, axis, Property::Flexible); }

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
    if (!rect.gameObject().activeInHierarchy()) return false;
    for (const LayoutElement* e : rect.gameObject().GetComponents<LayoutElement>()) {
        if (e->isActiveAndEnabled() && e->ignoreLayout()) return false;
    }
    return true;
}

}  // namespace engine
