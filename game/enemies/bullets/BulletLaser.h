#pragma once
// A beam mounted on a boss or fired from a fire point. While it is on, every frame it casts a
// box along its direction up to the edge of the view, draws its line to the first thing met (to
// the point of its own line at the hit) or to the edge, and hurts a touched ship at once and
// then every fireRate seconds of game time while the beam stays on it. It never moves and never
// checks the view bounds.
//
//     laser.Init({0, 0}, 0, 12);     // a zero direction aims along the laser's own up axis
//     laser.TurnOnlaser(true);
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "game/enemies/bullets/BulletBase.h"

#include <cstdint>
#include <unordered_map>

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class ITakeDamage;

class BulletLaser : public BulletBase {
public:
    // Template fields: BulletBase's and {"startWidth": 0.2, "layerDetect": 4294967295,
    // "fireRate": 0.25, "lineRenderer": "Beam", "efHit": "Hit", "efStart": "Start"} (without a
    // line renderer named, the first one on the object or its children draws the beam).
    ZX_COMPONENT_FIELDS(BulletBase, startWidth, layerDetect, fireRate, lineRenderer, efHit, efStart)

    using BulletBase::Init;
    void Init(engine::Vec2 direction, float speed, float dame) override;
    void Update() override;
    virtual void CreateLaser();
    void TurnOnlaser(bool v);

    // Where a beam from origin along direction leaves a view of that half size (through the
    // bottom or a side).
    static engine::Vec2 EdgeEnd(engine::Vec2 origin, engine::Vec2 direction, engine::Vec2 maxSize);
    // The beam's current end point.
    engine::Vec3 EndPoint() const { return end_; }
    int TouchedCount() const { return static_cast<int>(obInside.size()); }

    void Awake() override;

    float startWidth = 0.2f;
    std::uint32_t layerDetect = 0xFFFFFFFFu;
    float fireRate = 0.25f;
    bool TurnOn = false;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::ParticleSystem> efHit;
    engine::Ref<engine::ParticleSystem> efStart;

private:
    engine::Task TimeDamagePerSeconds(engine::Ref<engine::SceneObject> receiver, float rate);
    void StopDamage();
    void SetEnd(engine::Vec3 end);

    std::unordered_map<engine::ObjectId, engine::TaskHandle> obInside;
    engine::Vec3 end_{};
};

}  // namespace game
