/*
 * Turns the command line and the environment into one writable folder for the player's files.
 * FromArgs chains the steps: OverrideFromArgs reads the flag, Locate picks a path without touching
 * the disk, and Prepare creates the folder and proves that it can be written. No state is kept
 * between calls. StorePathFits stands outside that chain, so a caller that wants the length check
 * has to ask for it.
 */
#include "engine/prefs/UserDataFolder.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <string>
#include <fstream>
#include <system_error>

#include <stdlib.h>
#include <unistd.h>

namespace engine {

std::optional<std::filesystem::path> UserDataFolder::OverrideFromArgs(int argc, const char* const* argv) {
    constexpr std::string_view kFlag = "--data-dir";
    for (int i = 1; i < argc; ++i) {
        // A null entry reads as an empty string, which matches neither form of the flag.
        std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == kFlag) {
            // The first bare flag decides: with nothing usable after it the search ends, even if a
            // later argument repeats the flag properly.
            if (i + 1 < argc && argv[i + 1] && *argv[i + 1]) return std::filesystem::path(argv[i + 1]);
            Log::Error("[UserDataFolder] --data-dir needs a folder after it; using the default folder");
            return std::nullopt;
        }
        // "--data-dir=" with nothing after it passes this test and gives an empty path, which
        // Locate treats as no override.
        if (arg.size() > kFlag.size() && arg.substr(0, kFlag.size() + 1) == "--data-dir=")
            return std::filesystem::path(arg.substr(kFlag.size() + 1));
    }
    return std::nullopt;
}

std::filesystem::path UserDataFolder::Locate(const std::optional<std::filesystem::path>& overrideDir,
                                         std::string_view xdgDataHome, std::string_view home) {
    if (overrideDir && !overrideDir->empty()) return *overrideDir;
    if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "zentrix";
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "zentrix";
    return std::filesystem::path("zentrix-data");
}

std::filesystem::path UserDataFolder::Locate(const std::optional<std::filesystem::path>& overrideDir) {
    // getenv returns null for an unset variable, and a string_view must not be made from null.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return Locate(overrideDir, xdg ? xdg : "", home ? home : "");
}

bool UserDataFolder::Prepare(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        Log::Error("[UserDataFolder] cannot create the data folder '{}': {}; nothing will be saved", dir.string(),
                   ec ? ec.message() : std::string("it is not a folder"));
        return false;
    }
    // Permissions alone do not tell (read-only mounts, root): try to write, in a file made new
    // under a name nothing else holds (mkstemp picks another name when one is taken).
    std::string probe = (dir / ".write-probe-XXXXXX").string();
    // mkstemp writes the chosen name over the X's, so probe holds the real path for the removal
    // below.
    const int fd = ::mkstemp(probe.data());
    bool written = fd >= 0;
    if (written) {
        written = ::write(fd, "ok", 2) == 2;
        // close stands first so that it runs even after a short write; some file systems report a
        // failed write only here.
        written = ::close(fd) == 0 && written;
        std::filesystem::remove(probe, ec);
    }
    if (!written) {
        Log::Error("[UserDataFolder] the data folder '{}' is not writable; nothing will be saved", dir.string());
        return false;
    }
    return true;
}

bool UserDataFolder::StorePathFits(const std::filesystem::path& dir, std::string* why) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
    if (ec) absolute = dir;
    // The longest of the store's files: its rollback journal.
    const std::size_t length = (absolute / "prefs.sqlite-journal").string().size();
    // size() counts bytes. The separator and "prefs.sqlite-journal" take 21 of them, so a folder
    // path of up to 490 bytes fits.
    if (length <= kMaxStorePath) return true;
    if (why != nullptr)
        *why = "the path of its save file would be " + std::to_string(length) + " characters long, more than the " +
               std::to_string(kMaxStorePath) + " the store allows";
    return false;
}

std::optional<std::filesystem::path> UserDataFolder::FromArgs(int argc, const char* const* argv) {
    std::filesystem::path dir = Locate(OverrideFromArgs(argc, argv));
    if (!Prepare(dir)) return std::nullopt;
    return dir;
}

}  // namespace engine
