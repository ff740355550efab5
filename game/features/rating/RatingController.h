#pragma once
// The second rating flow, which counts calls and offers RatingPopup on the home stack. Nothing in
// the game starts it: a caller counts a finished level with CheckShowByCount, and the fifth
// count offers the popup. Once the player has given five stars and confirmed (SetRatedMax), the
// preference "RatedMax" is 1 and the flow never offers the popup again, in this run or later.
//
//     RatingController::Instance()->CheckShowByCount();
//
// The controller is created on the first Instance() on an object of its own, kept across scene
// loads, and reads "RatedMax" when it wakes.
#include "game/framework/helpers/SingletonFreeAlive.h"

#include <string_view>

namespace game {

class RatingController : public SingletonFreeAlive<RatingController> {
public:
    static constexpr std::string_view _ratedKey = "RatedMax";
    // The count past which CheckShowByCount offers the popup.
    static constexpr int kCountToShow = 4;

    // Unless rated at five stars: one more count; past kCountToShow, ShowRatingPopup.
    void CheckShowByCount();
    // Unless rated at five stars: count and boss flag reset, RatingPopup shown on the home stack.
    void ShowRatingPopup();
    // Five stars given: remembered now and in the preference store (committed at once).
    void SetRatedMax();

    bool IsRatedMax() const { return _isRatedMax; }
    int LvlCount = 0;
    bool IsBoss = false;

protected:
    void OnAwake() override;

private:
    bool _isRatedMax = false;
};

}  // namespace game
