#pragma once
// Panel: a light sub-view inside a page (tabs, info blocks, reward lists, the energy counter).
// It has no flags and no slides: Show activates its object and Hide deactivates it, each then
// running the completion. The owning page calls Initialize, OnRemove and UpdateView at its
// own moments; the base does nothing in them.
#include "engine/core/Component.h"

#include <functional>

namespace game {

class Panel : public engine::Component {
public:
    using PanelCallback = std::function<void()>;

    virtual void Initialize() {}
    virtual void OnRemove() {}
    virtual void UpdateView() {}

    void Show(PanelCallback onComplete = {}) { OnShow(std::move(onComplete)); }
    void Hide(PanelCallback onComplete = {}) { OnHide(std::move(onComplete)); }

protected:
    virtual void OnShow(PanelCallback onComplete) {
        SetActive(true);
        if (onComplete) onComplete();
    }
    virtual void OnHide(PanelCallback onComplete) {
        SetActive(false);
        if (onComplete) onComplete();
    }

private:
    void SetActive(bool active) { gameObject().SetActive(active); }
};

}  // namespace game
