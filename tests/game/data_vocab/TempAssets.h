/*
 * Gives tests the path of the real assets, or a scratch folder in the system's temporary directory
 * that lasts as long as its object.
 */
#pragma once
// A scratch assets folder for one test, removed afterwards, and the real assets folder.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zx_test {

inline std::filesystem::path RealAssets() { return std::filesystem::path(ZENTRIX_SOURCE_DIR) / "assets"; }

class TempAssets {
public:
    TempAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zx-vocab-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so pattern holds the real name only
        // after the call.
        if (mkdtemp(pattern.data()) != nullptr) root_ = pattern;
    }
    ~TempAssets() {
        std::error_code ec;
        // The error_code form does not throw on a file system error, which would be fatal in a
        // destructor.
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would remove the same folder a second time, while the other object may still use it.
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary | std::ios::trunc) << text;
    }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace zx_test
