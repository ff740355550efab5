#pragma once
// The active skills the player fires from the skill button. Each skill is a component of its own
// class, spawned under the ship at its first use and reused after; every use runs Initialize with
// the skill's level row and then StartSkill. Values come from the row: its duration and the
// first property of each kind (NumberBullet, Damage, Speed, Firerate; 0 when missing). A use
// ends by itself, or through PauseSkill when the ship dies or the component is disabled; what it
// spawned unparented (pows, rockets, ring bullets, the globe) flies on, its drones, guns and
// balls are recalled.
//
//     ship.ActiveSkill(IDItem::Skill_Active_08);      // finds or spawns the component, then:
//     skill.PauseSkill();                              // ends the previous use
//     skill.Initialize(row).StartSkill();
//
// Waits between volleys run in game time; the ends of the drone and laser skills, the life of a
// pow and the shield run in real time.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/ships/SkillLevelData.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class BulletBallAround;
class CountDownTime;
class DroneBehaviorBase;
class GunLaser;
class ShieldBase;

class ActiveSkillComponentBase : public engine::Component {
public:
    // The skill a component class plays, by its registered type name (nothing for other types).
    static std::optional<EnumDefine::IDItem> IdOfType(std::string_view typeName);
    // The number of volleys of a skill: floor(duration / rate), none for a rate of 0 or less.
    static int CountOf(float duration, float rate);

    virtual EnumDefine::IDItem idActiveSkill() const = 0;
    virtual ActiveSkillComponentBase& Initialize(const SkillLevelData& row);
    virtual void StartSkill() = 0;
    // The base stops every waiting task of the component.
    virtual void PauseSkill();
    void OnDisable() override;

    const SkillLevelData& skillLevelData() const { return skillLevelData_; }

protected:
    float Value(EnumDefine::SkillPropertyType type) const { return skillLevelData_.GetValueBySkillType(type); }
    engine::Vec3 SkillPosition() const;

    SkillLevelData skillLevelData_;

private:
    void OnPlayerDeath() { PauseSkill(); }
    bool listening_ = false;
};

// A skill class says its skill once, as the argument of its base.
template <EnumDefine::IDItem Id>
class ActiveSkillOf : public ActiveSkillComponentBase {
public:
    static constexpr EnumDefine::IDItem kId = Id;
    EnumDefine::IDItem idActiveSkill() const final { return Id; }
};

// The ship is wrapped in a shield and immune for the duration.
class ActiveSkillShield : public ActiveSkillOf<EnumDefine::IDItem::Skill_Active_01> {
public:
    ZX_COMPONENT_FIELDS(engine::Component, shieldPrefab)
    void StartSkill() override;
    // The shield and the immunity run out by themselves.
    void PauseSkill() override {}
    ShieldBase* Shield() const;

    std::string shieldPrefab;

private:
    engine::Ref<ShieldBase> sheildCreate;
};

// floor(duration / Firerate) spiralling pows, one every Firerate seconds, each living 10 s.
class ActiveSkillPow : public ActiveSkillOf<EnumDefine::IDItem::Skill_Active_02> {
public:
    ZX_COMPONENT_FIELDS(engine::Component, powPrefab)
    ActiveSkillComponentBase& Initialize(const SkillLevelData& row) override;
    void StartSkill() override;

    std::string powPrefab;
    int numberPow = 0;
    float damage = 0.0f;
    float firerate = 0.0f;
    float timelife = 0.0f;

private:
    engine::Task SpawnPows();
};

// One or two extra drones for the duration, copies of the squad's own.
class ActiveSkillDrone : public ActiveSkillOf<EnumDefine::IDItem::Skill_Active_03> {
public:
    struct Slot {
        EnumDefine::IDItem id;
        EnumDefine::IDDirect side;
    };
    // The drones a use brings for the squad's drones (item and side of each).
    static std::vector<Slot> SlotsFor(const std::vector<Slot>& squadDrones);

    void StartSkill() override;
    void PauseSkill() override;
    std::vector<DroneBehaviorBase*> Drones() const;

    float timeActive = 0.0f;
    float damePercent = 0.0f;

private:
    void CreateDron(EnumDefine::IDItem id, EnumDefine::IDDirect side);
    engine::Task End(float seconds);
    std::vector<engine::Ref<DroneBehaviorBase>> lstCurDronies;
    engine::TaskHandle tween;
};

// NumberBullet rockets from below the screen, one every 0.2 s.
class ActiveSkillRocket : public ActiveSkillOf<EnumDefine::IDItem::Skill_Active_04> {
public:
    ZX_COMPONENT_FIELDS(engine::Component, rocketPre, timeDelay)
    ActiveSkillComponentBase& Initialize(const SkillLevelData& row) override;
    void StartSkill() override;

