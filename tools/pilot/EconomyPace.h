#pragma once
// The economy's pace: a steady player's meta game over the real tables, run inside the game
// (the data hub loaded by the loading page, on the game's clock moved forward by hand).
//
// The player, day after day:
// - plays two sessions a day (08:00 and 20:00), each with full energy (100: a point comes back
//   every 150 s, so twelve hours refill it), battles taking two minutes each;
// - claims the daily login in the first session, the online gifts as they come due while
//   playing, and every mission that has become claimable;
// - opens at most two new campaign levels a session on Easy (their first-win rewards, claimed as
//   the victory panel claims them: the level's rewards with the coin talent) and spends the rest
//   of the energy replaying the furthest level won on Easy (a tenth of its coins);
// - after every session spends coins, gems and debris: evolves whatever can evolve, fills empty
//   slots of the squads with owned or bought items, then upgrades whatever adds the most power
//   per coin, until nothing more is payable.
// Every step goes through the game's own rules: the hangar's buy, upgrade and evolve rules
// (PriceData and the evolve plans), the match's campaign rewards and unlocks, the daily-login
// and online-gift records and the mission claims.
//
// On reaching each level (before its first battle) it saves, copies the preference store into
// OUT/level-NN/ (a data folder a battle can start from) and notes the squad in OUT/pace.json.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace engine {
class ManualClock;
class Runtime;
class Time;
}  // namespace engine

namespace pilot {

struct PaceOptions {
    std::string outDir = "pace";
    int levels = 60;
    int newLevelsPerSession = 2;
    int sessionsPerDay = 2;
    int battleSeconds = 120;
};

// Parses and removes --pace-out DIR, --pace-levels N and --pace-new-per-session N.
std::string TakePaceFlags(std::vector<std::string>& args, PaceOptions& out);

class EconomyPace {
public:
    EconomyPace(engine::Runtime& runtime, PaceOptions options);
    ~EconomyPace();
    void Install();
    bool Succeeded() const { return succeeded_; }

private:
    void Frame(const engine::Time& time);
    void Run();
    void Session(bool firstOfDay);
    bool PlayCampaign(int level, int mode);  // level counts from 1; false without energy
    void ClaimDailyLogin();
    void ClaimOnlineGifts();
    void ClaimMissions();
    void Spend();
    bool EvolveOne();
    bool FillSlots();
    bool UpgradeBest();
    void Snapshot(int level);
    nlohmann::json Squads() const;
    double Power() const;

    engine::Runtime& runtime_;
    PaceOptions options_;
    std::shared_ptr<engine::ManualClock> clock_;
    bool ran_ = false;
    bool succeeded_ = false;
    int energy_ = 0;
    int day_ = 0;
    int newThisSession_ = 0;
    int furthestWon_ = 0;  // campaign levels won, counting from 1
    long long coinsEarned_ = 0;
    nlohmann::json levels_ = nlohmann::json::array();
};

}  // namespace pilot
