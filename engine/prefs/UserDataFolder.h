#pragma once
// The user's data folder, where preferences and other per-player files live:
// "--data-dir DIR" on the command line, else $XDG_DATA_HOME/zentrix, else
// ~/.local/share/zentrix.
#include <filesystem>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class UserDataFolder {
public:
    // The value of "--data-dir DIR" or "--data-dir=DIR", if present.
    static std::optional<std::filesystem::path> OverrideFromArgs(int argc, const char* const* argv);

    // Where the folder is. An override wins; $XDG_DATA_HOME counts only when absolute; with
    // neither it and $HOME unset, falls back to "zentrix-data" in the working folder.
    static std::filesystem::path Locate(const std::optional<std::filesystem::path>& overrideDir,
                                        std::string_view xdgDataHome, std::string_view home);
    // The same, reading the process environment.
    static std::filesystem::path Locate(const std::optional<std::filesystem::path>& overrideDir);

    // Creates the folder if missing and checks that a file can be written in it (with a probe
    // file of a name no other file takes, removed again). On failure logs one error naming the
    // folder and the reason, and returns false.
    static bool Prepare(const std::filesystem::path& dir);

    // The longest path the preference store's files may have (SQLite's own limit, counted
    // with its journal's suffix).
    static constexpr std::size_t kMaxStorePath = 511;
    // Whether the store's files in `dir` (taken as an absolute path) stay within kMaxStorePath;
    // when not, `why` (if given) says how long the path is and the limit.
    static bool StorePathFits(const std::filesystem::path& dir, std::string* why = nullptr);

    // Locate + Prepare from the command line and environment; nullopt when unusable (logged).
    static std::optional<std::filesystem::path> FromArgs(int argc, const char* const* argv);
};

}  // namespace engine
