#pragma once
// The energy counter's regeneration: one Energy point every 150 s up to 100, also while the
// game is closed. The profile's targetTimeRegenEnergy is when the next point is due.
//
// Initialize grants what came in while the view was away: one point for the due target and
// one per further full 150 s, never past the cap; the part of an interval already elapsed
// carries over into the next one. While shown, a "mm: ss" countdown runs to the next point and
// grants it when it ends; at the cap the countdown text hides.
//
//     auto& regen = counter.AddComponent<RegenEnergy>();
//     regen.Initialize();      // when the bar is built
//     regen.Show();            // when it shows
//
// Template fields: txtTime (child path of the countdown text; "" for the panel's own object).
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/time/Clock.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/timers/CountdownTimeReality.h"
#include "game/framework/events/ListenerIdentity.h"
#include "game/framework/pages/Panel.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace game {

class RegenEnergy : public Panel {
public:
    static constexpr std::string_view location = "RegenEnergy";
    static constexpr int kDefaultMax = 100;

    void Initialize() override;
    void UpdateView() override;
    void OnRemove() override;

    // The countdown's end: one more point.
    void AddEnegry();
    // The countdown text for the time left ("02: 30" for 150 s).
    void OnTiktok(engine::Ticks ticksLeft);
    void ListenerChanger(const StructDefine::ItemChange& change);

    static std::string FormatTimeLeft(engine::Ticks ticksLeft);
    // The points due after an absence and the next target (see the class comment); the gain
    // never takes the amount past `maxEnergy` and is never negative.
    struct OfflineGain {
        int gain = 0;
        engine::Ticks nextTarget = 0;
    };
    static OfflineGain ComputeOfflineGain(int amount, int maxEnergy, engine::Ticks target, engine::Ticks now);

    // What the countdown text shows, and whether it is visible.
    const std::string& TimeText() const { return timeText_; }
    bool TimeVisible() const { return timeVisible; }
    bool CountdownRunning() const { return countdownTime.IsRunning(); }

    void OnDestroy() override { OnRemove(); }

    template <class V>
    void ZxVisitComponentFields(V& visit) {
        Panel::ZxVisitComponentFields(visit);
        visit("txtTime", txtTimePath_);
    }

    int maxEnegry = kDefaultMax;
    // The countdown's text widget (may be none: the text is then only kept).
    engine::Ref<engine::Text> txtTime;

protected:
    void Awake() override;
    void OnShow(PanelCallback onComplete) override;

private:
    int EnergyAmount() const;

    CountdownTimeReality countdownTime;
    void ShowTime(bool visible);

    std::string timeText_;
    bool timeVisible = false;
    std::optional<std::string> txtTimePath_;
    std::optional<ListenerToken> listener_;
};

}  // namespace game
