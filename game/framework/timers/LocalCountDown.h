#pragma once
// LocalCountDown: a countdown that survives quitting the game. It ticks once per
// real second and keeps its state in the preference store under three keys made of
// its object's name: name+"l" (the local date-time of the last save, round-trip
// text), name+"c" (whole seconds left, rounded up) and name+"d" (1 finished,
// 0 running; a missing key counts as finished).
//
// On enable (with IsAutoLoad) it restores: the time away since the save is taken
// off the seconds left. A repeating count (IsContinue) instead lands in the right
// place of its current cycle of MaxTime seconds and records the cycles that passed
// in NumberTimeCount. It saves when its object is disabled or destroyed and when
// the application pauses. A save time that is unreadable or in the future counts
// as no time away.
//
// The preference store is handed in (the scene registry's factory passes the
// game's store); without one the count runs but keeps nothing, with an error line.
#include "engine/core/FieldList.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/time/Clock.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace engine {
class PreferenceStore;
}

namespace game {

class LocalCountDown : public engine::Component {
public:
    // The three preference keys of one count.
    struct CountdownPrefKeys {
        std::string lastTime;   // name + "l"
        std::string countTime;  // name + "c"
        std::string done;       // name + "d"
        static CountdownPrefKeys For(const std::string& objectName);
        bool empty() const { return lastTime.empty(); }
    };

    explicit LocalCountDown(engine::PreferenceStore* store = nullptr) : store_(store) {}
    void SetPreferenceStore(engine::PreferenceStore* store) { store_ = store; }

    // Restores from the store and resumes if the count is not finished.
    void LoadData();
    // Starts (or resumes) the tick; fromStart begins a full MaxTime.
    void StartCountDown(bool fromStart);
    // Marks the count finished and stops it (OnStateChanged, no OnComplete).
    void StopImmediately();
    // "m:ss" under an hour, else "h:mm:ss" (hours include whole days).
    std::string GetTime() const;
    // "hh:mm:ss" (hours include whole days).
    std::string GetTimeFull() const;
    void RemoveAllAction();

    // True when the "d" key holds 1 or is missing. Writing stores it and calls OnStateChanged.
    bool Done() const;
    void SetDone(bool done);

    bool IsTicking() const { return count_.IsRunning(); }
    const CountdownPrefKeys& keys() const { return keys_; }

    // Template fields: IsAutoLoad, IsContinue, MaxTime, _isDebug.
    ZX_COMPONENT_FIELDS(engine::Component, IsAutoLoad, IsContinue, _isDebug, MaxTime)

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    bool IsAutoLoad = true;
    bool IsContinue = false;
    int MaxTime = 0;  // seconds per cycle
    std::function<void()> OnStateChanged;
    std::function<void()> OnComplete;
    std::function<void()> OnTick;
    std::function<void(int)> OnLoadDataComplete;  // held, never called
    int NumberTimeCount = 0;
    bool _isDebug = false;
    engine::Ticks TimeCount = 0;  // time left
    engine::Ticks _deltaTime = -engine::kTicksPerSecond;

private:
    void Restore();
    void Save();
    void StopTick();
    engine::Task Tick();
    engine::Ticks Now() const;

    engine::PreferenceStore* store_ = nullptr;  // the game's store; not owned
    CountdownPrefKeys keys_;
    engine::TaskHandle count_;
    bool warnedNoStore_ = false;
};

}  // namespace game
