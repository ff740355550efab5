#pragma once
// LayoutUtility: the sizes layout groups read from an object's ILayoutElement components
// (the highest layoutPriority with an opinion wins; ties take the largest value).
// Preferred is never below min; without any opinion sizes are 0.
namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Active, and not taken out by a LayoutElement's ignoreLayout.
    static bool TakesPartInLayout(const RectTransform& rect);
};

}  // namespace engine
