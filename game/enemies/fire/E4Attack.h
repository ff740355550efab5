#pragma once
// A fire pattern with a volley of its own: after a 1 s wait (with the point's flash when the
// point itself carries one), n columns start diffTimeBulletCol apart from -90 - diffTimeBulletCol
// * (n / 2) degrees, n degrees apart, and each fires n bullets diffTimeBulletCol apart. Its
// bullets keep their template's damage and speed.
#include "game/enemies/fire/EnemyAttackBase.h"

namespace game {

class E4Attack : public EnemyAttackBase {
public:
    // Template fields: EnemyAttackBase's and {"numberBulletCol": 3, "diffTimeBulletCol": 0.2}.
    ZX_COMPONENT_FIELDS(EnemyAttackBase, numberBulletCol, diffTimeBulletCol)

    // The angle of column i of a volley.
    float ColumnAngle(int i) const;

    int numberBulletCol = 3;
    float diffTimeBulletCol = 0.2f;

protected:
    engine::Task FireBulletPoint(engine::Ref<engine::Transform> parSys) override;

private:
    engine::Task FireBulletCol(engine::Ref<engine::Transform> parSys, float angleBullet);
};

}  // namespace game