    std::string rocketPre;
    float timeDelay = 0.2f;
    int numberBullet = 0;

private:
    engine::Task Launch();
};

// Fans of NumberBullet homing rockets, 30 degrees apart around straight up.
class ActiveSkillRocketChase : public ActiveSkillOf<EnumDefine::IDItem::Skill_Active_05> {
public:
    ZX_COMPONENT_FIELDS(engine::Component, rocketPre)
    // The fan's angles in degrees, first to last.
    static std::vector<float> FanAngles(int numberBullet);

    ActiveSkillComponentBase& Initialize(const SkillLevelData& row) override;
    void StartSkill() override;
    void PauseSkill() override;

    std::string rocketPre;
    int numberBullet = 0;
    float damage = 0.0f;
    float speed = 0.0f;
    float fireRate = 0.0f;
    float timeDuration = 0.0f;

private:
    engine::Task Volleys();
    engine::TaskHandle volleys_;
};

// Rings of eight bullets, 45 degrees apart from straight up.
class ActiveSkillMultiDirection : public ActiveSkillOf<EnumDefine::IDItem::Skill_Active_06> {
public:
    ZX_COMPONENT_FIELDS(engine::Component, bigBullet)
    static constexpr int kRing = 8;
    static float RingAngle(int index) { return 90.0f + 45.0f * static_cast<float>(index); }

    ActiveSkillComponentBase& Initialize(const SkillLevelData& row) override;
    void StartSkill() override;

    std::string bigBullet;
    float damage = 0.0f;
    float speed = 0.0f;
    float firerate = 0.0f;
    float timeDuration = 0.0f;

private:
    engine::Task Rings();
};

// Two balls orbit the ship while the skill charges, then twelve burst outwards.
class ActiveSkillBallAround : public ActiveSkillOf<EnumDefine::IDItem::Skill_Active_07> {
public:
    ZX_COMPONENT_FIELDS(engine::Component, bulletPrefab, countDownTime_, percenload_, text_, timeNextProcess)
    // The charge label after `current` of `total` seconds are left.
    static std::string ChargeText(float current, float total);

    ActiveSkillComponentBase& Initialize(const SkillLevelData& row) override;
    void StartSkill() override;
    void PauseSkill() override;
    std::vector<BulletBallAround*> Balls() const;

    std::string bulletPrefab;
    float timeNextProcess = 3.0f;
    float damage = 0.0f;

private:
    void StartProcess2();
    void UpdateText(float fractionLeft);
    engine::Task Burst();
    BulletBallAround* SpawnBall(engine::Vec3 offset);
    void RecycleBalls();
    engine::Ref<CountDownTime> countDownTime_;
    engine::Ref<engine::Transform> percenload_;
    engine::Ref<engine::Text> text_;
    std::vector<engine::Ref<BulletBallAround>> lstbullet;
};

// NumberBullet laser guns rise from below the screen and sweep for the duration.
class ActiveSkillLaserBeam : public ActiveSkillOf<EnumDefine::IDItem::Skill_Active_08> {
public:
    ZX_COMPONENT_FIELDS(engine::Component, gunLaser)
    // Where gun i of n stands across the view.
    static float GunX(int index, int count) { return static_cast<float>(count - 1) * 0.5f - static_cast<float>(index); }

    ActiveSkillComponentBase& Initialize(const SkillLevelData& row) override;
    void StartSkill() override;
    void PauseSkill() override;
    std::vector<GunLaser*> Guns() const;

    std::string gunLaser;
    int numberLaser = 0;
    float damage = 0.0f;
    float timelife = 0.0f;
    engine::Vec2 maxCamera{};

private:
    void RecycleGuns();
    engine::Task End(float seconds);
    std::vector<engine::Ref<GunLaser>> lstGunLaser;
    engine::TaskHandle tween;
};

// One rising laser globe per use.
class ActiveSkillLaserGloble : public ActiveSkillOf<EnumDefine::IDItem::Skill_Talent_01> {
public:
    ZX_COMPONENT_FIELDS(engine::Component, bullet)
    void StartSkill() override;
    void PauseSkill() override {}

    std::string bullet;
};

// Reports its skill and does nothing.
class ActiveSkillShoot : public ActiveSkillOf<EnumDefine::IDItem::Skill_Talent_05> {
public:
    void StartSkill() override {}
    void PauseSkill() override {}
};

}  // namespace game
