#pragma once
// The program's command line.
#include "engine/time/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LaunchOptions {
    bool headless = false;
    std::optional<int> frames;           // stop after this many frames
    std::string screenshotPath;          // PNG written after the last frame
    std::string dumpUiPath;              // UI dump (JSON) written after the last frame
    std::string frameTimesPath;          // per-frame simulate and draw times (tab-separated)
    std::string renderer = "auto";       // window: auto (the GPU where there is one), gpu or software
    std::string dataDir;                 // preference store and device files
    std::string assetsDir;               // content folder
    std::optional<std::uint64_t> seed;   // seeds every random source for a repeatable run
    // --clock YYYY-MM-DDTHH:MM:SS: the wall clock starts there and moves only with the frames'
    // own time, so timers, days and countdowns repeat from run to run (local time, no zone).
    std::optional<Ticks> clockStart;
    int drawEvery = 1;                   // headless: put pixels on the target every Nth frame and the last
    std::optional<int> paintThreads;     // software targets: threads painting a frame (default up to 4)
    int windowWidth = 540;
    int windowHeight = 960;
    std::string inputScript;             // scripted touches and keys
    std::string adsMode = "fill";        // ad stand-in: fill, nofill or fail
    bool checkAssets = false;            // validate the content and exit
    bool console = false;                // place the debug console (a Debug build always does)
    // A battle to play at once: --battle N (campaign level N), --battle endless, --battle boss:U
    // (the boss battles up to unlock U, in a row), or --battle halloween[:N] (the event battle on
    // the waves of level N, 1 by default). The number counts from 1; 0 for endless.
    enum class BattleKind { Campaign, Endless, Boss, Event };
    BattleKind battleKind = BattleKind::Campaign;
    std::optional<int> battle;
    std::string mode = "easy";           // its difficulty: easy, medium or hard
    bool help = false;
};

struct LaunchParseResult {
    std::optional<LaunchOptions> options;
    std::string error;  // set when options is empty
};

// Parses argv (without the program name). Unknown flags, missing values and malformed numbers
// are reported in `error`.
LaunchParseResult ParseLaunchOptions(const std::vector<std::string>& args);

// The usage text printed by --help and after a command-line error.
const char* LaunchUsage();

}  // namespace engine
