#pragma once
// Damage by touch: a receiver (an ITakeDamage) that enters this object's trigger is hit at once
// and again every second of game time while it stays, as long as canDamage is set. Each side has
// its own rule for whom it hurts and what a second entry means (ShipDamagePerSecends for the
// player's bullets, beams and shields; DamagePerSecendsBase for hostile bodies); this keeps the
// contacts and their once-a-second hits, which end on exit, on Remove and when disabled.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/task/Task.h"

#include <unordered_map>

namespace game {

class ITakeDamage;

class ContactDamage : public engine::Component {
public:
    // Stops every contact and stops listening.
    void Remove();
    bool Listening() const { return listening_; }
    int ContactCount() const { return static_cast<int>(contacts_.size()); }

    bool canDamage = true;

    void OnTriggerExit2D(engine::SceneObject& other) override;
    void OnDisable() override;

protected:
    // Drops the contacts of an earlier life and listens again, able to damage.
    void Listen();
    bool Touching(const engine::SceneObject& other) const;
    // A contact with `other` begins (one already running starts over): the first hit lands now,
    // then one every second. A hit that removes this source ends the contact there.
    void BeginContact(engine::SceneObject& other);
    virtual void Hit(ITakeDamage& target) = 0;

private:
    engine::Task EverySecond(engine::Ref<engine::SceneObject> target);

    bool listening_ = false;
    std::unordered_map<engine::ObjectId, engine::TaskHandle> contacts_;
};

}  // namespace game
