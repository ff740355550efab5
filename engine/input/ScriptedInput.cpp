/*
 * Turns script text or direct Add calls into a list of events sorted by frame, and plays one
 * frame's share of it into Input. LoadFile checks and reads the file, then passes its text to
 * LoadText, which parses line by line and goes through the same Add methods as code does. They all
 * end in Insert, which keeps the order that Apply relies on for its binary search. Loading adds to
 * the events already held, so call Clear first to start a new script.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"

#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// The words are views into the given line, not copies. LoadText depends on this to find where a
// key name starts.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

template <typename T>
bool ParseNumber(std::string_view s, T& out) {
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word must be used up, so "12x" fails instead of reading as 12.
    return ec == std::errc() && ptr == s.data() + s.size();
}

}  // namespace

int ScriptedInput::ScancodeFromName(std::string_view name) {
    // SDL's own name for this key is "AC Back", so the short form is matched before asking SDL.
    if (name == "Back") return SDL_SCANCODE_AC_BACK;
    // SDL needs a null-terminated string, which a string_view does not promise.
    const std::string n(name);
    const SDL_Scancode code = SDL_GetScancodeFromName(n.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? 0 : static_cast<int>(code);
}

bool ScriptedInput::LoadFile(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        Log::Error("[ScriptedInput] cannot open input script '{}': there is no such file", path);
        return false;
    }
    // Checked before opening, since a pipe or device has no fixed size and reading one could
    // block.
    if (!std::filesystem::is_regular_file(status)) {
        Log::Error("[ScriptedInput] the input script '{}' is not a file (it is {})", path,
                   std::filesystem::is_directory(status) ? "a folder" : "a device, pipe or socket");
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        Log::Error("[ScriptedInput] the input script '{}' is larger than {} MiB", path, kMaxFileBytes >> 20);
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("[ScriptedInput] cannot open input script '{}'", path);
        return false;
    }
    // Read no more than the size allowed, even if the file grows meanwhile.
    std::string text(static_cast<std::size_t>(size), '\0');
    file.read(text.data(), static_cast<std::streamsize>(size));
    // Cuts the text to what was really read, in case the file shrank after its size was taken.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return LoadText(text, path);
}

bool ScriptedInput::LoadText(std::string_view text, std::string_view sourceName) {
    bool ok = true;
    int lineNumber = 0;
    size_t start = 0;
    // A last line without a newline is still read, because its end falls back to the text's size
    // and start then passes it. Text ending in a newline yields one more empty line, which is
    // skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Moved on before any continue below, so a skipped line cannot be parsed again forever.
        start = end + 1;
        ++lineNumber;
        // The comment goes first and takes a Windows carriage return with it. On lines without a
        // comment the return is removed next, or it would stick to the last word and make a number
        // fail to parse.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto words = Split(line);
        if (words.empty()) continue;
        auto bad = [&](std::string_view problem) {
            Log::Error("[ScriptedInput] {} line {}: {}", sourceName, lineNumber, problem);
            ok = false;
        };
        int frame = 0;
        if (words.size() < 3 || words[0] != "frame") {
            bad("expected 'frame N <down|move|up|key|keydown|keyup> ...'");
            continue;
        }
        if (!ParseNumber(words[1], frame) || frame < 0) {
            bad("the frame must be a whole number >= 0");
            continue;
        }
        const std::string_view verb = words[2];
        if (verb == "down" || verb == "move" || verb == "up") {
            Vec2F p;
            int touch = 0;
            // Five words are a plain touch; seven are one with its id, as in "frame 50 down 100
            // 100 touch 2".
            const bool sized = words.size() == 5 || (words.size() == 7 && words[5] == "touch");
            if (!sized || !ParseNumber(words[3], p.x) || !ParseNumber(words[4], p.y) ||
                (words.size() == 7 && (!ParseNumber(words[6], touch) || touch < 0))) {
                bad("a touch needs 'x y' in pixels and optionally 'touch N'");
                continue;
            }
            const Action action = verb == "down" ? Action::Down : verb == "move" ? Action::Move : Action::Up;
            AddTouch(frame, action, p, touch);
        } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
            // The key name is the rest of the line (SDL names may hold spaces, as "AC Back").
            const size_t nameStart = static_cast<size_t>(words[3 < words.size() ? 3 : 2].data() - line.data());
            // Taken from the line rather than from the words, so inner spaces survive: in "frame
            // 90 key AC Back" the name starts at offset 13 and is "AC Back".
            std::string_view name = words.size() > 3 ? line.substr(nameStart) : std::string_view{};
            while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
            const int code = name.empty() ? 0 : ScancodeFromName(name);
            if (code == 0) {
                bad(fmt::format("unknown key '{}'", name));
                continue;
            }
            if (verb == "key") AddKeyPress(frame, code);
            else AddKey(frame, verb == "keydown" ? Action::KeyDown : Action::KeyUp, code);
        } else {
            bad(fmt::format("unknown action '{}'", verb));
        }
    }
    return ok;
}

void ScriptedInput::Insert(const Event& e) {
    // upper_bound finds the place after events of the same frame, so a new event for frame 40 goes
    // behind those already there and before frame 41.
    auto it = std::upper_bound(events_.begin(), events_.end(), e.frame,
                               [](int frame, const Event& x) { return frame < x.frame; });
    events_.insert(it, e);
}

void ScriptedInput::AddTouch(int frame, Action action, Vec2F position, int touch) {
    Insert({frame, action, touch, position, 0});
}

void ScriptedInput::AddKey(int frame, Action action, int scancode) { Insert({frame, action, 0, {}, scancode}); }

void ScriptedInput::AddKeyPress(int frame, int scancode) {
    AddKey(frame, Action::KeyDown, scancode);
    // With the release a frame later, GetKey also sees the key held during the press frame.
    AddKey(frame + 1, Action::KeyUp, scancode);
}

int ScriptedInput::Apply(int frame, Input& input) const {
    Event probe;
    // Only the frame is compared, so the probe's other fields do not matter.
    probe.frame = frame;
    auto [first, last] = std::equal_range(events_.begin(), events_.end(), probe,
                                          [](const Event& a, const Event& b) { return a.frame < b.frame; });
    for (auto it = first; it != last; ++it) {
        switch (it->action) {
            case Action::Down: input.PointerDown(it->touch, it->position); break;
            case Action::Move: input.PointerMove(it->touch, it->position); break;
            case Action::Up: input.PointerUp(it->touch, it->position); break;
            case Action::KeyDown: input.KeyDown(it->scancode); break;
            case Action::KeyUp: input.KeyUp(it->scancode); break;
        }
    }
    // Zero when the frame has no events, as both ends of the range are then equal.
    return static_cast<int>(last - first);
}

}  // namespace engine
