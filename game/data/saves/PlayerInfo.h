#pragma once
// The player profile, saved on its own under "playerData": campaign and boss-battle progress,
// the number of game starts, when the next energy point is due, the victory-reward videos left
// today (refilled on the first start of each calendar day), the control settings, the rating
// answer and the ads-removed flag.
//
//     PlayerInfo fresh(smalls.totalRewardVideoVictoria, now, testEnable);   // a new player
//     PlayerPrefHelper::LoadData(fresh, prefs);                             // the stored one
#include "engine/json/JsonRecord.h"
#include "engine/time/Clock.h"
#include "game/data/core/IDataSave.h"
#include "game/data/bosses/LevelUnLockBoss.h"

#include <string>

namespace game {

class BossBattleDatastageBase;

class PlayerInfo : public IDataSave {
public:
    static constexpr const char* kKey = "playerData";
    static constexpr int kTestLevelUnlock = 90;

    // As read back from the store: the key, control mode 1, sensitivity 1, a fresh ladder.
    PlayerInfo() = default;
    // A new player: the videos of a day, the first level (90 in test mode), the next energy
    // point due now, today's date for the video refill.
    PlayerInfo(int totalRewardVideoVictoria, engine::Ticks now, bool testEnable = false);

    std::string KeySave() const override { return keySave; }
    // One more start (the count stops at the largest int); on a new calendar day the victory
    // videos are refilled.
    void FinishLoadData() override;
    void FinishLoadData(engine::Ticks now, int totalRewardVideoVictoria);

    // After reading a stored profile: negative levels and counters become 0. True when any changed.
    bool RepairImpossibleValues();

    int LevelUnlock() const { return levelUnlock; }
    int TimeOpenGame() const { return timeOpenGame; }
    engine::Ticks TargetTimeRegenEnergy() const { return targetTimeRegenEnergy; }
    int AmountRewardVideoVictoria() const { return amountRewardVideoVictoria; }
    LevelUnLockBoss& GetLevelUnLockBoss() { return levelUnLockBoss; }
    bool RemodeAds() const { return remodeAds; }
    float Sensitive() const { return sensitive; }
    int ModeControl() const { return modeControl; }
    void SetModeControl(int mode) { modeControl = mode; }
    bool VoteRate() const { return voteRate; }
    void SetVoteRate(bool value) { voteRate = value; }
    void SetSensitive(float value) { sensitive = value; }
    void SetRemoveAds(bool value) { remodeAds = value; }

    // Today's local date at midnight.
    static engine::Ticks DateNow(engine::Ticks now) { return now - now % engine::kTicksPerDay; }

    // A campaign win of level index `levelDone`: false (nothing changes) for an older level or
    // the last level of the table (`levelCount` levels); otherwise levelUnlock += value.
    bool UpgradeLevelUnlock(int levelDone, int value, int levelCount);
    // A boss battle won: Finish, then on to the next boss battle of the table when there is one
    // (Sleep while the campaign has not reached its levelInGame, else Active).
    void UpgradeLevelUnlockBoss(const BossBattleDatastageBase& bossBattles);
    void UpgradeCurLevelUnlockBoss(int curlevelWay);
    // targetTimeRegenEnergy = now + seconds; returns it.
    engine::Ticks ResetTargetTimeRegen(double seconds, engine::Ticks now);
    void SetTargetTimeRegen(engine::Ticks ticks) { targetTimeRegenEnergy = ticks; }
    void AddAmountRewardVideoVictoria(int value) { amountRewardVideoVictoria += value; }

    std::string keySave = kKey;  // not saved
    int levelUnlock = 0;
    int timeOpenGame = 0;
    engine::Ticks targetTimeRegenEnergy = 0;
    engine::Ticks timeFirstOpemGame = 0;
    int amountRewardVideoVictoria = 0;
    int modeControl = 1;
    float sensitive = 1.0f;
    LevelUnLockBoss levelUnLockBoss;
    bool voteRate = false;
    bool remodeAds = false;
};
ZX_RECORD_FIELDS(PlayerInfo, levelUnlock, timeOpenGame, targetTimeRegenEnergy, timeFirstOpemGame,
                 amountRewardVideoVictoria, modeControl, sensitive, levelUnLockBoss, voteRate, remodeAds)

}  // namespace game
