#pragma once
// The assets folder: data tables, templates, sprites and other text assets, addressed by
// the paths the game uses ("Data/ItemsData", "Sprites/Icons/Coin"). Each asset is read
// once and kept for the run; a missing or broken asset logs one error and reads as absent.
// Paths come from data, so any path that would leave the assets folder (a ".." segment,
// an absolute path, a backslash) is rejected with an error.
//
//     auto root = engine::AssetDatabase::Discover(engine::AssetDatabase::ExplicitDirFromArgs(argc, argv),
//                                                 engine::AssetDatabase::ProgramPath(argv[0]));
//     engine::AssetDatabase assets(*root);
//     if (const nlohmann::json* items = assets.LoadJson("Data/ItemsData")) { ... }
//
// Loading is safe from several threads; returned pointers stay valid until ClearCache() (or
// ForgetJson of their path).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class AssetDatabase {
public:
    // One asset file as the loaders address it: path "Prefabs/Enemies/Enemy3", extension ".json".
    struct Entry {
        std::string path;
        std::string extension;
        bool operator==(const Entry&) const = default;
    };

    explicit AssetDatabase(std::filesystem::path root);

    // "--assets DIR" or "--assets=DIR" from the command line, if present.
    static std::optional<std::filesystem::path> ExplicitDirFromArgs(int argc, const char* const* argv);
    // The running program's file (/proc/self/exe), else argv0 made absolute.
    static std::filesystem::path ProgramPath(const char* argv0);
    // Finds the assets folder: the explicit folder (which must exist), else "assets" beside
    // the program or in one of its parent folders, else "assets" in the source tree.
    // Logs one error and returns nullopt when there is none.
    static std::optional<std::filesystem::path> Discover(const std::optional<std::filesystem::path>& explicitDir,
                                                         const std::filesystem::path& programPath);
    // The same with the source tree given (tests).
    static std::optional<std::filesystem::path> Discover(const std::optional<std::filesystem::path>& explicitDir,
                                                         const std::filesystem::path& programPath,
                                                         const std::filesystem::path& sourceTree);

    const std::filesystem::path& Root() const { return root_; }

    // "Data/ItemsData" -> the parsed "Data/ItemsData.json" (".json" may also be given).
    const nlohmann::json* LoadJson(std::string_view assetPath);
    // The text of the same file, read afresh and not kept: a table filled straight from its text
    // needs no document. nullopt, with nothing logged, when the path is refused or no file can be
    // read; LoadJson of the path then says why.
    std::optional<std::string> ReadJsonText(std::string_view assetPath) const;
    // A text asset by its path with extension; without one, ".txt" is tried as well.
    const std::string* LoadText(std::string_view assetPath);
    // "Sprites/Icons/Coin" -> the .svg file, else the .png file (or the file as given when the
    // path already names one).
    std::optional<std::filesystem::path> ResolveSprite(std::string_view assetPath);

    // The asset files under `folder` ("" for everything), sorted by path, hidden files skipped.
    // `extension` (".json" or "json") filters; empty lists every file.
    std::vector<Entry> List(std::string_view folder, std::string_view extension = {}, bool recursive = true) const;

    // The file for a relative asset path, or nullopt (logged) when the path is not allowed.
    std::optional<std::filesystem::path> FileFor(std::string_view relativePath) const;
    // True when a data path stays inside the assets folder (no logging).
    static bool IsSafeAssetPath(std::string_view relativePath);

    // Forgets everything loaded (tools that reload content).
    void ClearCache();
    // Forgets one parsed document: a table read once at start-up and copied into its records
    // need not stay in memory as a tree. Pointers to it are no longer valid; the next LoadJson
    // reads the file again. Taking a large tree apart costs tens of milliseconds, so a worker
    // at the lowest priority does it while the game goes on.
    void ForgetJson(std::string_view assetPath);

private:
    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::map<std::string, std::optional<nlohmann::json>, std::less<>> json_;
    std::map<std::string, std::optional<std::string>, std::less<>> text_;
    std::map<std::string, std::optional<std::filesystem::path>, std::less<>> sprites_;
    std::vector<std::jthread> letGo_;  // the forgotten trees being freed; last: joined first
};

}  // namespace engine
