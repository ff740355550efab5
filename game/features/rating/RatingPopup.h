#pragma once
// The popup of the second rating flow (RatingController): a row of stars and a confirm button.
// The first star tapped is the vote (later taps do nothing until the popup is shown again); the
// confirm button is greyed until then. Five stars show the reward (100 gems) and, on confirm,
// open the game's store page, grant the gems and end the flow for good. Confirm always closes.
//
// Template fields: those of Frame, _btnConfirm (button), _btnStars (the star buttons in order),
// _rewardSet (the object that shows the five-star reward).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/widgets/ButtonAnimation.h"
#include "game/framework/pages/Frame.h"

#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class RatingPopup : public Frame {
public:
    static constexpr std::string_view location = "RatePopup";
    static constexpr int kRewardGems = 100;

    // Each star runs OnStarClick with its index; confirm runs OnConfirmClick.
    void SetAllStarEvent();
    // Every star pressable again.
    void SetGrayAllStar();
    // grayScale is kept for the authored look and not used.
    void SetConfirmBtn(bool interactable, float grayScale, engine::Color color);
    void OnStarClick(int id);
    void OnConfirmClick();

    bool IsRated() const { return _isRated; }
    bool IsRatedMax() const { return _isRatedMax; }
    ButtonAnimation* Star(std::size_t index) const { return index < _btnStars.size() ? _btnStars[index].Get() : nullptr; }
    std::size_t StarCount() const { return _btnStars.size(); }
    ButtonAnimation* ConfirmButton() const { return _btnConfirm.Get(); }
    engine::SceneObject* RewardSet() const { return _rewardSet.Get(); }

    ZX_COMPONENT_FIELDS(Frame, _btnConfirm, _btnStars, _rewardSet)

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Ref<ButtonAnimation> _btnConfirm;
    std::vector<engine::Ref<ButtonAnimation>> _btnStars;
    engine::Ref<engine::SceneObject> _rewardSet;
    bool _isRated = false;
    bool _isRatedMax = false;
    bool wired_ = false;
};

}  // namespace game
