#pragma once
// The ship's level indicator on the battle overlay: one pip per attack level, an icon that
// shows the maximum-level sprite at the rank's top level and the super sprite (smaller, with a
// pulsing glow) at level 10, and the ship part that shows while the live ship holds a revive.
//
//     shipInfo->ChangeLevel({ship, 6, IDRank::B});   // pips 0..6 lit, spriteMax (B tops at 6)
//     shipInfo->SetShow(ship->CanRevive());
//
// Template fields: levelsActive (the pips, ActiveBase), imgICon (image), spriteMax, spriteSuper
// (sprite names), contentShip (object), parSys (the super glow, an image that pulses).
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/data/core/StructDefine.h"

#include <string>
#include <vector>

namespace game {

// Switches one object on or off, touching it only when its state differs.
class ActiveBase : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, obActive)
    void Active(bool active);
    bool IsActive() const;

    engine::Ref<engine::SceneObject> obActive;
};

class IngameShipInfo : public engine::Component {
public:
    static constexpr int kSuperLevel = 10;
    static constexpr float kSuperIconScale = 0.8f;

    ZX_COMPONENT_FIELDS(engine::Component, levelsActive_, imgICon_, spriteMax_, spriteSuper_, contentShip_, parSys_)

    void ChangeLevel(const StructDefine::ChangeLevelAttack& value);
    void SetShow(bool show);
    int LitPips() const;

protected:
    void Awake() override;

private:
    void PlayGlow(bool on);

    std::vector<engine::Ref<ActiveBase>> levelsActive_;
    engine::Ref<engine::Image> imgICon_, parSys_;
    std::string spriteMax_, spriteSuper_, spriteOwn_;
    engine::Ref<engine::SceneObject> contentShip_;
};

}  // namespace game
