#pragma once
// HUDManager: offers the back key (Escape, or the platform's back key) to the page stacks once
// per frame. Every enabled stack is registered; they are asked lowest `order` first, stacks of
// equal order in the order they registered, until one with an open frame takes the key.
//
// It is created at start-up and kept across scene loads (a stack that is enabled while there is
// none brings it up, and stacks enabled before it are picked up):
//
//     HUDManager::Instance();       // at start-up
//
// The list is kept sorted by descending order (the stack asked first stands last), as
// GetHuds() returns it. IgnoreInput(false) switches the back key and the UI's touches off.
#include "engine/core/Ref.h"
#include "game/framework/helpers/SingletonFreeAlive.h"

#include <vector>

namespace game {

class HUD;

class HUDManager : public SingletonFreeAlive<HUDManager> {
public:
    // Orders stacks by descending `order`.
    class HUDComparer {
    public:
        int Compare(const HUD* x, const HUD* y) const;
    };

    // Registers the stack if the manager exists and does not have it yet.
    static void Add(HUD* hud);
    // False when the manager does not exist or did not have the stack.
    static bool Remove(HUD* hud);
    static int GetHudCount();
    static std::vector<HUD*> GetHuds();
    // true enables the back key walk and the UI's touches; false disables both.
    static void IgnoreInput(bool ignore);

    void Update() override;

protected:
    void OnAwake() override;

private:
    void Insert(HUD* hud);

    std::vector<engine::Ref<HUD>> huds_;
    inline static const HUDComparer comparer_{};
};

}  // namespace game
