/*
 * Turns the command line into a LaunchOptions, or into one error message at the first argument it
 * cannot accept. A single pass walks the arguments; a flag that takes a value consumes the next
 * argument too, and the value is checked before it is stored. Numbers go through one strict
 * parser, and words are compared exactly, case included. A flag given twice keeps its last value.
 */
#include "engine/app/LaunchOptions.h"

#include <charconv>
#include <fmt/format.h>

namespace engine {
namespace {

// Succeeds only when the whole text is one number that fits T. from_chars takes no leading space
// or plus sign, and a minus only for signed types; it stops at the first character it cannot use,
// so "12x" leaves ptr short of end and fails, though out already holds 12. Callers must not use
// out after false.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// YYYY-MM-DDTHH:MM:SS, a real calendar date and time of day.
std::optional<Ticks> ParseClock(const std::string& text) {
    // The length is checked first, so the fixed positions indexed here and below exist.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    CivilTime t;
    int* fields[] = {&t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second};
    const std::size_t starts[] = {0, 5, 8, 11, 14, 17};
    const std::size_t lengths[] = {4, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        const std::string part = text.substr(starts[i], lengths[i]);
        // The digit test is needed because ParseNumber takes a minus for an int: without it a
        // month written "-1" would be read as a number.
        if (part.find_first_not_of("0123456789") != std::string::npos || !ParseNumber(part, *fields[i]))
            return std::nullopt;
    }
    return TryTicksFromCivil(t);
}

}  // namespace

// The ranges and defaults in this text are typed by hand: a limit changed in ParseLaunchOptions or
// a default changed in LaunchOptions must be changed here too.
const char* LaunchUsage() {
    return "usage: zentrix [--help] [--headless] [--frames N] [--screenshot PATH] [--dump-ui PATH]\n"
           "               [--data-dir DIR] [--assets DIR] [--seed N] [--window WxH]\n"
           "               [--input SCRIPT] [--ads fill|nofill|fail] [--check-assets]\n"
           "               [--battle N|endless|boss:U|halloween[:N]] [--mode easy|medium|hard]\n"
           "               [--draw-every N] [--paint-threads N] [--console]\n"
           "               [--renderer auto|gpu|software] [--frame-times PATH]\n"
           "               [--clock YYYY-MM-DDTHH:MM:SS]\n"
           "  --headless without --frames runs until the process is stopped\n"
           "  --draw-every N draws a headless run's pictures only every Nth frame and the last\n"
           "      one (the game plays the same, faster; default 1)\n"
           "  --paint-threads N paints software frames on N threads, 1 to 64 (the same pixels;\n"
           "      default as many as the processors, up to 4)\n"
           "  --renderer: a window draws with the GPU where one is found, else on the CPU\n"
           "      (auto); gpu or software forces one\n"
           "  --frame-times PATH writes each frame's simulate and draw times in milliseconds\n"
           "  --clock starts the wall clock at that local time and moves it only with the\n"
           "      frames, so a run with the same seed and input repeats whatever the real date\n"
           "  --console places the debug console (a 5 s hold that steers nothing opens it)\n"
           "  --window takes each side from 64 to 8192 pixels (default 540x960)\n"
           "  ZENTRIX_LOG=debug|info|warning|error sets how much is logged (default info)\n";
}

LaunchParseResult ParseLaunchOptions(const std::vector<std::string>& args) {
    LaunchOptions o;
    // A failure returns no options at all, so the flags accepted before it are dropped with it.
    auto fail = [](std::string message) { return LaunchParseResult{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the argument after the flag and moves i onto it, so the loop's own step then
        // passes it. Text starting with "--" counts as the next flag, not a value: "--seed
        // --headless" reports a missing number. A single dash does pass, so "--frames -5" gets as
        // far as the range check.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--console") {
            o.console = true;
        } else if (flag == "--check-assets") {
            o.checkAssets = true;
        } else if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--frames") {
            int n = 0;
            if (!value(v)) return fail("--frames needs a number of frames");
            // 0 is accepted: Runtime::Run then plays no frame but still writes the screenshot and
            // UI dump asked for.
            if (!ParseNumber(v, n) || n < 0) return fail(fmt::format("--frames: '{}' is not a frame count", v));
            o.frames = n;
        } else if (flag == "--draw-every") {
            int n = 0;
            if (!value(v)) return fail("--draw-every needs a number of frames");
            // With 3 and a run of 8 frames, Runtime::Run draws frames 0, 3, 6 and, as the last, 7.
            if (!ParseNumber(v, n) || n < 1) return fail(fmt::format("--draw-every: '{}' is not a frame count (1 or more)", v));
            o.drawEvery = n;
        } else if (flag == "--paint-threads") {
            int n = 0;
            if (!value(v)) return fail("--paint-threads needs a number of threads");
            if (!ParseNumber(v, n) || n < 1 || n > 64)
                return fail(fmt::format("--paint-threads: '{}' is not a thread count (1 to 64)", v));
            o.paintThreads = n;
        } else if (flag == "--seed") {
            std::uint64_t n = 0;
            if (!value(v)) return fail("--seed needs a number");
            // The type is unsigned, so a minus sign fails here; 0 is a seed like any other, since
            // the optional tells it from no seed.
            if (!ParseNumber(v, n)) return fail(fmt::format("--seed: '{}' is not a whole number", v));
            o.seed = n;
        } else if (flag == "--clock") {
            if (!value(v)) return fail("--clock needs a local time like 2026-01-01T12:00:00");
            auto ticks = ParseClock(v);
            if (!ticks) return fail(fmt::format("--clock: '{}' is not a local time like 2026-01-01T12:00:00", v));
            o.clockStart = *ticks;
        } else if (flag == "--window") {
            if (!value(v)) return fail("--window needs a size WxH");
            auto x = v.find('x');
            int w = 0, h = 0;
            // The npos test must come first: for "540" without an x, x + 1 wraps to 0 and the text
            // would be read as 540 by 540. "540x" fails on its empty second half, and "1x2x3" on
            // the "2x3" left after the first x.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w < 64 || h < 64 || w > 8192 || h > 8192)
                return fail(fmt::format("--window: '{}' is not a size like 540x960 (each side 64 to 8192)", v));
            o.windowWidth = w;
            o.windowHeight = h;
        } else if (flag == "--battle") {
            int n = 0;
            if (!value(v)) return fail("--battle needs a level number, endless, boss:U or halloween");
            // "halloween" alone keeps level 1. It is 9 characters long, so anything longer has a
            // colon at index 9 and its number from 10: "halloween:3" gives 3, and "halloween:"
            // fails on the empty rest.
            if (v == "halloween" || v.rfind("halloween:", 0) == 0) {
                n = 1;
                if (v.size() > 9 && (!ParseNumber(v.substr(10), n) || n < 1))
                    return fail(fmt::format("--battle: '{}' does not name a level (halloween:1 or more)", v));
                o.battleKind = LaunchOptions::BattleKind::Event;
                o.battle = n;
            } else if (v == "endless") {
                o.battleKind = LaunchOptions::BattleKind::Endless;
                // 0 still fills the optional, which keeps an endless battle apart from no battle
                // asked for.
                o.battle = 0;
            } else if (v.rfind("boss:", 0) == 0) {
                // The prefix is 5 characters, so "boss:3" reads "3". A bare "boss" never gets
                // here: it falls to the level number below and fails there.
                if (!ParseNumber(v.substr(5), n) || n < 1)
                    return fail(fmt::format("--battle: '{}' does not name a boss unlock (boss:1 or more)", v));
                o.battleKind = LaunchOptions::BattleKind::Boss;
                o.battle = n;
            } else {
                if (!ParseNumber(v, n) || n < 1)
                    return fail(fmt::format("--battle: '{}' is not a level number (1 or more), endless, boss:U or halloween", v));
                o.battleKind = LaunchOptions::BattleKind::Campaign;
                o.battle = n;
            }
        } else if (flag == "--mode") {
            if (!value(v)) return fail("--mode needs a difficulty: easy, medium or hard");
            if (v != "easy" && v != "medium" && v != "hard")
                return fail(fmt::format("--mode: '{}' is not one of easy, medium, hard", v));
            o.mode = v;
        } else if (flag == "--ads") {
            if (!value(v)) return fail("--ads needs a mode: fill, nofill or fail");
            if (v != "fill" && v != "nofill" && v != "fail")
                return fail(fmt::format("--ads: '{}' is not one of fill, nofill, fail", v));
            o.adsMode = v;
        } else if (flag == "--renderer") {
            if (!value(v)) return fail("--renderer needs a choice: auto, gpu or software");
            // Runtime::Init treats any word but gpu and software as auto, so a misspelt choice has
            // to be stopped here.
            if (v != "auto" && v != "gpu" && v != "software")
                return fail(fmt::format("--renderer: '{}' is not one of auto, gpu, software", v));
            o.renderer = v;
        } else if (flag == "--screenshot" || flag == "--dump-ui" || flag == "--data-dir" || flag == "--assets" ||
                   flag == "--input" || flag == "--frame-times") {
            if (!value(v)) return fail(fmt::format("{} needs a path", flag));
            // Runtime takes an empty path to mean that the flag was not given, so an empty
            // argument let through would be silently ignored.
            if (v.empty()) return fail(fmt::format("{}: an empty path names no file or folder", flag));
            if (flag == "--screenshot") o.screenshotPath = v;
            else if (flag == "--dump-ui") o.dumpUiPath = v;
            else if (flag == "--data-dir") o.dataDir = v;
            else if (flag == "--assets") o.assetsDir = v;
            else if (flag == "--frame-times") o.frameTimesPath = v;
            else o.inputScript = v;
        } else {
            // Bare words end up here as well, since no positional arguments are taken. An unknown
            // option after --help is still an error, because --help only sets its field and the
            // loop goes on.
            return fail(fmt::format("unknown option '{}'", flag));
        }
    }
    return LaunchParseResult{o, {}};
}

}  // namespace engine
