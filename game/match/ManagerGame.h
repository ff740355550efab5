#pragma once
// The state of the match being set up, played or finished; survives scene changes, so the home
// pages write it before the battle scene loads and the battle screens before the home scene
// loads. Not saved: it lives for the run. Registers itself as the World's IMatchState.
//
//     ManagerGame* match = ManagerGame::Instance();
//     match->SetupStartGame(levelIndex, 0, IDGameType::Normal, IDGameMode::Easy, &rewards);
//     if (match->GetIDTutorial() == IDTutorial::Ingame) ...     // the first-battle tutorial is due
//
// It also holds the battle's flow between the squad and the waves: starting the enemies, pausing,
// the revive-or-defeat decision and the revive; unlocks at a win, the finish events and the coin
// talent join it with the battle screens.
#include "game/data/core/EnumDefine.h"
#include "game/data/core/IMatchState.h"
#include "game/data/economy/RewardsData.h"
#include "game/framework/helpers/SingletonFreeAlive.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class SkillDataBase;

class ManagerGame : public SingletonFreeAlive<ManagerGame>, public IMatchState {
public:
    // The tutorial level's index.
    static constexpr int kTutorialLevel = -1;
    // Revives a match can buy on the revive panel.
    static constexpr int kMaxRevive = 3;

    // Starts a match: level, start wave, type and mode, a copy of the rewards (an empty list
    // without), score, rounds and revives at 0, the start time now; logs the start event.
    void SetupStartGame(int levelSelected, int curLevel, EnumDefine::IDGameType iDGameType,
                        EnumDefine::IDGameMode iDGameMode, const RewardsData* rewards);

    // The rewards of campaign level id `level` in `mode`: the full list while that mode is the
    // level's open, unfinished one; otherwise only its first coin reward at a tenth.
    RewardsData RewardsLevelCampaign(int level, EnumDefine::IDGameMode mode) const;

    // The tutorial step due now, from the saved step and the unlocked level.
    EnumDefine::IDTutorial GetIDTutorial() const;
    // Notes the start time of the step and logs its begin event.
    void StartTutorial(EnumDefine::IDTutorial id);

    // The owned talent skills and their levels, in saved order (read by the ship's passive
    // properties).
    void LoadSkillsTalent();
    // Starts the battle's enemies at curLevelWave (the wave manager starts once per battle).
    void StartEnemy();
    // Time scale 0 while paused, 1 otherwise.
    void PauseGame(bool pause);
    // The squad has no life left: the revive panel while fewer than three revives were used,
    // else the defeat.
    void PlayerOnDeath();
    // Counts a revive and brings a squad of the battle back at the death point.
    void SetUpRevive();
    // After each wave: endless statistics and boss-battle progress.
    void UpdataCurWave(int curLevelWay);
    // Leaves the battle for the home scene, opening home page `page` there.
    void BackHome(int page);

    // At a win: a boss battle unlocks the next boss; a campaign level opens its next difficulty
    // and, when it was the furthest one, the next level.
    void UpdateLevel();
    // Logs the campaign's finish event (victory or defeat) with its first-win count.
    void SetupFinishGame(bool victoria);
    // The match's rewards with the coin talent applied (in place; called once, at the win).
    // One reward more for this battle (a coin picked up).
    void AddReward(const RewardData& reward) { rewardsInGame.Add(reward); }
    // Raises the match's score and shows it on the battle overlay ("1,250").
    void AddScore(int value);
    RewardsData& GetTotalRewardsEndGame();
    // Rolls the list and claims the roll into the owned items.
    void SaveRewards(const RewardsData& rewards, std::string_view location, bool isGamePlay);
    // The next campaign level, revives reset.
    void SetUpNextLevel();
    // What a replay of this match costs in energy: the mode's in the campaign, 10 otherwise.
    int ReplayEnergy() const;
    // Sets this match up afresh for a replay when `energy` is held: spends it, takes fresh
    // rewards (the campaign level's own, else those the match started with), no boosters, score,
    // start time and revives reset. False (nothing spent) with less energy.
    bool SetUpReplayLevel(std::string_view location, int energy);
    // The coin multiplier of the owned coin talent (1 without one).
    float GetPlusCoinFromPassiveSkill() const;

    // IMatchState
    EnumDefine::IDGameType CurrentGameType() const override { return idGameType; }
    int SelectedLevel() const override { return levelSelected; }

    int score = 0;
    int rounds = 0;
    std::int64_t timeStartGame = 0;
    std::int64_t timeStartTutoria = 0;
    int levelSelected = 3;
    int curLevelWave = 0;
    int numberLevelInGame = 20;
    EnumDefine::IDGameType idGameType = EnumDefine::IDGameType::Normal;
    EnumDefine::IDGameMode idGameMode = EnumDefine::IDGameMode::Easy;
    RewardsData rewardsInGame;
    // The rewards the match was set up with, untouched by play (what a replay starts with).
    RewardsData rewardsStart;
    bool isPause = false;
    std::vector<EnumDefine::IDItem> listItemBosster;
    int countTimeRevive = 0;
    int pageBackHome = 0;
    std::vector<std::pair<const SkillDataBase*, int>> dicPassiveSkill;
    // How the last battle ended (a victory or not), none before the first end; reset at set-up.
    std::optional<bool> lastBattleWon;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    std::int64_t NowTicks() const;
};

}  // namespace game
