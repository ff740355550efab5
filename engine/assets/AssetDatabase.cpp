/*
 * Turns asset paths into files under one root folder and keeps what was read in three maps, one
 * each for parsed documents, texts and sprite files. Start-up uses the static functions first, to
 * choose the root that the constructor takes. The caching loaders then work alike: under the mutex
 * they look in the map, add an empty entry, check the path through FileFor, read the disk, and
 * fill the entry on success. An entry left empty records a failure, so asking again returns
 * nothing without another disk read or log line. ReadJsonText and List bypass the maps and the
 * lock.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/json/ParsedJson.h"
#include "engine/log/Log.h"
#include "engine/platform/WorkerPriority.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#ifndef ZENTRIX_SOURCE_DIR
#define ZENTRIX_SOURCE_DIR ""
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

// A dot counts only inside the last segment and not as its first character after a slash.
// "v1.2/Intro" has its last dot at 2 and its slash at 4, so it has no extension; neither has
// "Data/.hidden".
bool HasExtension(std::string_view path) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1);
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::error_code ec;
    // The check also turns away folders, which some systems let a stream open.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // One read of the whole file (the tables are megabytes; a character at a time is slow).
    // The size is a hint: a file that grew or shrank meanwhile is still read to its end.
    const auto size = fs::file_size(file, ec);
    // file_size returns the largest possible value on failure, so the error must be tested before
    // the size is used. With a size of 0 the read below takes nothing and the append reads the
    // whole file.
    std::string text(ec ? 0 : static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    // The stream is still good only when the full size was read, so this picks up whatever was
    // added since. A short read has already set the end and fail flags, and the resize has trimmed
    // the unused tail.
    if (in) text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

AssetDatabase::AssetDatabase(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<fs::path> AssetDatabase::ExplicitDirFromArgs(int argc, const char* const* argv) {
    constexpr std::string_view kFlag = "--assets";
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == kFlag) {
            // Whatever follows the flag is taken as the folder, even if it starts with dashes. The
            // first --assets decides, and later ones are not looked at.
            if (i + 1 < argc && argv[i + 1] && *argv[i + 1]) return fs::path(argv[i + 1]);
            Log::Error("[Assets] --assets needs a folder after it; looking for the assets folder instead");
            return std::nullopt;
        }
        // The flag with "=" is 9 characters, so at least 10 are needed: "--assets=x" gives "x",
        // while a bare "--assets=" is passed over and the search goes on.
        if (arg.size() > kFlag.size() + 1 && arg.substr(0, kFlag.size() + 1) == "--assets=")
            return fs::path(arg.substr(kFlag.size() + 1));
    }
    return std::nullopt;
}

fs::path AssetDatabase::ProgramPath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    // Discover uses only the parent folder of this path, so the file name matters just for its log
    // message.
    if (argv0 == nullptr || *argv0 == '\0') return fs::current_path(ec) / "zentrix";
    return fs::absolute(argv0, ec);
}

std::optional<fs::path> AssetDatabase::Discover(const std::optional<fs::path>& explicitDir,
                                                const fs::path& programPath) {
    return Discover(explicitDir, programPath, fs::path(ZENTRIX_SOURCE_DIR));
}

std::optional<fs::path> AssetDatabase::Discover(const std::optional<fs::path>& explicitDir,
                                                const fs::path& programPath, const fs::path& sourceTree) {
    if (explicitDir) {
        // An explicit folder that is missing ends the search; falling back would quietly run with
        // other assets than the ones asked for.
        if (IsDirectory(*explicitDir)) return *explicitDir;
        Log::Error("[Assets] the assets folder given with --assets, '{}', does not exist", explicitDir->string());
        return std::nullopt;
    }
    std::error_code ec;
    fs::path dir = fs::absolute(programPath, ec).parent_path();
    // For /opt/game/bin/app this tries assets in /opt/game/bin, /opt/game, /opt and then /. The
    // root is its own parent, which is what ends the walk there.
    while (!dir.empty()) {
        if (IsDirectory(dir / "assets")) return dir / "assets";
        fs::path parent = dir.parent_path();
        if (parent == dir) break;
        dir = std::move(parent);
    }
    if (!sourceTree.empty() && IsDirectory(sourceTree / "assets")) return sourceTree / "assets";
    Log::Error("[Assets] no assets folder beside '{}' or its parents, nor in the source tree '{}'; use --assets DIR",
               programPath.string(), sourceTree.string());
    return std::nullopt;
}

bool AssetDatabase::IsSafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    // Refuses any path with a colon as second character, on every platform.
    if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    // Compares whole segments, so "a/../b" is refused at its second segment while "a..b" passes.
    // After the last segment start becomes size + 1, which ends the loop.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> AssetDatabase::FileFor(std::string_view relativePath) const {
    if (!IsSafeAssetPath(relativePath)) {
        Log::Error("[Assets] rejected the asset path '{}': asset paths are relative and stay inside the assets folder",
                   relativePath);
        return std::nullopt;
    }
    return root_ / fs::path(std::string(relativePath));
}

const nlohmann::json* AssetDatabase::LoadJson(std::string_view assetPath) {
    // Held through reading and parsing, so two threads asking for the same document parse it once;
    // the second waits and finds the entry.
    std::lock_guard lock(mutex_);
    if (auto it = json_.find(assetPath); it != json_.end()) return it->second ? &*it->second : nullptr;
    // The entry goes in before anything can fail, so each early return below leaves it empty as
    // the record of failure. Map nodes don't move when others are added, which keeps returned
    // pointers valid. The key is the path as spelled: with and without ".json" are two entries
    // with two trees.
    auto& slot = json_[std::string(assetPath)];

    auto file = FileFor(assetPath);
    if (!file) return nullptr;
    if (!EndsWith(assetPath, ".json")) *file += ".json";
    const auto text = ReadWholeFile(*file);
    if (!text) {
        Log::Error("[Assets] missing JSON asset '{}': no readable file '{}'", assetPath, file->string());
        return nullptr;
    }
    ParsedJson parsed = ParseJson(*text, file->string());
    if (!parsed) {
        Log::Error("[Assets] {}", parsed.Error());
        return nullptr;
    }
    slot = std::move(parsed).Value();
    return &*slot;
}

std::optional<std::string> AssetDatabase::ReadJsonText(std::string_view assetPath) const {
    // Checks the path directly because FileFor would log a refusal, and this function promises
    // silence.
    if (!IsSafeAssetPath(assetPath)) return std::nullopt;
    fs::path file = root_ / fs::path(std::string(assetPath));
    if (!EndsWith(assetPath, ".json")) file += ".json";
    return ReadWholeFile(file);
}

const std::string* AssetDatabase::LoadText(std::string_view assetPath) {
    std::lock_guard lock(mutex_);
    if (auto it = text_.find(assetPath); it != text_.end()) return it->second ? &*it->second : nullptr;
    auto& slot = text_[std::string(assetPath)];

    const auto file = FileFor(assetPath);
    if (!file) return nullptr;
    auto text = ReadWholeFile(*file);
    // The exact name is tried first; only a path without an extension gets the second try, so
    // "Texts/Intro" may find "Texts/Intro.txt".
    if (!text && !HasExtension(assetPath)) {
        fs::path withTxt = *file;
        withTxt += ".txt";
        text = ReadWholeFile(withTxt);
    }
    if (!text) {
        Log::Error("[Assets] missing text asset '{}': no readable file '{}'", assetPath, file->string());
        return nullptr;
    }
    slot = std::move(text);
    return &*slot;
}

// Returns a copy of the path, so unlike the loaders' pointers it outlives ClearCache.
std::optional<fs::path> AssetDatabase::ResolveSprite(std::string_view assetPath) {
    std::lock_guard lock(mutex_);
    if (auto it = sprites_.find(assetPath); it != sprites_.end()) return it->second;
    auto& slot = sprites_[std::string(assetPath)];

    const auto base = FileFor(assetPath);
    if (!base) return std::nullopt;
    std::error_code ec;
    if (EndsWith(assetPath, ".svg") || EndsWith(assetPath, ".png")) {
        if (fs::is_regular_file(*base, ec)) slot = *base;
    } else {
        // The order makes .svg win when both exist. The extension is appended, not replaced, so
        // "Icon.v2" is looked up as "Icon.v2.svg".
        for (const char* extension : {".svg", ".png"}) {
            fs::path candidate = *base;
            candidate += extension;
            if (fs::is_regular_file(candidate, ec)) {
                slot = std::move(candidate);
                break;
            }
        }
    }
    if (!slot) Log::Error("[Assets] missing sprite '{}': no .svg or .png at '{}'", assetPath, base->string());
    return slot;
}

std::vector<AssetDatabase::Entry> AssetDatabase::List(std::string_view folder, std::string_view extension,
                                                      bool recursive) const {
    std::vector<Entry> entries;
    fs::path dir = root_;
    if (!folder.empty()) {
        const auto resolved = FileFor(folder);
        if (!resolved) return entries;
        dir = *resolved;
    }
    if (!IsDirectory(dir)) {
        Log::Error("[Assets] cannot list '{}': no folder '{}'", folder, dir.string());
        return entries;
    }
    std::string wanted(extension);
    if (!wanted.empty() && wanted.front() != '.') wanted.insert(wanted.begin(), '.');

    auto consider = [&](const fs::directory_entry& item) {
        std::error_code ec;
        if (!item.is_regular_file(ec)) return;
        // Relative to the root even when a subfolder is listed, so an entry's path can be passed
        // straight back to the loaders.
        const fs::path relative = item.path().lexically_relative(root_);
        const std::string name = item.path().filename().string();
        if (name.empty() || name.front() == '.') return;
        const std::string ext = item.path().extension().string();
        if (!wanted.empty() && ext != wanted) return;
        fs::path stem = relative;
        // Drops only the last extension: "A/b.c.json" becomes path "A/b.c" with extension ".json".
        stem.replace_extension();
        entries.push_back({stem.generic_string(), ext});
    };
    std::error_code ec;
    if (recursive) {
        for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const std::string name = it->path().filename().string();
            std::error_code dirEc;
            if (!name.empty() && name.front() == '.' && it->is_directory(dirEc)) {
                // Skipping a hidden folder's own entry isn't enough; without this the iterator
                // would still descend and list the files inside.
                it.disable_recursion_pending();
                continue;
            }
            consider(*it);
        }
    } else {
        for (auto it = fs::directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::directory_iterator(); it.increment(ec))
            consider(*it);
    }
    // Directory iteration has no set order. The extension breaks ties, so Coin.png comes before
    // Coin.svg.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.path != b.path ? a.path < b.path : a.extension < b.extension;
    });
    return entries;
}

// Failures are forgotten too, so an asset that was missing is looked for again at the next
// request.
void AssetDatabase::ClearCache() {
    std::lock_guard lock(mutex_);
    json_.clear();
    text_.clear();
    sprites_.clear();
}

// The path must be spelled as it was for LoadJson, since the map is searched by that exact key; an
// unknown one does nothing.
void AssetDatabase::ForgetJson(std::string_view assetPath) {
    std::lock_guard lock(mutex_);
    auto it = json_.find(assetPath);
    if (it == json_.end()) return;
    // The tree is moved out first, so erasing the entry is cheap and the lock is held only
    // briefly.
    std::optional<nlohmann::json> tree = std::move(it->second);
    json_.erase(it);
    // A recorded failure or a single value such as a number has no tree to take apart, so no
    // thread is started.
    if (!tree || tree->is_primitive()) return;
    letGo_.emplace_back([tree = std::move(*tree)]() mutable {
        YieldToTheGame();  // the frames come first, even on a single free core
        // Moving the capture into a local frees the tree when the local goes out of scope, on the
        // worker and after its priority was lowered. The lambda is mutable because a const capture
        // couldn't be moved from.
        const nlohmann::json freed = std::move(tree);
    });
}

}  // namespace engine
