#pragma once
// The user's data folder, where preferences and other per-player files live:
// "--data-dir DIR" on the command line, else $XDG_DATA_HOME/zentrix, else
// ~/.local/share/zentrix.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // The value of "--data-dir DIR" or "--data-dir=DIR", if present.
    static std::optional<std::filesystem::path> OverrideFromArgs(int argc, const char* const* argv);

    // Where the folder is. An override wins; $XDG_DATA_HOME counts only when absolute; with
    // neither it and $HOME unset, falls back to "zentrix-data" in the working folder.
    static std::filesystem::path Locate(const std::optional<std::filesystem::path>& overrideDir,
                                        std::string_view xdgDataHome, std::string_view home);
    // The same, reading the process environment.
    static std::filesystem::path Locate(const std::optional<std::filesystem::path>& overrideDir);

    // Creates the folder if missing and checks that a file can be written in it. On failure
    // logs one error naming the folder and the reason, and returns false.
    static bool Prepare(const std::filesystem::path& dir);

    // Locate + Prepare from the command line and environment; nullopt when unusable (logged).
    static std::optional<std::filesystem::path> FromArgs(int argc, const char* const* argv);
};

}  // namespace engine
