/*
 * Keeps the registered page stacks in one sorted list and asks them each frame, from the back of
 * the list to the front, until one reports that it took the key. The static calls go through the
 * registered manager and do nothing, or return an empty result, when there is none. Stacks enter
 * through Insert, either from Add or from the search in OnAwake, and Insert alone sets their
 * place. The list holds refs that may outlive their stack, so readers check each one for null.
 */
#include "game/framework/pages/HUDManager.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/pages/HUD.h"

#include <algorithm>

namespace game {

// The operands are swapped on purpose to give descending order: with x at order 5 and y at order
// 2, a is 2 and b is 5, so the result is -1 and x stands first.
int HUDManager::HUDComparer::Compare(const HUD* x, const HUD* y) const {
    const int a = y->Order(), b = x->Order();
    return a < b ? -1 : (a > b ? 1 : 0);
}

void HUDManager::Add(HUD* hud) {
    HUDManager* manager = Registered();
    if (manager == nullptr || hud == nullptr) return;
    manager->Insert(hud);
}

bool HUDManager::Remove(HUD* hud) {
    HUDManager* manager = Registered();
    if (manager == nullptr || hud == nullptr) return false;
    const auto before = manager->huds_.size();
    std::erase_if(manager->huds_, [&](const engine::Ref<HUD>& r) { return r.Get() == hud; });
    return manager->huds_.size() != before;
}

// Counts list entries, including those whose stack is gone and which Insert has not yet swept out,
// so it can exceed the size of GetHuds().
int HUDManager::GetHudCount() {
    const HUDManager* manager = Registered();
    return manager == nullptr ? 0 : static_cast<int>(manager->huds_.size());
}

std::vector<HUD*> HUDManager::GetHuds() {
    std::vector<HUD*> out;
    if (const HUDManager* manager = Registered()) {
        for (const auto& ref : manager->huds_) {
            if (HUD* hud = ref.Get()) out.push_back(hud);
        }
    }
    return out;
}

void HUDManager::IgnoreInput(bool ignore) {
    HUDManager* manager = Registered();
    engine::World* world = engine::World::TryCurrent();
    if (world != nullptr) {
        if (engine::UiSystem* ui = world->services().Get<engine::UiSystem>()) ui->events().SetEnabled(ignore);
    }
    if (manager != nullptr) manager->SetEnabled(ignore);
}

void HUDManager::Update() {
    // Walks a copy, because a stack's OnUpdate may add or remove stacks and so invalidate
    // iterators into huds_. A stack removed during the walk but still alive is still asked this
    // frame.
    const std::vector<engine::Ref<HUD>> snapshot = huds_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        HUD* hud = it->Get();
        if (hud != nullptr && hud->OnUpdate()) break;
    }
}

void HUDManager::OnAwake() {
    // Stacks that were enabled before the manager came up register now.
    for (HUD* hud : world().FindObjectsOfType<HUD>()) {
        if (hud->isActiveAndEnabled()) Insert(hud);
    }
}

void HUDManager::Insert(HUD* hud) {
    // Dead refs go first, so the comparer below never receives a null stack.
    std::erase_if(huds_, [](const engine::Ref<HUD>& r) { return r.Get() == nullptr; });
    if (std::any_of(huds_.begin(), huds_.end(), [&](const engine::Ref<HUD>& r) { return r.Get() == hud; })) return;
    // Before the first stack it does not sort after: a newer stack of equal order stands
    // before the older ones, so the older one is asked first.
    auto at = std::find_if(huds_.begin(), huds_.end(),
                           [&](const engine::Ref<HUD>& r) { return comparer_.Compare(hud, r.Get()) <= 0; });
    // With orders [5, 2], a new stack of order 2 gives [5, new 2, old 2], and Update asks old 2,
    // new 2, then 5.
    huds_.insert(at, engine::Ref<HUD>(hud));
}

}  // namespace game
