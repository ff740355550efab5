#pragma once
// Event records of the match flow, sent on the event bus by type, and the game's static
// callbacks that live outside the bus.
//
//     EventDispatcher::Instance()->Dispatch(GameEvent::OnStopGame{});
//     EventDispatcher::Instance()->Dispatch<GameEvent::OnEndWave>();   // without a record
//     GameEvent::ChangeDrone(53);
//
// The framework does not know the game's vocabulary: OnStartWave carries the game type
// (IDGameType) and the wave type (WaveType) as their integer values.
#include "game/framework/events/MulticastEvent.h"

#include <cstdint>

namespace game {

class GameEvent {
public:
    GameEvent() = delete;

    struct OnStartGame {
        int itemId = 0;
        int shipId = 0;
        int droneId = 0;
    };
    struct OnStartAttack {};
    struct OnStartNormalMode {};
    struct OnStartBossMode {};
    struct OnStartEndlessMode {};
    struct OnRevive {};
    struct OnStopGame {};
    struct OnStartWave {
        int totalWave = 0;
        int currentWave = 0;
        float combatPower = 0.0f;
        std::int32_t modePlay = 0;  // IDGameType
        std::int32_t waveType = 0;  // WaveType
        OnStartWave() = default;
        OnStartWave(int currentWave_, int totalWave_, float combatPower_, std::int32_t modePlay_, std::int32_t waveType_)
            : totalWave(totalWave_),
              currentWave(currentWave_),
              combatPower(combatPower_),
              modePlay(modePlay_),
              waveType(waveType_) {}
    };
    struct OnEndWave {
        int totalWave = 0;
        int currentWave = 0;
    };
    struct OnChangeDrone {
        int droneId = 0;
    };
    struct OnWarningBoss {};

    // Sends OnChangeDrone {droneId} on the bus.
    static void ChangeDrone(int droneId);

    // The static callbacks (nothing in the game raises them yet; listeners may subscribe).
    static MulticastEvent<>& OnMoveModeChanged();
    static MulticastEvent<>& OnMusicStateChanged();
    static MulticastEvent<>& OnSoundStateChanged();
    static MulticastEvent<int>& OnGoldChanged();
    static MulticastEvent<int>& OnGemChanged();
    static MulticastEvent<int, int>& OnFuelChanged();
};

}  // namespace game
