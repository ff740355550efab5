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
#include "game/data/core/EnumDefine.h"
#include "game/data/core/StructDefine.h"

#include <nlohmann/json_fwd.hpp>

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

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        engine::Component::ZxVisitComponentFields(visit);
        visit("button", button_);
        visit("icon", icon_);
        visit("countDownCircle", countDownCircle_);
        visit("countDownTime", countDownTime_);
        visit("timeCountDown", timeCountDown);
    }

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

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        SkillView::ZxVisitComponentFields(visit);
        visit("sprIcon", sprIcon);
    }
    void Initialize(const SkillDataBase* baseData, const SkillDataSave* softData) override;
    void ButtonSelect() override;

    std::string sprIcon;
};

// The frame around the screen while the ship is at the super level.
class BorderSupper : public engine::Component {
public:
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        engine::Component::ZxVisitComponentFields(visit);
        visit("border", border_);
        visit("top", top_);
        visit("bot", bot_);
        visit("borderPlus", borderPlus_);
        visit("timeShow", timeShow);
    }
    void ChangeLevel(const StructDefine::ChangeLevelAttack& obj);
    void StopProcess();
    bool StatusSuper() const { return statusSuper; }

    void Start() override { statusSuper = false; }
    void OnDisable() override { StopProcess(); }

    float timeShow = 1.0f;

private:
    engine::Ref<engine::RectTransform> border_, top_, bot_, borderPlus_;
    bool statusSuper = false;
};

// The row on the battle overlay that holds the two buttons and the border.
class IngameSkillRow : public engine::Component {
public:
    template <class V>
    void ZxVisitComponentFields(V& visit) {
        engine::Component::ZxVisitComponentFields(visit);
        visit("skillViewDefaul", skillViewDefaul_);
        visit("skillViewActive", skillViewActive_);
        visit("borderSupper", borderSupper_);
    }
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
