/*
 * Stores size overrides for one object and marks its layout dirty after each change, so the next
 * layout reads the new values.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Changed() {
    // On an object whose transform is not a RectTransform the cast gives null and nothing is
    // marked.
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) rt->MarkLayoutDirty();
}
void LayoutElement::SetIgnoreLayout(bool on) {
    ignoreLayout_ = on;
    Changed();
}
void LayoutElement::SetMinSize(int axis, float size) {
    min_[axis & 1] = size;
    Changed();
}
void LayoutElement::SetPreferredSize(int axis, float size) {
    preferred_[axis & 1] = size;
    Changed();
}
void LayoutElement::SetFlexibleSize(int axis, float size) {
    flexible_[axis & 1] = size;
    Changed();
}

}  // namespace engine
