/*
 * Shows the ship's attack level as lit pips, an icon sprite and a glow. ChangeLevel redraws all
 * three from the level and rank it is given, using the icon's original sprite that Awake stored;
 * SetShow switches the ship part independently of them.
 */
#include "game/match/screens/IngameShipInfo.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "game/framework/helpers/Extention.h"

namespace game {

void ActiveBase::Active(bool active) {
    engine::SceneObject* target = obActive.Get();
    if (target != nullptr && target->activeSelf() != active) target->SetActive(active);
}

bool ActiveBase::IsActive() const {
    const engine::SceneObject* target = obActive.Get();
    return target != nullptr && target->activeSelf();
}

void IngameShipInfo::Awake() {
    // The template's sprite is kept here because ChangeLevel overwrites it and needs it again for
    // levels below the top.
    if (engine::Image* icon = imgICon_.Get()) spriteOwn_ = icon->spriteName();
    PlayGlow(false);
}

void IngameShipInfo::PlayGlow(bool on) {
    engine::Image* glow = parSys_.Get();
    if (glow == nullptr) return;
    // The pulse tweens loop for ever, so they are killed before the glow is switched off or
    // started afresh; otherwise a second pulse would run on top of the first.
    engine::DOKill(glow->gameObject());
    glow->gameObject().SetActive(on);
    if (!on) return;
    // Scale and alpha are reset so that each pulse starts from the same state: 0.9 growing to 1.25
    // and alpha 1 falling to 0.45, half a second each way.
    glow->transform().SetLocalScale({0.9f, 0.9f, 1.0f});
    glow->SetColor(glow->color().WithAlpha(1.0f));
    engine::DOScale(glow->transform(), 1.25f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
    engine::DOFade(*glow, 0.45f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
}

void IngameShipInfo::ChangeLevel(const StructDefine::ChangeLevelAttack& value) {
    if (engine::Image* icon = imgICon_.Get()) {
        engine::DOKill(icon->gameObject());
        PlayGlow(false);
        // Tested before the rank's top level, so level 10 shows the super sprite whatever the
        // rank's maximum is.
        if (value.level == kSuperLevel) {
            icon->transform().SetLocalScale({kSuperIconScale, kSuperIconScale, 1.0f});
            icon->SetSprite(spriteSuper_);
            PlayGlow(true);
        } else {
            icon->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            const bool top = value.level == Extention::GetMaxRank(static_cast<int>(value.iDRank));
            icon->SetSprite(top ? spriteMax_ : spriteOwn_);
        }
    } else {
        PlayGlow(value.level == kSuperLevel);
    }
    for (std::size_t i = 0; i < levelsActive_.size(); ++i) {
        // Pip indexes start at zero, so level 2 lights three pips, 0 to 2, and a negative level
        // lights none.
        if (ActiveBase* pip = levelsActive_[i].Get()) pip->Active(value.level >= static_cast<int>(i));
    }
}

void IngameShipInfo::SetShow(bool show) {
    if (engine::SceneObject* content = contentShip_.Get()) content->SetActive(show);
}

int IngameShipInfo::LitPips() const {
    int lit = 0;
    for (const engine::Ref<ActiveBase>& pip : levelsActive_) lit += pip && pip->IsActive() ? 1 : 0;
    return lit;
}

}  // namespace game
