#pragma once
// HowToPlay: the tutorial hint on a control: it lifts the control above the main canvas (its
// own canvas with a sorting bonus) and pulses its scale. Pages attach and detach it through
// GameHelper:
//
//     GameHelper::AddHowToPlay(&button.gameObject(), 5)
//         ->SetScale<StructDefine::HowToPlay>(true, false, 1.0f, 1.2f, 5);
//     GameHelper::RemoveHowToPlay(&button.gameObject());
//
// SetScale stores the pulse (scale x scaleRatio over durration seconds, yo-yo, forever when
// isLoop, else `loops` times, then back to the resting scale; game time) and plays it. With
// isDispatch the control also takes touches above overlays and replays the pulse whenever the
// event record named by the type argument is sent on the event bus. A pulse asked for while
// one plays is ignored. Remove undoes all of it, canvas included.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/widgets/HowToType.h"

#include <functional>

namespace game {

class HowToPlay : public engine::Component {
public:
    bool isDispatch = false;
    HowToType howtoType = HowToType::None;
    int loops = 5;
    bool isLoop = false;
    float durration = 1.0f;
    float scaleRatio = 1.2f;
    engine::Vec3 scaleDefault{1.0f, 1.0f, 1.0f};

    HowToPlay* Initialize(int bonusSorting);

    // DispatchRecord: the event record that replays the pulse (used when isDispatch).
    template <class DispatchRecord>
    void SetScale(bool dispatch, bool loop, float seconds, float ratio, int count) {
        Store(dispatch, loop, seconds, ratio, count);
        if (isDispatch) {
            ListenToRecord();
            if (EventDispatcher* bus = EventDispatcher::Instance()) {
                bus->AddListener<DispatchRecord>(this, &HowToPlay::RunTutorial);
                unlisten_ = [this] {
                    if (EventDispatcher::Initialized()) EventDispatcher::Instance()->RemoveListener<DispatchRecord>(this, &HowToPlay::RunTutorial);
                };
            }
        }
        DoScale();
    }
    // The pulse without an event to replay it.
    void SetScale(bool loop, float seconds, float ratio, int count);

    void DoScale();
    void Remove();
    bool IsPlaying() const { return tweenHTP_.IsPlaying(); }

private:
    void Store(bool dispatch, bool loop, float seconds, float ratio, int count);
    void ListenToRecord();
    void RunTutorial();

    engine::Tween tweenHTP_;
    std::function<void()> unlisten_;
};

}  // namespace game
