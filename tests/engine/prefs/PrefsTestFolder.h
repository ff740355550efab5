/*
 * Makes a uniquely named directory under the system's temporary path and deletes it with its
 * contents on destruction.
 */
#pragma once
// A scratch folder for one test, removed afterwards.
#include <filesystem>
#include <string>

#include <stdlib.h>

namespace zxtest {

class PrefsTestFolder {
public:
    PrefsTestFolder() {
        // mkdtemp writes the final name over the X's, so it needs a string it may change.
        std::string pattern = (std::filesystem::temp_directory_path() / "zx-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~PrefsTestFolder() {
        std::error_code ec;
        // The path stays empty when creation failed, and then nothing is removed.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    PrefsTestFolder(const PrefsTestFolder&) = delete;
    PrefsTestFolder& operator=(const PrefsTestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace zxtest
