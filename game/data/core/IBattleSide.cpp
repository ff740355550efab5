/*
 * Static lookups that let battle code ask the current World for the player's side and still get an
 * answer, a zero vector or a fallback view size, when there is none.
 */
#include "game/data/core/IBattleSide.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/render/components/Camera.h"

namespace game {

IBattleSide* IBattleSide::Find() {
    engine::World* world = engine::World::TryCurrent();
    return world == nullptr ? nullptr : world->services().Get<IBattleSide>();
}

engine::Vec3 IBattleSide::ShipPosition() {
    const IBattleSide* side = Find();
    if (side == nullptr) return {};
    const StructDefine::ShipPossition ship = side->GetShipPossition();
    if (ship.view != EnumDefine::View::Show) return {};
    return {ship.possition.x, ship.possition.y, ship.possition.z};
}

engine::Vec2 IBattleSide::ViewHalf() {
    if (const IBattleSide* side = Find()) return side->ViewHalfSize();
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const float half = camera->orthographicSize();
        return {half * camera->aspect(), half};
    }
    // With neither a service nor a main camera, the view counts as 10.8 wide and 19.2 high.
    return {5.4f, 9.6f};
}

}  // namespace game
