/*
 * Decides when the rating prompt is offered. OnAwake takes the stored flag into _isRatedMax, which
 * then gates both counting and showing; LvlCount is not stored here. SetRatedMax closes the gate.
 */
#include "game/features/rating/RatingController.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/features/rating/RatingPopup.h"
#include "game/framework/helpers/GameServices.h"
#include "game/home/routing/UIHomeManager.h"

namespace game {

void RatingController::OnAwake() {
    const engine::PreferenceStore* prefs = GameServices::Prefs();
    _isRatedMax = prefs != nullptr && prefs->GetInt(_ratedKey, 0) == 1;
}

void RatingController::CheckShowByCount() {
    if (_isRatedMax) return;
    LvlCount += 1;
    // Counts 1 to 4 pass quietly; the fifth makes 5 > 4, and ShowRatingPopup then sets the count
    // back to 0.
    if (LvlCount > kCountToShow) ShowRatingPopup();
}

void RatingController::ShowRatingPopup() {
    if (_isRatedMax) return;
    LvlCount = 0;
    IsBoss = false;
    if (UIHomeManager* home = UIHomeManager::Current()) home->Show<RatingPopup>();
}

void RatingController::SetRatedMax() {
    _isRatedMax = true;
    engine::PreferenceStore* prefs = GameServices::Prefs();
    if (prefs == nullptr) {
        Varnoc::Logs::LogError("[RatingController] no preference store: RatedMax is kept for this run only", true);
        return;
    }
    prefs->SetInt(_ratedKey, 1);
    prefs->Save();
}

}  // namespace game
