#pragma once
// The boss HP bar of the battle overlay. The fill shows the boss's HP fraction at once; a slow
// fill behind it follows over 5 s. It is the World's boss bar (IBossHpBar) while it lives, so a
// boss finds it without knowing the overlay:
//
//     if (IBossHpBar* bar = IBossHpBar::Find()) bar->Init(1.0f);   // red, shown, full
//
// Template fields: hpBar (the bar's root object, shown and hidden), imgCurHP, imgCurHPSlow
// (filled images; child paths).
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/enemies/bosses/IBossHpBar.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class HpBarManager : public engine::Component, public IBossHpBar {
public:
    static constexpr float kSlowSeconds = 5.0f;

    // IBossHpBar
    void Init(float perHP) override;
    void UpDateInfo(float curHP) override;
    void SetActive(bool isActive) override;

    // Green below 0.6, else kept (not called in battle).
    void ChangeColorBar(float curHP);
    // A short flash of the bar (not called in battle): the fill takes curColor at half alpha for
    // 0.2 s of game time, then curColor at its own alpha.
    engine::Task FadeBar();
    // The bar as a static: nothing in the game registers one, so it is always none.
    static HpBarManager* Intance() { return nullptr; }
    bool Shown() const;
    float Fill() const;
    float SlowFill() const;
    engine::Color curColor() const { return curColor_; }

    ZX_COMPONENT_FIELDS(engine::Component, hpBar_, imgCurHP_, imgCurHPSlow_)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::SceneObject> hpBar_;
    engine::Ref<engine::Image> imgCurHP_, imgCurHPSlow_;
    engine::Color curColor_ = engine::Color::Red();
    engine::Tween tween_;
    engine::TaskHandle fade_;  // never started in battle
};

}  // namespace game
