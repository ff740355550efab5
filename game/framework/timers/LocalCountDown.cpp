/*
 * Keeps a countdown going between sessions by saving the seconds left with the time of saving, and
 * taking the time away off again on load. LoadData calls Restore to work out TimeCount and then
 * starts Tick if the count is not done. Tick adds _deltaTime once per real second, so that has to
 * be negative for the count to end. The done flag lives only in the preference store; without a
 * store the count reads as done.
 */
#include "game/framework/timers/LocalCountDown.h"

#include "engine/core/SceneObject.h"
#include "engine/log/CompositeFormat.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "game/framework/records/ValueUtils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace game {
namespace {

constexpr engine::Ticks kSecond = engine::kTicksPerSecond;

// Whole seconds, rounded up, so a running count is never saved as 0.
int SecondsRoundedUp(engine::Ticks t) {
    if (t <= 0) return 0;
    // Integer ceiling: 1.5 s gives 2, while exactly 2 s stays 2.
    const engine::Ticks s = (t + kSecond - 1) / kSecond;
    return static_cast<int>(std::min<engine::Ticks>(s, INT_MAX));
}

}  // namespace

// The keys come from the object's name alone, so objects with equal names share one saved state
// and a renamed object loses its own.
LocalCountDown::CountdownPrefKeys LocalCountDown::CountdownPrefKeys::For(const std::string& objectName) {
    return {objectName + "l", objectName + "c", objectName + "d"};
}

engine::Ticks LocalCountDown::Now() const { return time().Now(); }

void LocalCountDown::Awake() { keys_ = CountdownPrefKeys::For(gameObject().name()); }

void LocalCountDown::OnEnable() {
    if (IsAutoLoad) LoadData();
}

void LocalCountDown::OnDisable() {
    Save();
    StopTick();
}

void LocalCountDown::OnDestroy() {
    Save();
    RemoveAllAction();
}

void LocalCountDown::OnApplicationPause(bool paused) {
    if (!paused) return;  // resuming restarts nothing by itself
    Save();
    StopTick();
}

bool LocalCountDown::Done() const {
    if (store_ == nullptr) return true;
    // The default of 1 makes a count that was never started read as done.
    return store_->GetInt(keys_.done, 1) == 1;
}

void LocalCountDown::SetDone(bool done) {
    if (store_ != nullptr) {
        store_->SetInt(keys_.done, done ? 1 : 0);
    } else if (!warnedNoStore_) {
        // Reported once per object, as SetDone runs at each start and end.
        warnedNoStore_ = true;
        engine::Log::Error("[LocalCountDown] '{}' has no preference store: its state is not kept", keys_.done);
    }
    if (OnStateChanged) OnStateChanged();
}

void LocalCountDown::LoadData() {
    if (keys_.empty()) keys_ = CountdownPrefKeys::For(gameObject().name());
    if (!Done() || IsContinue) Restore();
    // Read again, because Restore may have changed the flag.
    if (!Done()) StartCountDown(false);
}

void LocalCountDown::Restore() {
    const engine::Ticks now = Now();
    engine::Ticks saved = now;
    int leftSeconds = 0;
    if (store_ != nullptr) {
        const std::string text = store_->GetString(keys_.lastTime);
        if (!text.empty()) {
            if (auto parsed = ValueUtils::ToDateTime(text)) {
                saved = *parsed;
            } else {
                engine::Log::Error("[LocalCountDown] preference '{}': unreadable save time \"{}\", counted as no time away",
                                   keys_.lastTime, text);
            }
        }
        leftSeconds = store_->GetInt(keys_.countTime, 0);
    }
    if (_isDebug) engine::Log::Info("Time save: {}", ValueUtils::FromDateTime(saved));

    // With no readable save time, or a clock set back since the save, the time away is 0.
    const engine::Ticks away = now > saved ? now - saved : 0;
    // A saved 0 stands for no count and gives the full MaxTime, which is why Save rounds a part
    // second up.
    const engine::Ticks left = static_cast<engine::Ticks>(leftSeconds != 0 ? leftSeconds : MaxTime) * kSecond;
    const engine::Ticks cycle = static_cast<engine::Ticks>(MaxTime) * kSecond;
    NumberTimeCount = 0;
    if (away <= left) {
        SetDone(false);
        // Capped in case the saved count exceeds MaxTime: 90 s saved, 10 s away and a MaxTime of
        // 60 gives 60, not 80.
        TimeCount = std::min(left - away, cycle);
    } else if (IsContinue && MaxTime > 0) {
        // Finds the cycle now under way. With MaxTime 60, 20 s left and 150 s away, 130 / 60
        // floors to 2, so cycles is 3 and TimeCount is 20 + 180 - 150 = 50 s. The MaxTime check
        // above prevents a division by zero.
        const float n = std::floor(static_cast<float>(away - left) / static_cast<float>(cycle));
        const auto cycles = static_cast<engine::Ticks>(n) + 1;
        NumberTimeCount = static_cast<int>(cycles);
        TimeCount = left + cycles * cycle - away;
    } else {
        SetDone(true);
        StopTick();
        if (OnComplete) OnComplete();
    }
}

void LocalCountDown::StartCountDown(bool fromStart) {
    SetDone(false);
    if (fromStart) TimeCount = static_cast<engine::Ticks>(MaxTime) * kSecond;
    // A running Tick picks up the new TimeCount by itself; a second task would make the count run
    // twice as fast.
    if (!count_.IsRunning()) count_ = StartTask(Tick());
}

engine::Task LocalCountDown::Tick() {
    for (;;) {
        // The step comes before the first wait: with _deltaTime at minus one second, a count of 10
        // s shows 9 on its first OnTick.
        TimeCount += _deltaTime;
        if (OnTick) OnTick();
        if (TimeCount <= 0) {
            SetDone(true);
            // Cleared before OnComplete, so a StartCountDown made inside it finds no running task
            // and starts a new one.
            count_ = {};
            if (OnComplete) OnComplete();
            co_return;
        }
        co_await engine::WaitRealtime(1.0);
    }
}

void LocalCountDown::StopTick() {
    count_.Stop();
    count_ = {};
}

void LocalCountDown::StopImmediately() {
    // Ends the count without OnComplete; only OnStateChanged is raised, by SetDone.
    SetDone(true);
    StopTick();
}

void LocalCountDown::Save() {
    if (store_ == nullptr || keys_.empty()) return;
    // The two values belong together: Restore gets the time away from the first and subtracts it
    // from the second.
    store_->SetString(keys_.lastTime, ValueUtils::FromDateTime(Now()));
    store_->SetInt(keys_.countTime, SecondsRoundedUp(TimeCount));
}

void LocalCountDown::RemoveAllAction() {
    OnStateChanged = nullptr;
    OnComplete = nullptr;
    OnTick = nullptr;
    OnLoadDataComplete = nullptr;
}

std::string LocalCountDown::GetTime() const {
    const engine::Ticks total = std::max<engine::Ticks>(TimeCount, 0) / kSecond;
    // The hours appear only from one hour up: 125 s gives "2:05" and 3725 s gives "1:02:05".
    if (total < 3600) return engine::Compose("{0}:{1:00}", total / 60, total % 60);
    return engine::Compose("{0}:{1:00}:{2:00}", total / 3600, total / 60 % 60, total % 60);
}

std::string LocalCountDown::GetTimeFull() const {
    const engine::Ticks total = std::max<engine::Ticks>(TimeCount, 0) / kSecond;
    return engine::Compose("{0:00}:{1:00}:{2:00}", total / 3600, total / 60 % 60, total % 60);
}

}  // namespace game
