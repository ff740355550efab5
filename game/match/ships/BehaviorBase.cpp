/*
 * Turns a squad member's saved level and rank into running attack components. Initialized fills
 * the state that Attack reads (tables, owned level, damage stat, rank, talents), so it has to run
 * before the first attack. Attack combines a table row with the talents and hands each component
 * its damage; a change of level or rank pauses the components and goes through Attack again.
 * Attack and skill components are spawned under this entity, kept in two lists for reuse and given
 * back to their pools by the next Initialized.
 */
#include "game/match/ships/BehaviorBase.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonRecord.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/ships/ShipDataBase.h"
#include "game/data/ships/ShipDataSave.h"
#include "game/data/ships/SkillDataBase.h"
#include "game/data/ships/SkillDataSave.h"
#include "game/framework/helpers/GameServices.h"
#include "game/framework/console/Logs.h"
#include "game/framework/pools/PoolExtensions.h"
#include "game/match/ManagerGame.h"
#include "game/match/skills/ActiveSkills.h"
#include "game/match/squad/ManagerPlayer.h"
#include "game/match/weapons/ShipAttackerBase.h"
#include "game/services/audio/SFX.h"

#include <nlohmann/json.hpp>

namespace game {

using SkillPropertyType = EnumDefine::SkillPropertyType;

// At scale 1.0 and owned level 10 a ship gets 1.0 + 0.25 = 1.25, and damageStat plays no part. A
// drone with a stat of 20 gets 20 x (1.0 + 0.5) = 30. Another kind gets 0.
float BehaviorBase::DamageOf(EnumDefine::ShipType kind, float scaleDamage, int ownedLevel, float damageStat) {
    switch (kind) {
        case EnumDefine::ShipType::Ship: return scaleDamage + 0.025f * static_cast<float>(ownedLevel);
        case EnumDefine::ShipType::Drone: return damageStat * (scaleDamage + 0.05f * static_cast<float>(ownedLevel));
        default: return 0.0f;
    }
}

// Works on a copy, so the loaded table stays as it was and talents do not pile up from one attack
// build to the next. Damage talents add up, the others compound: two Firerate values of -0.1 take
// a wait of 1.0 to 0.9 and then to 0.81.
TypeAttackData BehaviorBase::ConverTypeAttack(const TypeAttackData& entry, const std::vector<PropertySkill>& talents) {
    TypeAttackData copy = entry;
    for (const PropertySkill& property : talents) {
        switch (property.Type()) {
            case SkillPropertyType::Damage: copy.scaleDamage += property.Value(); break;
            case SkillPropertyType::Speed: copy.speedBullet *= 1.0f + property.Value(); break;
            case SkillPropertyType::Firerate: copy.rateAttack *= 1.0f + property.Value(); break;
            default: break;  // NumberBullet and Value change nothing here
        }
    }
    return copy;
}

// Tries the tables once per object, so a pooled member keeps them for its later lives. The flag is
// set before loading, which means a failed try is not repeated either.
void BehaviorBase::LoadTables() {
    if (tablesLoaded_) return;
    tablesLoaded_ = true;
    engine::AssetDatabase* assets = GameServices::Assets();
    if (assets == nullptr) return;
    // A path set in the template wins; an empty one selects the table by the item's id.
    const std::string attackPath =
        rankAttackDataPath.empty() ? RanksAttackData::AssetPath(idShip) : rankAttackDataPath;
    if (const nlohmann::json* json = assets->LoadJson(attackPath)) engine::FillFromJson(rankAttackData, *json, attackPath);
    else Logs::LogError("[BehaviorBase] No attack table " + attackPath);
    if (const nlohmann::json* json = assets->LoadJson(bulletsDataPath))
        engine::FillFromJson(bulletsData, *json, bulletsDataPath);
    else Logs::LogError("[BehaviorBase] No bullet catalogue " + bulletsDataPath);
}

void BehaviorBase::Initialized(EnumDefine::IDDirect) {
    LoadTables();
    // Resets what an earlier life left. These values also stand in for missing data: without a
    // save record the member goes on at level 0 and rank D, and without a catalogue row the damage
    // stat stays 0, which makes a drone's damage 0.
    ownedLevel_ = 0;
    damageStat_ = 0.0f;
    rank = EnumDefine::IDRank::D;
    ManagerData* data = ManagerData::Instance();
    if (data != nullptr && data->dataSave != nullptr) {
        if (const auto* saved = data->dataSave->GetItemData<ShipDataSave>(idShip)) {
            ownedLevel_ = std::max(0, saved->Level());
            rank = saved->Rank();
        } else {
            Logs::LogError("[BehaviorBase] No owned record of " + std::string(EnumNames::Text(idShip)));
        }
        if (const auto* entry = data->dataBase.GetItemData<ShipDataBase>(idShip)) {
            if (const ShipLevelData* row = entry->GetLevelData(ownedLevel_)) damageStat_ = row->Statses().GetValue(EnumDefine::IDStats::Damage);
        } else {
            Logs::LogError("[BehaviorBase] No catalogue entry of " + std::string(EnumNames::Text(idShip)));
        }
    }

    // The talents are gathered anew for each life, so those added through AddLstPassiveProperty
    // are dropped here. Drones run this code too and therefore receive the same Ship talents.
    lstPassiProperty.clear();
    if (ManagerGame* match = ManagerGame::Instance()) {
        for (const auto& [skill, skillLevel] : match->dicPassiveSkill) {
            if (skill == nullptr || skill->typeActive != EnumDefine::TypeActive::Ship) continue;
            // The level is used as an index into the skill's rows: with 5 rows, 0 to 4 pass and a
            // talent at another level is left out.
            if (skillLevel < 0 || skillLevel >= static_cast<int>(skill->LevelsData().size())) continue;
            for (const PropertySkill& p : skill->GetLevelData(skillLevel).GetPropertySkills()) lstPassiProperty.push_back(p);
        }
    }

    SetSkin(rank);
    // A drone starts fading its body out when it dies, so a reused object has to be set back to
    // opaque white.
    if (engine::SpriteRenderer* sprite = body()) sprite->SetColor(engine::Color::White());

    // Attack components are not carried into the new life: each is paused and recycled, and the
    // next Attack spawns what its row needs.
    for (auto& entry : listAttackComponent) {
        if (ShipAttackerBase* attack = entry.Get()) {
            attack->PauseAttack();
            PoolExtensions::Recycle(attack->gameObject());
        }
    }
    listAttackComponent.clear();
    // Skill components of an earlier life go back to their pools with their uses ended.
    for (auto& entry : listActiveSkillComponent)
        if (ActiveSkillComponentBase* skill = entry.Get()) PoolExtensions::Recycle(skill->gameObject());
    listActiveSkillComponent.clear();
}

// Sets up a component for each entry of the row for the current rank and the given level.
// Components are matched by typeAttack, so entries need different types to get one each.
// Components whose type is not in the row are left untouched, which is why ChangeLevel and
// ChangeRank pause all of them first.
void BehaviorBase::Attack(int attackLevel) {
    const LevelAttackData& row = rankAttackData.GetAttackRank(rank).GetLevelAttack(attackLevel);
    for (const TypeAttackData& entry : row.attacks) {
        const TypeAttackData copy = ConverTypeAttack(entry, lstPassiProperty);
        const float damage = DamageOf(Kind(), copy.scaleDamage, ownedLevel_, damageStat_);
        // With several entries in the row, the value of the last one remains.
        lastDamage_ = damage;
        ShipAttackerBase* found = nullptr;
        for (auto& ref : listAttackComponent) {
            ShipAttackerBase* attack = ref.Get();
            if (attack != nullptr && attack->typeAttack() == copy.typeAttack) {
                found = attack;
                break;
            }
        }
        if (found != nullptr && found->isActiveAndEnabled()) {
            found->Initialize(copy, &bulletsData, this, damage).StartAttack();
            continue;
        }
        ManagerPlayer* squad = ManagerPlayer::Current();
        const std::string* path = squad != nullptr ? squad->GetAttackComponent(copy.typeAttack) : nullptr;
        if (path == nullptr) continue;  // logged by the squad manager
        auto* attack = PoolExtensions::Spawn<ShipAttackerBase>(*path, &transform(), transform().position());
        if (attack == nullptr) continue;
        // Centres the component on this entity, whatever offset the spawn gave it.
        attack->transform().SetLocalPosition({});
        listAttackComponent.emplace_back(attack);
        attack->Initialize(copy, &bulletsData, this, damage).StartAttack();
    }
}

void BehaviorBase::PauseAttack() {
    for (auto& ref : listAttackComponent)
        if (ShipAttackerBase* attack = ref.Get()) attack->PauseAttack();
}

// Attack gets the stored level and not the argument, so an override of SetLevel that alters the
// value takes effect here.
void BehaviorBase::ChangeLevel(int value) {
    SetLevel(value);
    PauseAttack();
    Attack(level);
}

// The attack and skill components stay in their lists after death; the next Initialized recycles
// them.
void BehaviorBase::OnDeath() {
    status = StatusShip::Death;
    PauseAttack();
    PoolExtensions::Recycle(gameObject());
}

std::string BehaviorBase::SkinName(EnumDefine::IDRank value) {
    return "Skin_Lv" + std::to_string(static_cast<int>(value));
}

// The match is by exact name: if no child is called that, every skin ends up hidden.
void BehaviorBase::SetSkin(EnumDefine::IDRank value) {
    engine::Transform* holder = skins_.Get();
    if (holder == nullptr) return;
    const std::string wanted = SkinName(value);
    for (std::size_t i = 0; i < holder->childCount(); ++i) {
        engine::SceneObject& skin = holder->GetChild(i).gameObject();
        skin.SetActive(skin.name() == wanted);
    }
}

// Reads the scene and not the rank, so the result is also empty when all skins are hidden.
std::string BehaviorBase::CurrentSkin() const {
    const engine::Transform* holder = skins_.Get();
    if (holder == nullptr) return {};
    for (std::size_t i = 0; i < holder->childCount(); ++i)
        if (holder->GetChild(i).gameObject().activeSelf()) return holder->GetChild(i).gameObject().name();
    return {};
}

// Steps by the enum's number, so it relies on the ranks being numbered without gaps and on S being
// the highest.
void BehaviorBase::ChangeRank() {
    const int next = static_cast<int>(rank) + 1;
    ChangeRank(next > static_cast<int>(MaxRank()) ? EnumDefine::IDRank::D : static_cast<EnumDefine::IDRank>(next));
}

// The rank is stored before the rebuild because Attack picks its table row by the member.
void BehaviorBase::ChangeRank(EnumDefine::IDRank value) {
    rank = value;
    SetSkin(rank);
    PauseAttack();
    Attack(level);
}

// The effect and the sound are independent: an empty name leaves out only that one.
void BehaviorBase::PlayPsSoundFire() {
    if (!psFire.empty()) PoolExtensions::Spawn(psFire, &transform(), transform().position());
    if (!audioClip.empty()) {
        if (SFX* sfx = SFX::Instance()) sfx->PlaySoundEffect(audioClip, 0.6f);
    }
}

// All lookups come before PauseSkill, so a call that fails on missing data leaves a use already
// running undisturbed.
void BehaviorBase::ActiveSkill(EnumDefine::IDItem skill) {
    const std::string name(EnumNames::Text(skill));
    ActiveSkillComponentBase* found = nullptr;
    for (auto& ref : listActiveSkillComponent) {
        ActiveSkillComponentBase* component = ref.Get();
        if (component != nullptr && component->idActiveSkill() == skill && component->gameObject().activeInHierarchy()) {
            found = component;
            break;
        }
    }
    ManagerData* data = ManagerData::Instance();
    const auto* owned = data != nullptr && data->dataSave != nullptr ? data->dataSave->GetItemData<SkillDataSave>(skill) : nullptr;
    const auto* entry = data != nullptr ? data->dataBase.GetItemData<SkillDataBase>(skill) : nullptr;
    if (owned == nullptr || entry == nullptr) {
        Logs::LogError("[BehaviorBase] No owned record or catalogue entry of the skill " + name);
        return;
    }
    // A negative saved level reads row 0.
    const SkillLevelData& row = entry->GetLevelData(std::max(0, owned->Level()));
    if (found == nullptr) {
        ManagerPlayer* squad = ManagerPlayer::Current();
        const std::string* path = squad != nullptr ? squad->GetActiveSkillComponent(skill) : nullptr;
        if (path == nullptr) {
            Logs::Log("[BehaviorBase] The skill " + name + " has no component in this battle");
            return;
        }
        found = PoolExtensions::Spawn<ActiveSkillComponentBase>(*path, &transform(), transform().position());
        if (found == nullptr) {
            Logs::LogError("[BehaviorBase] The template " + *path + " holds no skill component");
            return;
        }
        found->transform().SetLocalPosition({});
        listActiveSkillComponent.emplace_back(found);
    }
    found->PauseSkill();  // a new use first ends the one before
    found->Initialize(row).StartSkill();
}

StructDefine::ShipPossition BehaviorBase::GetShipPossition() const {
    const engine::Vec3 p = transform().position();
    return {EnumDefine::View::Show, {p.x, p.y, p.z}};
}

engine::Tween BehaviorBase::SetColor(engine::Color colour, float time) {
    engine::SpriteRenderer* sprite = body();
    if (sprite == nullptr) return {};
    return engine::DOColor(*sprite, colour, time);
}

}  // namespace game
