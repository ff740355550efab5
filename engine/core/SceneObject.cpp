/*
 * Keeps an object's component list, layer and active flag, and delivers trigger messages to its
 * components. AttachComponent appends a component and lets NoteHooks turn its hook flags into bit
 * masks; the senders then read those masks to reach one cached hearer directly or a copied list of
 * several. The cached hearers are raw pointers into components_, so a change to that list has to
 * be followed by NoteHooks or RebuildHooks before the next message. Registration, activation and
 * root lookup are left to the World.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <bit>

namespace engine {

SceneObject::SceneObject(World& world, std::string name, Key) : world_(world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        const int clamped = std::clamp(layer, 0, 31);
        Log::Error("[SceneObject] '{}': layer {} is outside 0..31; using {}", name_, layer, clamped);
        layer = clamped;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    if (transform_ != nullptr) transform_->NoteWatchedChange();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // On a destroyed object the flag is still stored, but nothing cascades to components or
    // children.
    if (!destroyed_) world_.RefreshActive(*this);
}

bool SceneObject::persistent() const { return world_.RootOf(*this).sceneHandle_ == Scene::kPersistentHandle; }

Scene SceneObject::scene() const { return world_.SceneOfHandle(world_.RootOf(*this).sceneHandle_); }

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    // Has to follow the push_back, since it reads the hook flags through the new index.
    NoteHooks(components_.size() - 1);
    if (destroyed_) {
        Log::Error("[SceneObject] '{}': a component was added while the object is being destroyed", name_);
        // The list still owns the component, so the returned reference is valid, but the mark
        // makes lookups and trigger messages pass over it. It is never registered with the World.
        c.destroyed_ = true;
        ++componentsVersion_;
        return c;
    }
    world_.Register(c);
    if (activeInHierarchy_) world_.ActivateComponent(c);
    return c;
}

std::size_t SceneObject::childCount() const { return transform_->childCount(); }

SceneObject& SceneObject::childAt(std::size_t i) const { return transform_->GetChild(i).gameObject(); }

void SceneObject::NoteHooks(std::size_t i) {
    // A component past the first 32 gets no bit, as shifting a 32-bit value that far is undefined.
    // Index 3 sets bit value 8.
    if (i < kHookBits) {
        const std::uint8_t hooks = components_[i]->frameHooks_;
        const std::uint32_t bit = std::uint32_t{1} << i;
        if ((hooks & Component::kTriggerEnterHook) != 0) triggerHearers_[0] |= bit;
        if ((hooks & Component::kTriggerStayHook) != 0) triggerHearers_[1] |= bit;
        if ((hooks & Component::kTriggerExitHook) != 0) triggerHearers_[2] |= bit;
    }
    NoteSoleHearers();
}

void SceneObject::RebuildHooks() {
    // Bits stand for positions, so a removal makes them stale: when index 1 leaves, the component
    // at 3 moves to 2.
    triggerHearers_[0] = triggerHearers_[1] = triggerHearers_[2] = 0;
    for (std::size_t i = 0; i < components_.size() && i < kHookBits; ++i) NoteHooks(i);
    // With an empty list the loop never calls NoteHooks, so this call is what clears the cached
    // hearers.
    NoteSoleHearers();
}

void SceneObject::NoteSoleHearers() {
    ++componentsVersion_;  // called after every change to components_
    for (int hook = 0; hook < 3; ++hook) {
        const std::uint32_t m = triggerHearers_[hook];
        // A mask of 0b100 has one bit set, at position 2, so components_[2] is cached. Above 32
        // components the unmasked ones may hear too, so none counts as sole.
        const bool sole = components_.size() <= kHookBits && std::popcount(m) == 1;
        soleHearers_[hook] = sole ? components_[static_cast<std::size_t>(std::countr_zero(m))].get() : nullptr;
    }
}

namespace {

// Sends a trigger message to the awake components of self that may hear it: those whose bit
// is set in hearers, and every one past the bits. The list is taken as it was, since hooks may
// add or remove components; on the stack for the usual handful, so a message costs no
// allocation.
template <typename Fn>
void SendToAwake(SceneObject& self, const std::vector<std::unique_ptr<Component>>& list, std::uint32_t hearers,
                 Fn&& fn) {
    constexpr std::size_t hookBits = SceneObject::kHookBits;
    if (!self.activeInHierarchy() || self.destroying()) return;
    const std::size_t n = list.size();
    if (n <= hookBits) {
        if (hearers == 0) return;
        Component* picked[hookBits];
        std::size_t count = 0;
        // Clearing the lowest set bit each round yields component order: 0b1010 picks index 1,
        // then 3.
        for (std::uint32_t m = hearers; m != 0; m &= m - 1) picked[count++] = list[std::countr_zero(m)].get();
        for (std::size_t i = 0; i < count; ++i) {
            // An earlier hook may have deactivated the object; the remaining components then get
            // nothing.
            if (!self.activeInHierarchy()) return;
            fn(*picked[i]);
        }
        return;
    }
    constexpr std::size_t kOnStack = 16;
    Component* onStack[kOnStack];
    std::vector<Component*> onHeap;
    Component** snapshot = onStack;
    std::size_t count = 0;
    if (n > kOnStack) {
        onHeap.resize(n);
        snapshot = onHeap.data();
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The index test comes first, which keeps the shift below 32.
        if (i >= hookBits || ((hearers >> i) & 1u) != 0) snapshot[count++] = list[i].get();
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!self.activeInHierarchy()) return;
        fn(*snapshot[i]);
    }
}

}  // namespace

// Each message goes straight to the one component that hears it, when there is one.
void SceneObject::SendTriggerEnter2D(SceneObject& other) {
    if (!hearsMessages_) return;
    // Null means no hearer or several; SendToAwake tells the two apart by the mask.
    if (Component* c = soleHearers_[0]) {
        if (c->awoken_ && !c->destroyed_) c->OnTriggerEnter2D(other);
        return;
    }
    SendToAwake(*this, components_, triggerHearers_[0], [&](Component& c) {
        if (c.awoken_ && !c.destroyed_) c.OnTriggerEnter2D(other);
    });
}

void SceneObject::SendTriggerStay2D(SceneObject& other) {
    if (!hearsMessages_) return;
    if (Component* c = soleHearers_[1]) {
        if (c->awoken_ && !c->destroyed_) c->OnTriggerStay2D(other);
        return;
    }
    SendToAwake(*this, components_, triggerHearers_[1], [&](Component& c) {
        if (c.awoken_ && !c.destroyed_) c.OnTriggerStay2D(other);
    });
}

void SceneObject::SendTriggerExit2DToAll(SceneObject& other) {
    SendToAwake(*this, components_, triggerHearers_[2], [&](Component& c) {
        if (c.awoken_ && !c.destroyed_) c.OnTriggerExit2D(other);
    });
}

}  // namespace engine
