#pragma once
// What the boss tests share: a programme that writes down when each phase hands back, and a
// bullet that stays where it is fired, with the effects the bosses play.
#include "game/enemies/EnemiesFixture.h"

#include "engine/fx/components/EffectLibrary.h"
#include "engine/time/Time.h"
#include "game/enemies/bosses/BossBase.h"

#include <vector>

namespace zxtest {

// A boss programme (Base, the plain one or a boss's own) recording the game time of every
// hand-back and, written by the phases that want it, the index of each phase started.
template <class Base = game::BossAttackBase>
class RecordingProgrammeOf : public Base {
public:
    std::vector<double> handBacks;
    std::vector<int> started;
    void NextProcess() override {
        handBacks.push_back(this->time().time());
        Base::NextProcess();
    }
};

class BossesFixtureBase : public EnemiesFixture {
protected:
    static constexpr const char* kStill = "Test/StillBullet";

    void SetUp() override {
        EnemiesFixture::SetUp();
        engine::EffectLibrary::Install(world, assets);
        templates[kStill] = {{"name", "Still"}, {"components", {{{"type", "BulletBase"}, {"speed", 0}}}}};
    }
};

}  // namespace zxtest
