#pragma once
// One value of a skill level: bullets or lasers (NumberBullet), damage or damage share (Damage),
// bullet speed (Speed), the wait between volleys (Firerate), or a talent's value (Value).
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct PropertySkill {
    PropertySkill() = default;
    PropertySkill(EnumDefine::SkillPropertyType type, float value) : type(type), value(value) {}

    EnumDefine::SkillPropertyType Type() const { return type; }
    float Value() const { return value; }

    EnumDefine::SkillPropertyType type = EnumDefine::SkillPropertyType::NumberBullet;
    float value = 0.0f;
};
ZX_RECORD_FIELDS(PropertySkill, type, value)

}  // namespace game
