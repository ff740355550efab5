/*
 * Registers the group with its RectTransform from waking to destruction; on a plain Transform it
 * does nothing.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::Awake() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) rt->AddUiPart(*this);
}

void CanvasGroup::OnDestroy() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) rt->RemoveUiPart(*this);
}

}  // namespace engine
