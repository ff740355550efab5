#pragma once
// Boss 11, the Ember Matriarch: a body of pieces (E11BodyBullet children) that break off and fall
// on the ship as its HP goes down. After each hit whose starting HP fraction is at or below
// preHealthDrop, the pieces at the head of the list whose `health` is at or above the HP
// fraction left drop, one hit possibly shedding several; preHealthDrop then becomes the next
// piece's threshold. The pieces belong to the boss's template: a boss spawned again shows them
// all in their places, with its authored preHealthDrop.
//
//     "Paths": [{"path": "Pieces/WingL", "health": 0.8}, {"path": "Pieces/WingR", "health": 0.6}]
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonRecord.h"
#include "game/enemies/bosses/BossBase.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class E11BodyBullet;

// One piece of the body as authored: the child path of its E11BodyBullet and the HP fraction at
// or below which it drops.
struct PathEnemy {
    std::string path;
    float health = 0.0f;
};
ZX_RECORD_FIELDS(PathEnemy, path, health)

class Boss11 : public BossBase {
public:
    // Template fields: BossBase's and {"Paths": [...], "preHealthDrop": 0.9}.
    ZX_COMPONENT_FIELDS(BossBase, Paths, preHealthDrop)

    struct Piece {
        engine::Ref<E11BodyBullet> path;
        float health = 0.0f;
    };

    void InitializeScaleHp(float hpscale) override;
    void TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) override;
    // preHealthDrop from the first piece, then the enemy base's set-up.
    void Initialize();
    void CheckDropPath();
    // The pieces still on the body, in drop order.
    const std::vector<Piece>& Pieces() const { return pieces_; }

    std::vector<PathEnemy> Paths;
    float preHealthDrop = 0.9f;

protected:
    void OnCreate() override;

private:
    struct Rest {
        engine::Ref<E11BodyBullet> piece;
        engine::Ref<engine::Transform> parent;
        engine::Vec3 localPosition{};
        float localRotation = 0.0f;
        engine::Vec3 localScale{1.0f, 1.0f, 1.0f};
    };
    // Every piece back in its place on the body, in the authored list.
    void RestorePieces();

    std::vector<Piece> authored_;
    std::vector<Rest> rests_;
    std::vector<Piece> pieces_;
    float authoredPreHealthDrop_ = 0.9f;
};

}  // namespace game
