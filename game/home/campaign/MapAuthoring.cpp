/*
 * Puts a lock on the map's level buttons that lack one; the new lock is stored on the button, so a
 * second run passes over it.
 */
#include "game/home/campaign/MapAuthoring.h"

#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

int CreateLockImg::CreateLock() {
    if (LockItem_.empty()) return 0;
    int made = 0;
    for (std::size_t i = 0; i < transform().childCount(); ++i) {
        engine::SceneObject& child = transform().GetChild(i).gameObject();
        LevelItem* item = child.GetComponent<LevelItem>();
        if (item == nullptr || item->goLock() != nullptr) continue;
        engine::SceneObject* lock = world().templates().Instantiate(LockItem_, &child);
        // A template that yields no object leaves the button without a lock, and it is not
        // counted.
        if (lock == nullptr) continue;
        lock->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        item->SetGoLock(lock);
        ++made;
    }
    return made;
}

}  // namespace game
