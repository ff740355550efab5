#pragma once
// A scripted player for headless and windowed runs of the real program. Every frame it reads the
// battle off the world (BattleProbe) as a player reads the screen, and answers with touches
// through the game's own input: finger 0 drags the squad (the ship follows the finger's
// movement, as the default control does), finger 1 taps buttons.
//
// - It sees a new bullet or body only after its reaction time (about 200 ms) and from then on
//   keeps the ship clear of where the threats will be over the next half second.
// - Otherwise it keeps the ship under the enemies it can hit (the boss first, else the nearest
//   one above it) in the lower part of the view, and goes for pickups when that is safe.
// - It taps the movement hand, the super and the active skill when they are ready, talk boxes,
//   the revive panel (gems when it holds enough, else declines, or a video when told to) and,
//   after the battle, writes what happened and stops the run (or taps Home when told to stay).
//
// Deterministic: it reads only the world and draws no random numbers.
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "tools/pilot/BattleProbe.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Runtime;
class SceneObject;
class Time;
class World;
}  // namespace engine

namespace pilot {

struct PilotOptions {
    std::string reportPath;           // the battle's outcome as JSON ("" for none)
    double timeLimit = 900.0;         // seconds of battle before the pilot gives up
    enum class Revive { Gems, Video, None } revive = Revive::Gems;
    bool stayAfterEnd = false;        // tap through the end panel instead of stopping the run
    double holdAfterEnd = 0.0;        // seconds the end panel stays on screen before the run stops
    float reactionSeconds = 0.2f;     // real time, so a window drawing few frames reacts as fast
};

// Parses and removes the pilot's own flags (--pilot-report PATH, --pilot-time-limit S,
// --pilot-revive gems|video|none, --pilot-stay, --pilot-hold S); the rest is the game's command
// line. Returns an error text ("" when fine).
std::string TakePilotFlags(std::vector<std::string>& args, PilotOptions& out);

// Whether the pilot has had the time to take in a threat (its reaction time since it showed up).
bool Noticed(const Threat& threat, float reactionSeconds);

class Pilot {
public:
    Pilot(engine::Runtime& runtime, PilotOptions options);
    // Hooks the pilot into the frame loop (after the input stage has read the real devices).
    void Install();

private:
    void Frame(const engine::Time& time);
    void Steer(const BattleView& view, float dt);
    engine::Vec2 ChooseSpot(const BattleView& view) const;
    float Danger(const BattleView& view, engine::Vec2 from, engine::Vec2 to) const;
    void Buttons(const BattleView& view);
    void Tap(engine::Vec2F screen);
    void Finish(const BattleView& view);
    bool WorldToScreen(engine::Vec2 world, engine::Vec2F& screen) const;
    float PixelsPerUnit() const;
    int Gems() const;

    engine::Runtime& runtime_;
    PilotOptions options_;
    BattleProbe probe_;
    std::int64_t frame_ = 0;
    // Finger 0 (steering).
    bool fingerDown_ = false;
    engine::Vec2F finger_{};
    int regrab_ = 0;  // frames to wait before the finger goes down again
    // Finger 1 (taps): up on the frame after it went down.
    bool tapDown_ = false;
    engine::Vec2F tapAt_{};
    int tapCooldown_ = 0;
    // The battle as measured.
    bool started_ = false;     // the first wave is on
    double battleTime_ = 0.0;  // game seconds since it was
    double lastBossChange_ = 0.0;
    std::vector<const engine::SceneObject*> bosses_;  // the live boss bodies of the current phase
    bool mainBoss_ = false;  // one of them is a boss, not only mini bosses
    nlohmann::json phases_ = nlohmann::json::array();
    int maxWave_ = 0;
    float lowestHealth_ = 1e9f;
    int deaths_ = 0;
    double damageTaken_ = 0.0;  // health lost over the battle, over every life
    float lastHealth_ = 0.0f;
    bool wasLive_ = false;
    bool finished_ = false;
    int endFrames_ = 0;
    double holdLeft_ = -1.0;  // seconds the ended battle stays on screen before the run stops
    int endWait_ = 0;  // frames the battle has been over without the defeat panel
    std::string lastPanel_;
};

}  // namespace pilot
