#pragma once
// Pieces of the campaign map that its layout is made with.
//
// CreateLockImg: CreateLock gives every level button among the object's direct children that has
// no lock object a copy of LockItem (a template) as its lock, at the button's centre.
// LevelSeclecMark: a marker of the selection ring's boss and normal looks (SetSelectBossLevel
// does nothing in this build).
// SelectLevelBg: the map's background drifts upward for ever: every frame the texture offset of
// `bg` (its own image when not given) rises by bgSpeed x frame time x 3 (0.09 texture heights a
// second at the default speed).
//
// Template fields: CreateLockImg: LockItem (template path), currentLevelItemUi (a LevelItem).
// LevelSeclecMark: IsOnlyBoss, Boss, Narmal (objects). SelectLevelBg: bgSpeed, bg, mainTex.
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/home/campaign/LevelItem.h"
#include "game/match/scenery/ScrollingTextures.h"

#include <string>

namespace game {

class CreateLockImg : public engine::Component {
public:
    // Locks made for the buttons that had none; returns how many.
    int CreateLock();

    LevelItem* CurrentLevel() const { return currentLevelItemUi_.Get(); }
    void SetCurrentLevel(LevelItem* item) { currentLevelItemUi_ = item; }
    const std::string& LockItem() const { return LockItem_; }

    ZX_COMPONENT_FIELDS(engine::Component, LockItem_, currentLevelItemUi_)

private:
    std::string LockItem_;
    engine::Ref<LevelItem> currentLevelItemUi_;
};

class LevelSeclecMark : public engine::Component {
public:
    void SetSelectBossLevel() {}

    ZX_COMPONENT_FIELDS(engine::Component, IsOnlyBoss_, Boss_, Narmal_)

private:
    bool IsOnlyBoss_ = false;
    engine::Ref<engine::SceneObject> Boss_;
    engine::Ref<engine::SceneObject> Narmal_;
};

// The same drift as the home page's dust veil, under the map's own name.
class SelectLevelBg : public AutoMoveBackGround {};

}  // namespace game
