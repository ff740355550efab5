/*
 * Fires a fan from each point in turn, with the hand chosen by whether FirePoints reports the
 * point as the last, and ends the turn after them.
 */
#include "game/enemies/bosses/programmes/Boss9.h"

#include "engine/core/Transform.h"

namespace game {

using engine::Ref;
using engine::Task;
using engine::Transform;

Task B9ProcessAttack3::Fire() {
    PlayPhase(liveAnim, true);
    const bool anyPoint = !AttackPoints().empty();
    co_await FirePoints([this](Ref<Transform> point, bool last) {
        return FireBulletPointHand(point, last ? Hand::Left : Hand::Right);
    });
    if (anyPoint) EndProcess();
}

Task B9ProcessAttack3::FireBulletPointHand(Ref<Transform> parSys, Hand hand) {
    Transform* point = parSys.Get();
    if (point == nullptr) co_return;
    if (PlayFlash(*point, true)) {
        co_await engine::Wait(kFlashWait);
        if ((point = parSys.Get()) == nullptr) co_return;
    }
    const float s = diffAngleCol * static_cast<float>(colBullet - 1) * 0.5f;
    float first = 0.0f;
    if (styleBullet == StyleBullet::DEFAUL_TARGET) first = AngleTargetPlayer(*point) + s;
    else if (styleBullet == StyleBullet::DEFAUL) first = hand == Hand::Right ? s : s - 180.0f;
    const bool fan = styleBullet == StyleBullet::DEFAUL || styleBullet == StyleBullet::DEFAUL_TARGET;
    co_await FireFan(parSys, first, fan ? -diffAngleCol : 0.0f);
}

}  // namespace game
