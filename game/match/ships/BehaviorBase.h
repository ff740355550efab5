#pragma once
// A squad member in battle: the ship (ShipBehaviorBase) or a drone (DroneBehaviorBase). It reads
// its owned record and catalogue entry, collects the match's ship talents, turns the attack
// table of its rank and level into attack components with their damage, and starts and pauses
// them. Nothing here is saved.
//
//     ship.Initialized(IDDirect::Center, true, false);   // fresh from the pool
//     ship.OnStartAttack();                             // fires and steers
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/ships/PropertySkill.h"
#include "game/data/attacks/RanksAttackData.h"
#include "game/data/ships/ShipBulletsData.h"
#include "game/data/core/StructDefine.h"
#include "game/data/attacks/TypeAttackData.h"

#include <string>
#include <vector>

namespace game {

class ActiveSkillComponentBase;
class ShipAttackerBase;
class ShipDataSave;
struct ShipLevelData;

class BehaviorBase : public engine::Component {
public:
    enum class StatusShip { Hello = 0, Live = 1, Death = 2, Finish = 3 };

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        engine::Component::ZxVisitComponentFields(visit);
        visit("idShip", idShip);
        visit("skeAnimation", body_);
        visit("bulletsData", bulletsDataPath);
        visit("rankAttackData", rankAttackDataPath);
        visit("psFire", psFire);
        visit("audioClip", audioClip);
        visit("skins", skins_);
    }
    // The name of a rank's skin: "Skin_Lv{0}" with the rank number.
    static std::string SkinName(EnumDefine::IDRank rank);

    // The damage per hit of an attack entry: a ship's scale + 0.025 per owned level, a drone's
    // Damage stat x (scale + 0.05 per owned level).
    static float DamageOf(EnumDefine::ShipType kind, float scaleDamage, int ownedLevel, float damageStat);
    // The attack entry adjusted by the talents: Damage adds to the scale, Speed and Firerate
    // multiply the bullet speed and the wait between volleys by (1 + value).
    static TypeAttackData ConverTypeAttack(const TypeAttackData& entry, const std::vector<PropertySkill>& talents);

    virtual void StartEntility() {}
    virtual void RemoveEntility() {}
    virtual void Initialized(EnumDefine::IDDirect direct);
    virtual bool CheckDronOrShip(EnumDefine::TypeActive) const { return false; }
    virtual void ChangeLevel(int level);
    virtual void SetLevel(int value) { level = value; }
    // The next rank (S wraps to D), or that rank: the skin changes and the attack is rebuilt.
    virtual void ChangeRank();
    virtual void ChangeRank(EnumDefine::IDRank value);
    // Shows the rank's skin (the child of that name under the skins holder) and hides the others.
    void SetSkin(EnumDefine::IDRank value);
    // The skin shown now ("" without a skins holder).
    std::string CurrentSkin() const;
    virtual void OnDeath();

    void Attack() { Attack(level); }
    void PauseAttack();
    void PlayPsSoundFire();
    // Fires an active skill: its component under this entity (spawned at the first use) ends its
    // previous use, takes the level row of the owned skill and starts. A skill without owned
    // record, catalogue entry or component template only logs.
    void ActiveSkill(EnumDefine::IDItem skill);
    const std::vector<engine::Ref<ActiveSkillComponentBase>>& ActiveSkillComponents() const { return listActiveSkillComponent; }
    StructDefine::ShipPossition GetShipPossition() const;
    EnumDefine::IDRank MaxRank() const { return EnumDefine::IDRank::S; }
    int MaxLevelInRank() const { return static_cast<int>(rank) + 5; }
    void SetStatusShip(StatusShip value) { status = value; }
    void AddLstPassiveProperty(const PropertySkill& property) { lstPassiProperty.push_back(property); }
    // Tweens the body's colour; an empty tween without a body.
    engine::Tween SetColor(engine::Color colour, float time);

    EnumDefine::IDDirect Archon() const { return archon; }
    EnumDefine::IDItem IDShip() const { return idShip; }
    int Level() const { return level; }
    StatusShip Status() const { return status; }
    EnumDefine::IDRank Rank() const { return rank; }
    const std::vector<engine::Ref<ShipAttackerBase>>& AttackComponents() const { return listAttackComponent; }
    const std::vector<PropertySkill>& PassiveProperties() const { return lstPassiProperty; }
    // The damage per hit the last attack build gave its components.
    float LastDamage() const { return lastDamage_; }

    int level = 0;
    EnumDefine::IDRank rank = EnumDefine::IDRank::D;
    EnumDefine::IDDirect archon = EnumDefine::IDDirect::Left;
    EnumDefine::IDItem idShip = EnumDefine::IDItem::Ship_01;
    StatusShip status = StatusShip::Live;
    std::string bulletsDataPath = std::string(ShipBulletsData::kAssetPath);
    std::string rankAttackDataPath;
    std::string psFire;
    std::string audioClip;

protected:
    virtual EnumDefine::ShipType Kind() const = 0;
    virtual void Attack(int attackLevel);
    engine::SpriteRenderer* body() const { return body_.Get(); }
    void LoadTables();

    std::vector<engine::Ref<ShipAttackerBase>> listAttackComponent;
    std::vector<engine::Ref<ActiveSkillComponentBase>> listActiveSkillComponent;
    std::vector<PropertySkill> lstPassiProperty;
    RanksAttackData rankAttackData;
    ShipBulletsData bulletsData;
    int ownedLevel_ = 0;
    float damageStat_ = 0.0f;
    float lastDamage_ = 0.0f;
    bool tablesLoaded_ = false;
    engine::Ref<engine::SpriteRenderer> body_;
    engine::Ref<engine::Transform> skins_;
};

}  // namespace game
