/*
 * Ties a formation enemy's picture, small HP bar and pickup drop to the base body's life. OnCreate
 * caches the picture child and its rest position; InitializeScaleHp puts the picture back there
 * and fills the bar, so a body set up again starts clean. Hits and death add their own steps
 * around the base class's work.
 */
#include "game/enemies/bodies/EnemyNormal.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/data/core/IBattleSide.h"
#include "game/enemies/fire/EnemyAttackBase.h"
#include "game/enemies/movement/EnemyMoveBase.h"
#include "game/enemies/waves/ManagerEnemies.h"

namespace game {

void EnemyNormal::OnCreate() {
    // Without a "Render" child viewObj_ stays empty, and the methods below skip the picture or use
    // the body's own position.
    if (engine::Transform* render = transform().Find("Render")) {
        viewObj_ = *render;
        OriPosition = render->localPosition();
    }
    maxScene = IBattleSide::ViewHalf();
    eAttack_ = GetComponent<EnemyAttackBase>();
    EnemyBase::OnCreate();
}

EnemyAttackBase* EnemyNormal::eAttack() const { return eAttack_.Get(); }

engine::Transform* EnemyNormal::ViewObj() const { return viewObj_.Get(); }

void EnemyNormal::InitializeScaleHp(float scaleHp) {
    timeOutScene = 0.0f;
    if (engine::Transform* view = ViewObj()) view->SetLocalPosition(OriPosition);
    if (HpBarInGame* bar = hpBarInGame_.Get()) bar->SetSize(1.0f);
    EnemyBase::InitializeScaleHp(scaleHp);
}

void EnemyNormal::TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) {
    if (EnemyMoveBase* mover = eMove()) mover->PushBack();
    EnemyBase::TakeDamage(damage, typeGetDamage);
    // Read after the base call so the bar shows the HP that call left: 30 of 120 gives 0.25. The
    // totalHP test prevents a division by zero.
    if (HpBarInGame* bar = hpBarInGame_.Get(); bar != nullptr && totalHP > 0.0f) bar->SetSize(curHP / totalHP);
}

void EnemyNormal::SpawnDieEffect() {
    const engine::Transform* view = ViewObj();
    SpawnDieEffectAt(view ? view->position() : transform().position());
}

void EnemyNormal::EnemyDie(bool effect) {
    if (!IsLive) return;
    // The drop is decided before the death is counted.
    const engine::Vec3 position = transform().position();
    OnDropItem();
    FinishDeath(effect, position);
}

void EnemyNormal::OnDropItem() {
    if (ManagerEnemies* manager = ManagerEnemies::Current()) manager->OnDropItem(transform().position(), false);
}

}  // namespace game
