#pragma once
// The campaign map: one LevelItem per campaign level on a vertical scroll view. On show it
// rings the current level (PlayerInfo::levelUnlock, kept within the map's buttons), scrolls to
// it and shows the stars won; a tap on a reached level opens the pre-battle page of that
// level, a tap on a later one shows "Level {0} Locking". During the equip tutorials the map
// is frozen and the current level pulses until it is tapped.
//
// Template fields: those of Frame, Levels (the level buttons in level order), btnBattlePass,
// scrollRect, txtStarAmount, imgSelect (the ring).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/widgets/ButtonBase.h"
#include "game/framework/pages/Frame.h"
#include "game/home/campaign/LevelItem.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ButtonBase;
class LevelItem;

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

    // The button of the current level: min(levelUnlock, last button).
    LevelItem* CurrentLevelItem() const;
    std::vector<LevelItem*> Levels() const;
    bool Scrollable() const;

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Frame::ZxVisitComponentFields(visit);
        visit("Levels", Levels_);
        visit("btnBattlePass", btnBattlePass_);
        visit("scrollRect", scrollRect_);
        visit("txtStarAmount", txtStarAmount_);
        visit("imgSelect", imgSelect_);
    }

protected:
    void OnInitialize(HUD* hud) override;
    void OnRemove() override;
    void OnShow(FrameCallback onCompleted, bool instant) override;
    void OnHide(FrameCallback onCompleted, bool instant) override;

private:
    engine::Tween tweenScroll_;
    engine::Tween ringSpin_;
    std::vector<engine::Ref<LevelItem>> Levels_;
    engine::Ref<ButtonBase> btnBattlePass_;
    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Ref<engine::Text> txtStarAmount_;
    engine::Ref<engine::RectTransform> imgSelect_;
};

}  // namespace game
