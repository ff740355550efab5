#pragma once
// The campaign map: one LevelItem per campaign level on a vertical scroll view. On show it
// rings the current level (PlayerInfo::levelUnlock, kept within the map's buttons), scrolls to
// it and shows the stars won; a tap on a reached level opens the pre-battle page of that
// level, a tap on a later one shows "Level {0} Locking". During the equip tutorials the map
// is frozen and the current level pulses until it is tapped.
//
// The map (selectRect) leans back 20 degrees about its horizontal axis, as the view sees it: an
// orthographic view shows the tilt as its height times cos 20 degrees.
//
// Authoring: CreateDot lays the path dots (copies of goDot under contentDot) every half unit
// from each level towards the next, none within half a unit of it.
//
// Template fields: those of Frame, Levels (the level buttons in level order), btnBattlePass,
// scrollRect, txtStarAmount, imgSelect (the ring), selectRect (the tilted map), goDot (the dot
// template), contentDot (the dots' parent), bossSelect (a sprite; no code reads it).
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "engine/ui/UiForward.h"
#include "game/home/campaign/LevelItem.h"

#include <string>
#include <vector>

namespace game {

class CampaignPage : public Frame {
public:
    void OnSelectItem(LevelItem* levelItem);
    void OnSelectItem(int level);
    void SelectLevelSign(LevelItem* levelItem);
    void FocustScrollAt(engine::RectTransform* rect);
    void AppearCurrentLevel();
    void DisappearCurrentLevel();
    void ButtonBack();
    void ButtonBattlePass();
    // Authoring: every dot under contentDot replaced by the dots between neighbouring levels.
    void CreateDot();
    // Dots from origin towards target (world positions), every 0.5 units, none within 0.5 of it.
    void ActionCreateDot(engine::Vec3 origin, engine::Vec3 target);

    static constexpr float kMapTilt = 20.0f;
    static constexpr float kDotStep = 0.5f;

    // The button of the current level: min(levelUnlock, last button).
    LevelItem* CurrentLevelItem() const;
    std::vector<LevelItem*> Levels() const;
    bool Scrollable() const;

    ZX_COMPONENT_FIELDS(Frame, Levels_, btnBattlePass_, scrollRect_, txtStarAmount_, imgSelect_, selectRect_, goDot_,
                        contentDot_, bossSelect_)

    ZX_FRAME_LIFECYCLE()

private:
    engine::Tween tweenScroll_;
    engine::Tween ringSpin_;
    std::vector<engine::Ref<LevelItem>> Levels_;
    engine::Ref<ButtonBase> btnBattlePass_;
    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Ref<engine::Text> txtStarAmount_;
    engine::Ref<engine::RectTransform> imgSelect_;
    engine::Ref<engine::RectTransform> selectRect_;
    std::string goDot_;
    engine::Ref<engine::Transform> contentDot_;
    std::string bossSelect_;
};

}  // namespace game
