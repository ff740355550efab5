/*
 * Drives a battle through touches and measures it while doing so. Once a frame the hooked callback
 * releases the previous tap, reads the probe's view of the world, updates the tallies, then steers
 * with finger 0, looks for a button to tap with finger 1, and decides whether the run should stop.
 * Steering prices a set of candidate spots by the threats met on the way and drags toward the
 * cheapest. The report is written once per run, when finished_ is first set; the tallies are never
 * reset, so later battles in the same run do not get a report.
 */
#include "tools/pilot/Pilot.h"

#include "engine/app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/components/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/UiDump.h"
#include "game/framework/helpers/EnumNames.h"
#include "game/data/items/ItemSaveData.h"
#include "game/data/items/ItemsDatastageSave.h"
#include "game/data/saves/ManagerData.h"
#include "game/match/ManagerGame.h"
#include "game/match/camera/MainCamera.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>

namespace pilot {

namespace {

// Steer limits its drags by this speed and Danger forecasts the ship's path with it, so both must
// keep using the same value or the forecast no longer matches the motion.
constexpr float kFingerSpeed = 10.0f;  // world units per second a finger drags the ship at most
constexpr float kHorizon = 0.6f;       // seconds ahead the pilot looks
// Seconds between the samples Danger takes: 0 to 0.6 in steps of 0.05 makes 13 samples per threat.
constexpr float kStep = 0.05f;
constexpr float kMargin = 0.3f;        // clearance it keeps from a threat's edge
// Also the cooldown after a tap, which therefore has just run out at the next look, and the width
// of the two skill windows in Buttons.
constexpr int kButtonEvery = 6;        // frames between looks at the buttons
constexpr int kEndWait = 240;          // frames a lost battle may show neither panel before it counts as over

bool EndsWith(const std::string& s, std::string_view tail) {
    // The size test comes first because the unsigned subtraction would wrap when the tail is
    // longer than the string.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Widget {
    std::string path;
    engine::Vec2F centre;
    bool interactable = false;
};

// Flattens the interface dump of all canvases into one list. A missing path, type or flag falls
// back to a default, but a widget without a rect throws.
std::vector<Widget> Widgets(const engine::World& world) {
    std::vector<Widget> out;
    const nlohmann::json dump = engine::UiDump::Collect(world);
    for (const auto& canvas : dump.value("canvases", nlohmann::json::array())) {
        for (const auto& w : canvas.value("widgets", nlohmann::json::array())) {
            const auto& r = w.at("rect");
            Widget x;
            x.path = w.value("path", "");
            // The rect is x, y, width, height: {100, 40, 60, 20} gives the centre (130, 50).
            x.centre = {r[0].get<float>() + r[2].get<float>() * 0.5f, r[1].get<float>() + r[3].get<float>() * 0.5f};
            // Narrower than the dump's own flag: a widget that is not a Button is never a tap
            // target, though Shows still sees it.
            x.interactable = w.value("interactable", false) && w.value("type", "") == "Button";
            out.push_back(std::move(x));
        }
    }
    return out;
}

// Gives the first usable button whose path ends in the tail, or null. The pointer leads into ws,
// so it must not outlive that list.
const Widget* FindButton(const std::vector<Widget>& ws, std::string_view tail) {
    for (const Widget& w : ws)
        if (w.interactable && EndsWith(w.path, tail)) return &w;
    return nullptr;
}

// Matches anywhere in the path and ignores whether the widget can be pressed, so a panel counts as
// shown as soon as it or something below it is in the dump.
bool Shows(const std::vector<Widget>& ws, std::string_view part) {
    for (const Widget& w : ws)
        if (w.path.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

// Unknown arguments keep their order: {"--seed", "1", "--pilot-stay"} leaves {"--seed", "1"}. On
// an error args stays as it was, while options read before the bad one are already stored in out.
std::string TakePilotFlags(std::vector<std::string>& args, PilotOptions& out) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i past the value so that the loop does not take it for a flag of its own.
        auto value = [&](std::string& into) -> bool {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--pilot-report") {
            if (!value(out.reportPath)) return "--pilot-report needs a path";
        } else if (a == "--pilot-time-limit") {
            if (!value(v)) return "--pilot-time-limit needs seconds";
            try {
                out.timeLimit = std::stod(v);
            } catch (...) {
                return "--pilot-time-limit: not a number: " + v;
            }
            // Written as a negated comparison so that NaN, which stod accepts as text, is refused
            // too.
            if (!(out.timeLimit > 0.0)) return "--pilot-time-limit must be above 0";
        } else if (a == "--pilot-revive") {
            if (!value(v)) return "--pilot-revive needs gems, video or none";
            if (v == "gems") out.revive = PilotOptions::Revive::Gems;
            else if (v == "video") out.revive = PilotOptions::Revive::Video;
            else if (v == "none") out.revive = PilotOptions::Revive::None;
            else return "--pilot-revive: unknown way to pay: " + v;
        } else if (a == "--pilot-hold") {
            if (!value(v)) return "--pilot-hold needs seconds";
            try {
                out.holdAfterEnd = std::stod(v);
            } catch (...) {
                return "--pilot-hold: not a number: " + v;
            }
            if (!(out.holdAfterEnd >= 0.0 && out.holdAfterEnd <= 600.0)) return "--pilot-hold must be from 0 to 600";
        } else if (a == "--pilot-stay") {
            out.stayAfterEnd = true;
        } else {
            rest.push_back(a);
        }
    }
    args = std::move(rest);
    return {};
}

bool Noticed(const Threat& threat, float reactionSeconds) {
    // The frames' own lengths add up a little off (twelve 60 Hz frames make 0.2 s).
    return threat.seconds >= reactionSeconds - 1e-4f;
}

Pilot::Pilot(engine::Runtime& runtime, PilotOptions options) : runtime_(runtime), options_(std::move(options)) {}

// Both callbacks capture this, so the pilot must outlive the run. A second call would hook Frame
// twice and speed up all the frame counters.
void Pilot::Install() {
    engine::Application& app = runtime_.app();
    const auto owner = app.NewHookOwner();
    // After the runtime's own input (order 0) and before the interface reads it (order 100).
    app.AddStageCallback(engine::FrameStage::Input, owner, [this](const engine::Time& time) { Frame(time); }, 50);
    // Covers a run that stops for another reason than the pilot's own decision: the report is
    // still written, from the view the probe holds.
    runtime_.SetAfterLastFrame([this] {
        if (!finished_) Finish(probe_.View());
    });
}

// Projects two world points one unit apart and takes their horizontal distance: x at 640 and 720
// means 80 pixels per unit. Without a camera, or when both points fall together, it answers 50, so
// Steer never scales a drag by zero.
float Pilot::PixelsPerUnit() const {
    const engine::Camera* camera = game::MainCamera::Initialized() ? game::MainCamera::Instance()->main() : nullptr;
    if (camera == nullptr) camera = engine::Camera::Main(runtime_.app().world());
    if (camera == nullptr) return 50.0f;
    const engine::Vec3 a = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    const engine::Vec3 b = camera->WorldToScreenPoint({1.0f, 0.0f, 0.0f});
    const float ppu = std::abs(b.x - a.x);
    return ppu > 1e-3f ? ppu : 50.0f;
}

// Returns false and leaves screen untouched when there is no camera; Steer then skips the move for
// that frame.
bool Pilot::WorldToScreen(engine::Vec2 world, engine::Vec2F& screen) const {
    const engine::Camera* camera = game::MainCamera::Initialized() ? game::MainCamera::Instance()->main() : nullptr;
    if (camera == nullptr) camera = engine::Camera::Main(runtime_.app().world());
    if (camera == nullptr) return false;
    const engine::Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    screen = {s.x, s.y};
    return true;
}

// Counts as 0 when the save or the gem entry is absent, which makes Buttons pass over the paid
// revive.
int Pilot::Gems() const {
    const game::ManagerData* data = game::ManagerData::Instance();
    if (data == nullptr || !data->dataSave) return 0;
    const game::ItemSaveData* gems = data->dataSave->GetItemData(game::EnumDefine::IDItem::Gem);
    return gems != nullptr ? gems->Amount() : 0;
}

// Only presses; Frame lifts the finger at tapAt_ on its next call. A request during a press or the
// cooldown is dropped, not queued, and the caller finds the button again at a later look.
void Pilot::Tap(engine::Vec2F screen) {
    if (tapDown_ || tapCooldown_ > 0) return;
    runtime_.input().PointerDown(1, screen);
    tapDown_ = true;
    tapAt_ = screen;
    tapCooldown_ = kButtonEvery;
}

void Pilot::Frame(const engine::Time& time) {
    ++frame_;
    engine::Input& input = runtime_.input();
    // Comes before anything that can tap, so a press lasts one frame and finger 1 is free again.
    if (tapDown_) {
        input.PointerUp(1, tapAt_);
        tapDown_ = false;
    }
    if (tapCooldown_ > 0) --tapCooldown_;
    const float dt = time.deltaTime();
    const BattleView& view = probe_.Read(runtime_.app().world(), dt, time.unscaledDeltaTime());

    if (view.battle && !view.ended) {
        // The clock waits for the first body or wave, so an empty lead-in does not count toward
        // the time limit.
        if (!started_ && (!view.bodies.empty() || view.wave > 0)) started_ = true;
        if (started_) battleTime_ += dt;
        maxWave_ = std::max(maxWave_, view.wave);
        if (view.shipLive) lowestHealth_ = std::min(lowestHealth_, view.shipHealth);
        // Health lost to hits, counted while the same ship lives (a revive refills it).
        if (wasLive_ && view.shipLive && view.shipHealth < lastHealth_) damageTaken_ += lastHealth_ - view.shipHealth;
        // The killing blow takes whatever health was left: 100, then 70, then dead adds 30 and 70.
        // This must run before lastHealth_ and wasLive_ are overwritten below.
        if (wasLive_ && !view.shipLive) damageTaken_ += std::max(0.0f, lastHealth_);
        lastHealth_ = view.shipHealth;
        if (wasLive_ && !view.shipLive) ++deaths_;
        wasLive_ = view.shipLive;
        // A boss phase lasts while the same boss bodies are live.
        std::vector<const engine::SceneObject*> bosses;
        bool mainBoss = false;
        // Several bodies can carry the same key, so each key enters the list once.
        for (const Body& b : view.bodies)
            if (b.boss && b.live && std::find(bosses.begin(), bosses.end(), b.key) == bosses.end()) {
                bosses.push_back(b.key);
                mainBoss = mainBoss || !b.miniBoss;
            }
        // Sorted so that the comparison with the last frame depends on which bosses live and not
        // on the order the probe lists them in.
        std::sort(bosses.begin(), bosses.end());
        // Any change of the set closes a phase. If two mini bosses appear at 25 s and one dies at
        // 40 s, a phase of 2 bodies and 15 s is stored and a new one starts with the survivor. The
        // entry must be stored before the three fields are replaced.
        if (bosses != bosses_) {
            if (!bosses_.empty())
                phases_.push_back({{"bodies", bosses_.size()}, {"seconds", battleTime_ - lastBossChange_}, {"boss", mainBoss_}});
            bosses_ = std::move(bosses);
            mainBoss_ = mainBoss;
            lastBossChange_ = battleTime_;
        }
    }

    // A frame with no game time still gets a nominal 1/60 s, since a zero step would make Steer do
    // nothing. Outside a running battle the finger is lifted, so no drag is left hanging over a
    // pause or an end panel.
    if (view.battle && !view.ended && !view.paused) Steer(view, dt > 0.0f ? dt : 1.0f / 60.0f);
    else if (fingerDown_) {
        input.PointerUp(0, finger_);
        fingerDown_ = false;
    }
    // Runs outside battles and after the report as well, because panels have to be answered there
    // too. A look collects the whole widget dump, hence not on each frame.
    if (frame_ % kButtonEvery == 0) Buttons(view);

    if (!finished_ && view.battle && view.ended) {
        // A squad lost with revives left ends the battle only once the revive panel is gone to the
        // defeat (declined, run out or nothing to pay with); the pilot pays it in Buttons.
        bool over = view.won;
        // A win is over at once; a loss needs the defeat panel. While the revive panel is up, each
        // look restarts the wait, so the fallback below cannot cut off a pending revive.
        if (!over && frame_ % kButtonEvery == 0) {
            const std::vector<Widget> ws = Widgets(runtime_.app().world());
            over = Shows(ws, "DefeatPanel/Box");
            if (Shows(ws, "RevivePanel/Box")) endWait_ = 0;
        }
        if (over || ++endWait_ > kEndWait) {
            Finish(view);
            if (!options_.stayAfterEnd) {
                if (options_.holdAfterEnd > 0.0) holdLeft_ = options_.holdAfterEnd;
                else endFrames_ = 3;
            }
        }
    } else {
        // A revive that resumes the battle lands here, so a later loss waits its full time again.
        endWait_ = 0;
    }
    // Stops the run even with stayAfterEnd set, since the battle has no end panel to tap through.
    if (!finished_ && started_ && battleTime_ > options_.timeLimit) {
        engine::Log::Warning("[Pilot] gave up after {:.0f} s of battle", battleTime_);
        Finish(view);
        endFrames_ = 1;
    }
    if (holdLeft_ >= 0.0) {
        // Real time, as the panels slide in even while the battle's clock stands.
        holdLeft_ -= time.unscaledDeltaTime() > 0.0f ? time.unscaledDeltaTime() : 1.0f / 60.0f;
        if (holdLeft_ < 0.0) endFrames_ = 1;
    }
    // Counts down in the frame that set it too: 1 quits at once, and 3 quits two frames later.
    if (endFrames_ > 0 && --endFrames_ == 0) runtime_.app().RequestQuit();
}

// Prices a straight move at finger speed followed by waiting at the destination until the horizon
// ends. The result is 0 when no noticed threat comes within the margin.
float Pilot::Danger(const BattleView& view, engine::Vec2 from, engine::Vec2 to) const {
    const engine::Vec2 path = to - from;
    const float length = path.Length();
    float cost = 0.0f;
    for (const Threat& t : view.threats) {
        if (!Noticed(t, options_.reactionSeconds)) continue;  // not seen yet
        // A coarse bound that skips distant threats before the sampling: radius 0.2, speed 5 and a
        // path of 1.4 give 0.2 + 3 + 1.4 + 1 = 5.6 units.
        const float reach = (t.shape.box ? std::max(t.shape.half.x, t.shape.half.y) : t.shape.radius) +
                            t.velocity.Length() * kHorizon + length + 1.0f;
        if ((t.shape.centre - from).Length() > reach) continue;
        // The slack keeps the last sample at 0.6 s in spite of the rounding in the repeated sum.
        for (float at = 0.0f; at <= kHorizon + 1e-4f; at += kStep) {
            const float moved = std::min(length, kFingerSpeed * at);
            const engine::Vec2 ship = length > 1e-4f ? from + path * (moved / length) : from;
            Shape s = t.shape;
            s.centre = s.centre + t.velocity * at;
            const float clear = s.Distance(ship) - view.shipRadius;
            if (clear < kMargin) {
                // Falls from 1 now to about 0.08 at the horizon, so a near hit outweighs a far one
                // and the last sample still counts.
                const float weight = 1.0f - at / (kHorizon + kStep);
                // A gap of 0.1 costs 0.2 * 40 = 8 before weighting, while an overlap of 0.1 costs
                // 0.4 * 40 + 200 = 216. The jump at contact makes a near miss far cheaper than a
                // hit.
                cost += weight * ((kMargin - clear) * 40.0f + (clear < 0.0f ? 200.0f : 0.0f));
            }
        }
    }
    return cost;
}

// Chooses anew each frame among up to 67 spots: the current one, four rings of 16, the place under
// the target and the nearest pickup. No earlier choice is remembered.
engine::Vec2 Pilot::ChooseSpot(const BattleView& view) const {
    const engine::Vec2 half = view.half;
    // The view is centred on the origin. With half = (5, 9), x runs from -4.65 to 4.65, y from
    // -8.3 to 2.25, and homeY is -6.8. std::clamp needs its low bound below the high one, so
    // half.y must stay above 0.56 and half.x above 0.35.
    const float minX = -half.x + 0.35f, maxX = half.x - 0.35f;
    const float minY = -half.y + 0.7f, maxY = half.y * 0.25f;
    const float homeY = -half.y + 2.2f;
    auto clampSpot = [&](engine::Vec2 p) {
        return engine::Vec2{std::clamp(p.x, minX, maxX), std::clamp(p.y, minY, maxY)};
    };
    const engine::Vec2 ship = view.ship;

    // The enemy to stay under: a live boss body first, else the nearest one above the ship.
    std::optional<engine::Vec2> target;
    float best = 1e9f;
    for (const Body& b : view.bodies) {
        if (!b.live || b.position.y < ship.y + 0.4f || std::abs(b.position.y) > half.y + 0.2f) continue;
        // Lowest wins. A boss gets a lead of 3, not absolute priority: a boss 4 aside and 5 up
        // scores 2.5 and beats an enemy 2 aside at 3.5, but loses to one 0.5 aside at 2.0.
        const float score = std::abs(b.position.x - ship.x) + 0.3f * (b.position.y - ship.y) - (b.boss ? 3.0f : 0.0f);
        if (score < best) {
            best = score;
            target = b.position;
        }
    }
    std::optional<engine::Vec2> pickup;
    best = 1e9f;
    for (const engine::Vec2& p : view.pickups) {
        if (p.y > maxY + 1.0f || p.y < minY - 0.5f) continue;
        const float d = (p - ship).Length();
        if (d < best) {
            best = d;
            pickup = p;
        }
    }

    std::vector<engine::Vec2> spots{ship};
    for (float r : {0.3f, 0.7f, 1.4f, 2.5f})
        for (int k = 0; k < 16; ++k) {
            const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 8.0f;
            spots.push_back(ship + engine::Vec2{std::cos(a), std::sin(a)} * r);
        }
    if (target) spots.push_back({target->x, homeY});
    if (pickup) spots.push_back(*pickup);

    engine::Vec2 choice = ship;
    float lowest = 1e30f;
    for (engine::Vec2 spot : spots) {
        spot = clampSpot(spot);
        float cost = Danger(view, ship, spot);
        // The pulls toward home height, target and pickup cost about 1 per unit or less, so they
        // settle the choice mainly where Danger is small.
        cost += 0.35f * std::abs(spot.y - homeY);
        if (target) cost += 1.2f * std::abs(spot.x - target->x);
        else cost += 0.2f * std::abs(spot.x);
        if (pickup) cost += 0.8f * (spot - *pickup).Length();
        cost += 0.1f * (spot - ship).Length();
        // Strictly less, so a tie goes to the earlier candidate, and the ship's own place comes
        // first.
        if (cost < lowest) {
            lowest = cost;
            choice = spot;
        }
    }
    return choice;
}

// Does at most one thing with finger 0 per frame: lift, wait, press or move. A press is judged one
// frame later through view.touching.
void Pilot::Steer(const BattleView& view, float dt) {
    engine::Input& input = runtime_.input();
    const float width = static_cast<float>(runtime_.options().windowWidth);
    const float height = static_cast<float>(runtime_.options().windowHeight);
    if (!view.shipLive) {
        if (fingerDown_) {
            input.PointerUp(0, finger_);
            fingerDown_ = false;
        }
        return;
    }
    if (regrab_ > 0) {
        --regrab_;
        return;
    }
    if (!fingerDown_) {
        // Down in open space: a few places low in the view, away from the buttons.
        static constexpr float kSpots[][2] = {{0.5f, 0.62f}, {0.3f, 0.55f}, {0.7f, 0.55f}, {0.5f, 0.45f}};
        // The place changes every 8 frames. A failed try takes 4 frames (press, lift, two of
        // waiting), so each place gets about two tries before the next.
        const auto& s = kSpots[(frame_ / 8) % 4];
        finger_ = {width * s[0], height * s[1]};
        input.PointerDown(0, finger_);
        fingerDown_ = true;
        return;
    }
    if (!view.touching) {
        // The press landed on the interface (or the ship came in since): lift and try again.
        input.PointerUp(0, finger_);
        fingerDown_ = false;
        regrab_ = 2;
        return;
    }
    const engine::Vec2 spot = ChooseSpot(view);
    const engine::Vec2 delta = spot - view.ship;
    const float length = delta.Length();
    const float stepLength = std::min(length, kFingerSpeed * dt);
    // Also keeps the division below from dividing by a zero length.
    if (stepLength < 1e-4f) return;
    const engine::Vec2 step = delta * (stepLength / length);
    int mode = 1;
    float sensitive = 1.0f;
    if (const game::ManagerData* data = game::ManagerData::Instance()) {
        mode = data->playerInfo.ModeControl();
        sensitive = data->playerInfo.Sensitive();
    }
    engine::Vec2F next = finger_;
    // In mode 1 only the finger's movement matters: a step of 0.1 units at 80 pixels per unit and
    // sensitivity 2 needs 4 pixels. Screen y grows downward, hence the minus. In other modes the
    // finger goes to the wanted ship position itself.
    if (mode == 1) {
        const float ppu = PixelsPerUnit() / std::max(sensitive, 0.05f);
        next = {finger_.x + step.x * ppu, finger_.y - step.y * ppu};
    } else if (!WorldToScreen(view.ship + step, next)) {
        return;
    }
    if (next.x < 10.0f || next.x > width - 10.0f || next.y < 10.0f || next.y > height - 10.0f) {
        // The finger reached the edge of the glass: lift it and put it down again.
        input.PointerUp(0, finger_);
        fingerDown_ = false;
        regrab_ = 1;
        return;
    }
    finger_ = next;
    input.PointerMove(0, finger_);
}

// Taps at most one button per look, in order of urgency: revive, pause, end panels, tutorials and
// talk, then skills. The early returns keep a lower entry from being tapped under an open panel.
void Pilot::Buttons(const BattleView& view) {
    if (tapDown_ || tapCooldown_ > 0) return;
    const std::vector<Widget> ws = Widgets(runtime_.app().world());
    if (Shows(ws, "RevivePanel/Box")) {
        // 10 gems for the first revive, 15 for the second, 20 for the third.
        const int cost = 5 * (view.revives + 1) + 5;
        if (options_.revive == PilotOptions::Revive::Gems && Gems() >= cost) {
            if (const Widget* w = FindButton(ws, "RevivePanel/Box/BtnReviveGem")) return Tap(w->centre);
        }
        if (options_.revive == PilotOptions::Revive::Video) {
            if (const Widget* w = FindButton(ws, "RevivePanel/Box/BtnReviveAds")) return Tap(w->centre);
        }
        return;  // it runs out by itself: the defeat
    }
    if (const Widget* w = FindButton(ws, "PausePanel/Box/BtnResume")) return Tap(w->centre);
    if (view.ended || Shows(ws, "VictoriaPanel/Box") || Shows(ws, "DefeatPanel/Box")) {
        // Leaves the end panel alone while Frame counts down to the quit.
        if (!options_.stayAfterEnd) return;
        if (const Widget* w = FindButton(ws, "VictoriaPanel/Box/BtnHome")) return Tap(w->centre);
        if (const Widget* w = FindButton(ws, "DefeatPanel/Box/BtnMap")) return Tap(w->centre);
        return;
    }
    if (const Widget* w = FindButton(ws, "UIIngamePage/MoveTutorial")) return Tap(w->centre);
    // Talk boxes and tutorial hints go on with a tap.
    for (const Widget& w : ws)
        if (w.interactable && w.path.find("HowToPlay") == std::string::npos &&
            (w.path.find("Tutorial") != std::string::npos || w.path.find("Talk") != std::string::npos))
            return Tap(w.centre);
    bool enemies = false;
    for (const Body& b : view.bodies) enemies = enemies || b.live;
    if (!enemies || !view.shipLive) return;
    // The super and the skill do nothing while their circles run, so a tap each second is enough.
    if (frame_ % 60 < kButtonEvery) {
        // Looks fall on multiples of 6, so the power gets the one at frame 0 of each 60 and the
        // skill the one at frame 6; the other eight tap neither.
        if (const Widget* w = FindButton(ws, "SkillRow/BtnPower")) return Tap(w->centre);
    } else if (frame_ % 60 < 2 * kButtonEvery) {
        if (const Widget* w = FindButton(ws, "SkillRow/BtnSkill")) return Tap(w->centre);
    }
}

// Sets finished_ first, which is what keeps callers from reporting twice. Without a match the
// level, mode, type and revives are left out and coins stay 0.
void Pilot::Finish(const BattleView& view) {
    finished_ = true;
    // Bosses still live when the tallies stopped never had their phase closed, so it is added here
    // and marked open.
    if (!bosses_.empty())
        phases_.push_back({{"bodies", bosses_.size()}, {"seconds", battleTime_ - lastBossChange_}, {"boss", mainBoss_}, {"open", true}});
    nlohmann::json report;
    const game::ManagerGame* match = game::ManagerGame::Instance();
    int coins = 0;
    if (match != nullptr) {
        report["level"] = match->levelSelected + 1;
        report["mode"] = game::EnumNames::Name(match->idGameMode);
        report["type"] = game::EnumNames::Name(match->idGameType);
        for (const auto& r : match->rewardsInGame.Datastage())
            if (r.IDItem() == game::EnumDefine::IDItem::Coin) coins += r.AmountMin();
        report["revives"] = match->countTimeRevive;
    }
    report["seed"] = runtime_.seed();
    report["ended"] = view.ended;
    report["won"] = view.ended && view.won;
    // Ended without won means a defeat; neither ended nor timeout means that the run was stopped
    // from elsewhere.
    report["timeout"] = !view.ended && battleTime_ > options_.timeLimit;
    report["seconds"] = std::round(battleTime_ * 10.0) / 10.0;
    report["wave"] = maxWave_;
    report["waves"] = view.waveCount;
    report["deaths"] = deaths_;
    report["damageTaken"] = std::round(damageTaken_);
    report["coins"] = coins;
    report["bossPhases"] = phases_;
    engine::Log::Info("[Pilot] {}", report.dump());
    if (options_.reportPath.empty()) return;
    std::ofstream out(options_.reportPath);
    out << report.dump(1) << "\n";
    // One test after the write also catches a failed open, because the stream stays in its failed
    // state.
    if (!out) engine::Log::Error("[Pilot] could not write the report '{}'", options_.reportPath);
}


}  // namespace pilot
