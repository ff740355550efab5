#pragma once
// CanvasGroup: fades and locks a whole subtree. alpha multiplies every graphic below;
// interactable false makes every Selectable below non-interactable; blocksRaycasts false
// lets touches pass through the subtree's graphics. ignoreParentGroups stops the groups
// above from applying.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // Template fields: alpha, interactable, blocksRaycasts, ignoreParentGroups.
    ZX_COMPONENT_FIELDS(Component, alpha_, interactable_, blocksRaycasts_, ignoreParentGroups_)
    void OnLoaded() override { SetAlpha(alpha_); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
