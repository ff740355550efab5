#include "game/enemies/bullets/BulletBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/UpdateBatch.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/data/core/IBattleSide.h"
#include "game/data/core/ITakeDamage.h"
#include "game/enemies/bullets/BulletAngles.h"
#include "game/framework/pools/PoolExtensions.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <typeinfo>

namespace game {

// Runs the frame of the plain bullets flown by their bodies, in the order they were enabled;
// the next ones are loaded a few places ahead (the line of the component that a frame reads,
// then its transform's first line: a bullet in flight keeps its turn, so its frame reads the
// pose and the parent there and never the rotation's sine and cosine on the next line).
class BulletBase::Flight final : public engine::UpdateBatch {
public:
    void Run(engine::Component* const* members, std::size_t count) override {
        constexpr std::size_t kAhead = 8;
        for (std::size_t i = 0; i < count; ++i) {
            if (i + 2 * kAhead < count) {
                if (const engine::Component* ahead = members[i + 2 * kAhead])
                    __builtin_prefetch(&static_cast<const BulletBase*>(ahead)->direction);
            }
            if (i + kAhead < count) {
                if (const auto* ahead = static_cast<const BulletBase*>(members[i + kAhead])) ahead->own_->PrefetchTranslate();
            }
            if (auto* bullet = static_cast<BulletBase*>(members[i])) bullet->Fly();
        }
    }
};

void BulletBase::Awake() {
    own_ = &transform();
    rg2D = GetComponent<engine::Rigidbody2D>();
    templateSpeed_ = speed;
    templateDame_ = dame;
}

void BulletBase::OnEnable() {
    speed = templateSpeed_;
    dame = templateDame_;
    velocity_ = {};
    flownByBody_ = rg2D.Get() != nullptr;
    // Only a plain bullet: a kind of its own may turn or steer in its own Update.
    if (flownByBody_ && typeid(*this) == typeid(BulletBase)) {
        engine::UpdateBatches& batches = engine::UpdateBatches::Of(world());
        batches.Join(*this, batches.Kernel<Flight>());
    }
}

void BulletBase::SetDirect(engine::Vec2 value) { direction = value.Normalized(); }

void BulletBase::SetDirect(float angle) { direction = BulletAngles::Direction(angle); }

void BulletBase::Init() {
    maxSize = IBattleSide::ViewHalf();
    Init(direction, speed, dame);
}

void BulletBase::Init(engine::Vec2 value, float speedValue, float dameValue) {
    maxSize = IBattleSide::ViewHalf();
    direction = value;
    FaceAlong(value);
    dame = dameValue;
    speed = speedValue;
    Active();
}

void BulletBase::Active() { SetVelocity(direction.Normalized() * speed); }

void BulletBase::SetVelocity(engine::Vec2 velocity) {
    velocity_ = velocity;
    if (engine::Rigidbody2D* body = rg2D.Get()) body->SetVelocity(velocity);
}

engine::Vec2 BulletBase::Velocity() const {
    if (const engine::Rigidbody2D* body = rg2D.Get()) return body->velocity();
    return velocity_;
}

void BulletBase::FaceAlong(engine::Vec2 along) {
    if (along.SqrLength() <= 0.0f) return;
    if (!faced_ || !(along == facedAlong_)) {
        facedAlong_ = along;
        facedRotation_ = BulletAngles::FacingRotation(along);
        faced_ = true;
    }
    engine::Transform& own = Own();
    // A root already turned so (a bullet in flight, every frame) is left alone, as SetRotation
    // would leave it, without the call.
    if (own.parent() == nullptr &&
        std::bit_cast<std::uint32_t>(own.localRotation()) == std::bit_cast<std::uint32_t>(facedRotation_))
        return;
    own.SetRotation(facedRotation_);
}

void BulletBase::RecycleBullet() {
    if (!psRecycle.empty()) PoolExtensions::Spawn(psRecycle, transform().position());
    tweenTimeLife.Kill();
    PoolExtensions::Recycle(gameObject());
}

bool BulletBase::IsOutOfScene(engine::Vec3 p, engine::Vec2 half) {
    return std::abs(p.x) >= half.x + 1.0f || p.y <= -1.0f - half.y || p.y > half.y + 2.0f;
}

bool BulletBase::CheckOutScene() {
    if (!IsOutOfScene(Own().position(), maxSize)) return false;
    tweenTimeLife.Kill();
    PoolExtensions::Recycle(gameObject());
    return true;
}

engine::Vec2 BulletBase::DirectTargetPlayer() const {
    const engine::Vec3 to = (IBattleSide::ShipPosition() - transform().position()).Normalized();
    return {to.x, to.y};
}

void BulletBase::Update() {
    // Without a body the bullet flies by its own velocity.
    if (!flownByBody_ && !rg2D) transform().Translate(engine::Vec3{velocity_.x, velocity_.y, 0.0f} * time().deltaTime());
    Fly();
}

void BulletBase::Fly() {
    FaceAlong(direction);
    CheckOutScene();
}

void BulletBase::HitPlayer(engine::SceneObject& other) {
    if (!gameObject().activeInHierarchy() || !other.CompareTag("Player")) return;
    if (auto* receiver = other.GetComponent<ITakeDamage>()) receiver->TakeDamage(dame, EnumDefine::TypeGetDamage::Normal);
    RecycleBullet();
}

void BulletBase::OnTriggerEnter2D(engine::SceneObject& other) { HitPlayer(other); }

}  // namespace game
