/*
 * Turns the current state of the world into one BattleView per call: the match and its result
 * first, then the ship, then a walk over the objects on the enemy bullet, enemy and item layers.
 * Active colliders become simple circles or boxes, which the view's users can measure distances
 * to. Positions and ages are carried from one call to the next in seen_, so Read belongs once in
 * each frame: a speed derived from positions divides the movement since the last call by the time
 * passed in.
 */
#include "tools/pilot/BattleProbe.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/ColliderDesc.h"
#include "engine/physics/components/Collider2D.h"
#include "game/enemies/bodies/EnemyBase.h"
#include "game/enemies/bodies/EnemyCollider2D.h"
#include "game/enemies/bullets/BulletBase.h"
#include "game/enemies/waves/ManagerEnemies.h"
#include "game/enemies/BattleLayers.h"
#include "game/match/ManagerGame.h"
#include "game/match/camera/BattleView.h"
#include "game/match/control/ShipMovementBase.h"
#include "game/match/ships/ShipBehaviorBase.h"
#include "game/match/ships/ShipStatsBase.h"
#include "game/match/squad/ManagerPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pilot {

namespace {

// Positive degrees turn counter-clockwise with y up: (1, 0) turned by 90 becomes (0, 1).
engine::Vec2 Rotate(engine::Vec2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The collider's shape where it stands now.
Shape ShapeOf(const engine::Collider2D& collider) {
    const engine::Transform& t = collider.gameObject().transform();
    const engine::Vec3 p = t.position();
    const float turn = t.rotation();
    const engine::ColliderDesc d = collider.Describe();
    Shape s;
    // The offset is given in the object's own axes, so it is turned with the object before it is
    // added to the position.
    const engine::Vec2 offset = Rotate({d.offset.x, d.offset.y}, turn);
    s.centre = engine::Vec2{p.x, p.y} + offset;
    switch (d.shape) {
        case engine::ColliderDesc::Shape::Circle:
            s.radius = d.radius;
            break;
        case engine::ColliderDesc::Shape::Box:
            s.box = true;
            s.half = {d.size.x * 0.5f, d.size.y * 0.5f};
            s.angle = turn + d.angleDeg;
            break;
        case engine::ColliderDesc::Shape::Polygon: {
            // A polygon is replaced by its bounding box in its own axes, then turned. Points (0,
            // 0), (2, 0) and (0, 4) give a middle of (1, 2) and a half size of (1, 2).
            engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (const auto& q : d.points) {
                lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
                hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
            }
            // With no points lo and hi keep their start values, and the shape stays a circle of
            // radius 0 at the offset.
            if (lo.x > hi.x) break;
            s.box = true;
            s.centre = s.centre + Rotate((lo + hi) * 0.5f, turn);
            s.half = (hi - lo) * 0.5f;
            s.angle = turn;
            break;
        }
    }
    return s;
}

}  // namespace

// For a box the point is turned into the box's axes and compared with the half size. With half (2,
// 1), local (5, 5) leaves (3, 4) outside, so 5; local (1.5, 0) gives -0.5, the depth to the
// nearest side.
float Shape::Distance(engine::Vec2 p) const {
    const engine::Vec2 d = p - centre;
    if (!box) return d.Length() - radius;
    const engine::Vec2 local = Rotate(d, -angle);
    const float qx = std::abs(local.x) - half.x;
    const float qy = std::abs(local.y) - half.y;
    const float outside = engine::Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
    return outside + std::min(std::max(qx, qy), 0.0f);
}

// The returned reference is to view_, which the next call overwrites; copy what must last longer.
const BattleView& BattleProbe::Read(const engine::World& world, float deltaTime, float realDeltaTime) {
    ++frame_;
    BattleView v;
    game::ManagerPlayer* side = game::ManagerPlayer::Current();
    const game::ManagerGame* match = game::ManagerGame::Instance();
    if (match != nullptr) {
        v.revives = match->countTimeRevive;
        v.paused = match->isPause;
    }
    // Without a player side the ages are dropped too, so nothing from one battle counts as already
    // noticed in the next.
    if (side == nullptr) {
        view_ = v;
        seen_.clear();
        return view_;
    }
    v.battle = true;
    v.half = game::BattleView::Half();
    v.ended = side->BattleEnded();
    v.won = side->Won();
    if (const game::ManagerEnemies* enemies = game::ManagerEnemies::Current()) {
        v.wave = enemies->CurLevelWave();
        v.waveCount = enemies->WaveCount();
    }
    if (const game::ShipBehaviorBase* ship = side->GetShip()) {
        const engine::SceneObject& o = ship->gameObject();
        if (o.activeInHierarchy()) {
            const engine::Vec3 p = o.transform().position();
            v.ship = {p.x, p.y};
            v.shipLive = true;
            if (const auto* stats = o.GetComponentInChildren<game::ShipStatsBase>()) {
                v.shipHealth = stats->Health();
                v.shipLive = !stats->IsDeath();
            }
            if (const auto* move = o.GetComponentInChildren<game::ShipMovementBase>()) v.touching = move->IsTouching();
            for (const engine::Collider2D* c : o.GetComponentsInChildren<engine::Collider2D>()) {
                if (!c->isActiveAndEnabled() || c->gameObject().layer() != game::BattleLayers::kPlayer) continue;
                const Shape s = ShapeOf(*c);
                // The first active collider on the player layer decides the size; a box counts as
                // a circle of its shorter half side.
                v.shipRadius = s.box ? std::min(s.half.x, s.half.y) : s.radius;
                break;
            }
        }
    }

    // A frame with almost no time in it counts as 1/60 s, which keeps the division below finite.
    const float dt = deltaTime > 1e-4f ? deltaTime : 1.0f / 60.0f;
    const float realDt = realDeltaTime > 1e-4f ? realDeltaTime : 1.0f / 60.0f;
    world.ForEachObject([&](engine::SceneObject& o) {
        const int layer = o.layer();
        if (layer != game::BattleLayers::kEnemyBullet && layer != game::BattleLayers::kEnemy &&
            layer != game::BattleLayers::kItem)
            return true;
        const engine::Collider2D* collider = o.GetComponent<engine::Collider2D>();
        if (collider == nullptr || !collider->isActiveAndEnabled()) return true;
        const Shape shape = ShapeOf(*collider);
        Seen& seen = seen_[&o];
        const bool fresh = seen.frame != frame_ - 1;
        engine::Vec2 velocity = fresh ? engine::Vec2{} : (shape.centre - seen.position) / dt;
        seen.age = fresh ? 0 : seen.age + 1;
        seen.seconds = fresh ? 0.0f : seen.seconds + realDt;
        seen.position = shape.centre;
        seen.frame = frame_;
        if (layer == game::BattleLayers::kItem) {
            // Pickups leave here, so they never appear among the threats.
            v.pickups.push_back(shape.centre);
            return true;
        }
        // A bullet's own velocity replaces the one measured from positions; other threats keep the
        // measured one.
        if (const auto* bullet = o.GetComponent<game::BulletBase>()) velocity = bullet->Velocity();
        v.threats.push_back({&o, shape, velocity, seen.age, seen.seconds});
        if (layer == game::BattleLayers::kEnemy) {
            if (const auto* hit = o.GetComponent<game::EnemyCollider2D>()) {
                if (const game::EnemyBase* owner = hit->enemyBase()) {
                    Body b;
                    // The key is the owner, not the object with the collider: an owner with two
                    // such colliders gives two bodies with the same key and health but different
                    // positions.
                    b.key = &owner->gameObject();
                    b.position = shape.centre;
                    b.hp = owner->curHP;
                    b.totalHp = owner->totalHP;
                    b.live = owner->IsLive;
                    const auto kind = owner->GetEnemyData().enemyType;
                    b.boss = kind == game::EnumDefine::EnemyType::Boss || kind == game::EnumDefine::EnemyType::MiniBoss;
                    b.miniBoss = kind == game::EnumDefine::EnemyType::MiniBoss;
                    v.bodies.push_back(b);
                }
            }
        }
        return true;
    });
    // Forget what went away.
    for (auto it = seen_.begin(); it != seen_.end();) {
        // Entries not touched in this call are erased, so an object that was away starts again at
        // age 0 when it returns.
        if (it->second.frame != frame_) it = seen_.erase(it);
        else ++it;
    }
    view_ = std::move(v);
    return view_;
}

}  // namespace pilot
