#pragma once
// ResetCountdownCell: the cell of an item that has a price, a reset time and a red dot (the chest
// cards, the shop's cells). While the item waits for its reset the cell shows the time left,
// "RESET IN 00: 59: 58", once a second, and at the reset it runs the cell's own end. A cell runs
// one countdown at most: starting one stops the running one, and the cell stops it when it goes.
//
// Template fields: those of the item cells, txtPrice, txtTimeReset, notiGraphic (the red dot).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "game/data/views/ItemViewDefine.h"
#include "game/features/livekit/FeatureTexts.h"
#include "game/features/badges/BadgeFields.h"
#include "game/framework/badges/UNotiGraphic.h"
#include "game/framework/timers/CountdownTimeReality.h"

#include <functional>

namespace game {

template <class TBase, class TSave>
class ResetCountdownCell : public ItemViewDefine<TBase, TSave> {
public:
    void OnTiktok(engine::Ticks ticksLeft) {
        if (engine::Text* text = txtTimeReset_.Get()) text->SetText("RESET IN " + FeatureTexts::TimeOfDay(ticksLeft));
    }
    bool NotiShown() const { return notiGraphic_.Active(); }
    bool CountdownRunning() const { return countdownTime_.IsRunning(); }
    engine::Text* txtPrice() const { return txtPrice_.Get(); }
    engine::Text* txtTimeReset() const { return txtTimeReset_.Get(); }

    ZX_BADGE_FIELDS(ItemViewWidgets, txtPrice_, txtTimeReset_, notiGraphic_)

protected:
    void OnDestroy() override {
        countdownTime_.DisposeStream();
        ItemViewDefine<TBase, TSave>::OnDestroy();
    }
    // Counts down to `target`, a tick a second; at the end `onEnd` runs with the cell, or with
    // nullptr when the cell has gone meanwhile.
    template <class Cell>
    void StartCountdown(engine::Ticks target, std::function<void(Cell*)> onEnd) {
        engine::Ref<Cell> self(static_cast<Cell&>(*this));
        countdownTime_ = CountdownTimeReality(
            target,
            [self](engine::Ticks ticks) {
                if (Cell* cell = self.Get()) cell->OnTiktok(ticks);
            },
            engine::kTicksPerSecond, [self, onEnd = std::move(onEnd)] { onEnd(self.Get()); });
    }

    CountdownTimeReality countdownTime_;
    engine::Ref<engine::Text> txtPrice_;
    engine::Ref<engine::Text> txtTimeReset_;
    UNotiGraphic notiGraphic_;
};

}  // namespace game
