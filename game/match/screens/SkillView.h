#pragma once
// The battle overlay's skill row: the super-power button (SkillViewPower: level 10 for 5 s,
// every 90 s), the squad's active-skill button (SkillView: the skill of the squad's slot, every
// its level's cool-down), each with a cool-down circle, and the super-mode border that slides in
// while the ship is at level 10. Both buttons first count 10 s after loading; the cool-down
// talent (a Skill talent's Value) shortens every cool-down by its share. A press while the
// circle runs does nothing.
//
//     IngameSkillRow::Current()->LoadActiveSkill(squad's skill slot);
//
// The circle and countdown steps run on game time, so they stop while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/task/Task.h"
#include "game/data/levels/BorderPowerData.h"
#include "game/data/core/EnumDefine.h"
#include "game/data/core/StructDefine.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace game {

class ButtonBase;
class CountDownCircle;
class CountDownTime;
struct EquipmentDataSave;
class SkillDataBase;
class SkillDataSave;

class SkillView : public engine::Component {
public:
    static constexpr float kFirstCountDown = 10.0f;

    ZX_COMPONENT_FIELDS(engine::Component, button_, icon_, countDownCircle_, countDownTime_, timeCountDown)

    // The cool-down after the cool-down talent of the match: (1 - its Value) x t.
    static float ConvertPassiveSkill(float timeCountDown);

    virtual void Initialize(const SkillDataBase* baseData, const SkillDataSave* softData);
    virtual void ButtonSelect();
    void StartCoundDownCircleTime(float time);
    bool CoolingDown() const;
    EnumDefine::IDItem Skill() const { return skill_; }
    float TimeCountDown() const { return timeCountDown; }

    float timeCountDown = 0.0f;

protected:
    // Shows the circle and counts the cool-down from full.
    void RestartCountDown();
    void ShowCircle(bool on);
    engine::Image* icon() const { return icon_.Get(); }

private:
    engine::Task DelayedCountDown(float time);
    engine::Ref<ButtonBase> button_;
    engine::Ref<engine::Image> icon_;
    engine::Ref<CountDownCircle> countDownCircle_;
    engine::Ref<CountDownTime> countDownTime_;
    EnumDefine::IDItem skill_ = EnumDefine::IDItem::None;
    bool isIniliazed = false;
    bool counting_ = false;
};

class SkillViewPower : public SkillView {
public:
    static constexpr float kCountDown = 90.0f;

    ZX_COMPONENT_FIELDS(SkillView, sprIcon)
    void Initialize(const SkillDataBase* baseData, const SkillDataSave* softData) override;
    void ButtonSelect() override;

    std::string sprIcon;
};

// The frame around the screen while the ship is at the super level, in the live ship's looks:
// its sides and top band take the ship's sprites, the glow over the screen the ship's colour and
// the bottom band carries the ship's own piece (from the BorderPowerData asset; the piece is
// made the first time only, for the first ship that goes super in the battle).
class BorderSupper : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, border_, top_, bot_, borderPlus_, timeShow, borderPowerData, timeSuper)
    void ChangeLevel(const StructDefine::ChangeLevelAttack& obj);
    void StopProcess();
    bool StatusSuper() const { return statusSuper; }
    const std::optional<PowerShip>& PowerShipShown() const { return powerShip; }
    engine::SceneObject* BotContent() const;

    void Awake() override;
    void Start() override { statusSuper = false; }
    void OnDisable() override { StopProcess(); }

    float timeShow = 1.0f;
    // The asset of the looks per ship.
    std::string borderPowerData = "Data/BorderPowerData";
    EnumDefine::IDItem idShip = EnumDefine::IDItem::None;  // not read
    float timeSuper = 5.0f;                                // not read

private:
    void ApplyLooks();

    engine::Ref<engine::RectTransform> border_, top_, bot_, borderPlus_;
    bool statusSuper = false;
    BorderPowerData looks_;
    std::optional<PowerShip> powerShip;
    engine::Ref<engine::SceneObject> botContent;
};

// The row on the battle overlay that holds the two buttons and the border.
class IngameSkillRow : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, skillViewDefaul_, skillViewActive_, borderSupper_)
    static IngameSkillRow* Current();

    // The super-power button, hidden in the first battle.
    void LoadSuperSkill();
    // The squad's skill slot: the button shows while it is equipped.
    void LoadActiveSkill(const EquipmentDataSave& dataSave);
    SkillView* ActiveView() const;
    SkillViewPower* PowerView() const;
    BorderSupper* Border() const { return borderSupper_.Get(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeLevel(const StructDefine::ChangeLevelAttack& value);
    engine::Ref<SkillViewPower> skillViewDefaul_;
    engine::Ref<SkillView> skillViewActive_;
    engine::Ref<BorderSupper> borderSupper_;
    bool listening_ = false;
};

}  // namespace game
