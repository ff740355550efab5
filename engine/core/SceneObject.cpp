#include "engine/core/SceneObject.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

SceneObject::SceneObject(World& world, std::string name, Key) : world_(world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        const int clamped = std::clamp(layer, 0, 31);
        Log::Error("[SceneObject] '{}': layer {} is outside 0..31; using {}", name_, layer, clamped);
        layer = clamped;
    }
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!destroyed_) world_.RefreshActive(*this);
}

bool SceneObject::persistent() const { return world_.RootOf(*this).sceneHandle_ == Scene::kPersistentHandle; }

Scene SceneObject::scene() const { return world_.SceneOfHandle(world_.RootOf(*this).sceneHandle_); }

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    if (destroyed_) {
        Log::Error("[SceneObject] '{}': a component was added while the object is being destroyed", name_);
        c.destroyed_ = true;
        return c;
    }
    world_.Register(c);
    if (activeInHierarchy_) world_.ActivateComponent(c);
    return c;
}

std::size_t SceneObject::childCount() const { return transform_->childCount(); }

SceneObject& SceneObject::childAt(std::size_t i) const { return transform_->GetChild(i).gameObject(); }

namespace {

template <typename Fn>
void SendToAwake(SceneObject& self, const std::vector<std::unique_ptr<Component>>& list, Fn&& fn) {
    if (!self.activeInHierarchy() || self.destroying()) return;
    std::vector<Component*> snapshot;
    snapshot.reserve(list.size());
    for (const auto& c : list) snapshot.push_back(c.get());
    for (Component* c : snapshot) {
        if (!self.activeInHierarchy()) return;
        fn(*c);
    }
}

}  // namespace

void SceneObject::SendTriggerEnter2D(SceneObject& other) {
    SendToAwake(*this, components_, [&](Component& c) {
        if (c.awoken_ && !c.destroyed_) c.OnTriggerEnter2D(other);
    });
}

void SceneObject::SendTriggerStay2D(SceneObject& other) {
    SendToAwake(*this, components_, [&](Component& c) {
        if (c.awoken_ && !c.destroyed_) c.OnTriggerStay2D(other);
    });
}

void SceneObject::SendTriggerExit2D(SceneObject& other) {
    SendToAwake(*this, components_, [&](Component& c) {
        if (c.awoken_ && !c.destroyed_) c.OnTriggerExit2D(other);
    });
}

}  // namespace engine
