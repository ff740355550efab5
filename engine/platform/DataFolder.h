#pragma once
// The folder a device service keeps its files in. Services name their files
// with plain names ("analytics.jsonl"); a name that could leave the folder
// (separators, "..", an absolute path) is refused, so nothing read from
// outside can point a service elsewhere.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    DataFolder() = default;
    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }

    // True for a plain file name: not empty, not "." or "..", no '/' or '\\', no NUL.
    static bool IsPlainName(std::string_view name);

    // The path of a file inside the folder, or nothing when the name is not plain.
    std::optional<std::filesystem::path> File(std::string_view name) const;

    // Creates the folder (and its parents) when missing. False when it cannot.
    bool Ensure(std::string* error = nullptr) const;

    // Reads a whole file. Nothing when it is missing or unreadable (error says which).
    std::optional<std::string> Read(std::string_view name, std::string* error = nullptr) const;

    // Writes a whole file through a temporary sibling that is then renamed over
    // the target, so a crash leaves either the old or the new contents.
    bool WriteAtomically(std::string_view name, std::string_view contents, std::string* error = nullptr) const;

    // Renames one file of the folder to another, replacing the target.
    bool Rename(std::string_view from, std::string_view to, std::string* error = nullptr) const;

    bool Exists(std::string_view name) const;

private:
    std::filesystem::path root_;
};

}  // namespace engine
