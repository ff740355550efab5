#pragma once
// AutoAssignFields: fills the marked members of one component with components found around it,
// once, when it wakes. A member to fill is an AutoAssign<T> with its scope; the component marks
// its members on the filler (the C++ form of a field attribute):
//
//     class ShipView : public engine::Component {
//     public:
//         AutoAssign<engine::Image> icon{AutoAssign<engine::Image>::Scope::Children};
//         AutoAssign<HUD> hud{AutoAssign<HUD>::Scope::Global};
//     };
//     auto& fill = object.AddComponent<AutoAssignFields>();
//     fill.component = &view;
//     fill.Mark(view.icon).Mark(view.hud);            // before the filler wakes
//
// Children looks at the component's own object and its children, inactive ones included;
// Parent at its object and its parents; Global anywhere in the loaded scenes. What is found is
// stored, also nothing. Without a component it logs "[AutoAssign] null main component!".
// The authoring-only markers (exposed properties, constant and sprite drop-downs) have no
// run-time form.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <functional>
#include <vector>

namespace game {

template <class T>
struct AutoAssign {
    enum class Scope { Children = 0, Parent = 1, Global = 2 };

    explicit AutoAssign(Scope where = Scope::Children) : scope(where) {}

    Scope scope;
    engine::Ref<T> value;

    T* Get() const { return value.Get(); }
    T* operator->() const { return value.Get(); }
};

class AutoAssignFields : public engine::Component {
public:
    engine::Ref<engine::Component> component;

    template <class T>
    AutoAssignFields& Mark(AutoAssign<T>& member) {
        marked_.push_back([&member](const engine::Component& owner) { member.value = Find<T>(owner, member.scope); });
        return *this;
    }

    // Fills every marked member (again) from the component's place.
    void Assign();

protected:
    void Awake() override { Assign(); }

private:
    template <class T>
    static T* Find(const engine::Component& owner, typename AutoAssign<T>::Scope scope) {
        using Scope = typename AutoAssign<T>::Scope;
        engine::SceneObject& object = owner.gameObject();
        if (scope == Scope::Children) return object.GetComponentInChildren<T>(true);
        if (scope == Scope::Parent) {
            for (engine::Transform* at = &object.transform(); at != nullptr; at = at->parent())
                if (T* found = at->gameObject().GetComponent<T>()) return found;
            return nullptr;
        }
        return object.world().FindObjectOfType<T>(true);
    }

    std::vector<std::function<void(const engine::Component& owner)>> marked_;
};

}  // namespace game
