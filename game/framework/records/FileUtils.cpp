/*
 * Joins, splits and converts '/' separated paths and reads or writes whole files. Both WriteToFile
 * forms and both CreateEmpty forms end in the folder-and-name WriteToFile, which decides about
 * existing files and then has CanWrite prepare the folder and the file. Filesystem queries use
 * error codes, so a failed query counts as "not there" instead of throwing.
 */
#include "game/framework/records/FileUtils.h"

#include "engine/core/HexDigit.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace game {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(std::string_view text) { return fs::path(std::string(text)); }

}  // namespace

std::string FileUtils::PersistentDataPathUri(std::string_view persistentFolder, std::string_view fileName) {
    return PathToUri(Combine(persistentFolder, fileName));
}

// A path that already has the scheme is returned unchanged, so applying this twice does no harm.
// Nothing is percent-encoded here.
std::string FileUtils::PathToUri(std::string_view filePath) {
    if (filePath.starts_with(UriSchemeFile)) return std::string(filePath);
    return std::string(UriSchemeFile) + std::string(filePath);
}

std::string FileUtils::FileUriToLocalPath(std::string_view uri) {
    std::string_view path = uri.starts_with(UriSchemeFile) ? uri.substr(UriSchemeFile.size()) : uri;
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Both hex digits must lie inside the text: "a%20b" gives 2 * 16 + 0 = 32, a space. A '%'
        // that is cut short or followed by other characters is copied as it stands.
        if (path[i] == '%' && i + 2 < path.size()) {
            const int hi = engine::HexDigit(path[i + 1]);
            const int lo = engine::HexDigit(path[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += path[i];
    }
    return out;
}

// True for regular files only; a folder of that name gives false.
bool FileUtils::Exists(std::string_view filePath) {
    if (filePath.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(PathOf(filePath), ec);
}

bool FileUtils::Exists(std::string_view dir, std::string_view fileName) { return Exists(Combine(dir, fileName)); }

// The separator is added unconditionally, so a folder that already ends in '/' yields a double
// one.
std::string FileUtils::Combine(std::string_view dir, std::string_view fileName) {
    std::string out(dir);
    out += '/';
    out += fileName;
    return out;
}

// "a/b/c.txt" gives "a/b" and "c.txt". "/c.txt" succeeds with an empty folder and "a/" with an
// empty name; CanWrite later refuses both.
bool FileUtils::UnCombine(std::string_view filePath, std::string& dir, std::string& fileName) {
    dir.clear();
    fileName.clear();
    const std::size_t slash = filePath.rfind('/');
    if (filePath.empty() || slash == std::string_view::npos) return false;
    dir = std::string(filePath.substr(0, slash));
    fileName = std::string(filePath.substr(slash + 1));
    return true;
}

std::optional<std::string> FileUtils::ReadFile(std::string_view filePath) {
    if (filePath.empty()) {
        engine::Log::Error("[FileUtils] Null filePath");
        return std::nullopt;
    }
    if (!Exists(filePath)) {
        engine::Log::Error("[FileUtils] File not exist: {}", filePath);
        return std::nullopt;
    }
    std::ifstream in(PathOf(filePath), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        engine::Log::Error("[FileUtils] File not readable: {}", filePath);
        return std::nullopt;
    }
    return data;
}

// With createIfNotExist the missing folders and an empty file are really created, so a true result
// means the file exists afterwards.
bool FileUtils::CanWrite(std::string_view dir, std::string_view fileName, bool createIfNotExist) {
    if (dir.empty() || fileName.empty()) {
        engine::Log::Error("[FileUtils] Null Input Path");
        return false;
    }
    std::error_code ec;
    if (!fs::is_directory(PathOf(dir), ec)) {
        if (!createIfNotExist) {
            engine::Log::Error("[FileUtils] Directory not found: {}", dir);
            return false;
        }
        fs::create_directories(PathOf(dir), ec);
        if (ec) {
            engine::Log::Error("[FileUtils] Directory not found: {} ({})", dir, ec.message());
            return false;
        }
    }
    if (Exists(dir, fileName)) return true;
    if (!createIfNotExist) return false;
    // Append mode creates the file without cutting content that might have appeared since the
    // check above.
    std::ofstream create(PathOf(Combine(dir, fileName)), std::ios::binary | std::ios::app);
    return static_cast<bool>(create);
}

bool FileUtils::WriteToFile(std::string_view dir, std::string_view fileName, std::string_view content,
                            bool overrideExist) {
    // Has to run before CanWrite, which creates the file and would make every target look
    // existing. This refusal is not logged. Empty names skip the test so that CanWrite reports
    // them.
    if (!dir.empty() && !fileName.empty() && Exists(dir, fileName) && !overrideExist) return false;
    if (CanWrite(dir, fileName, true)) {
        std::ofstream out(PathOf(Combine(dir, fileName)), std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Closing flushes the buffer, and a failed flush shows in the stream state only then, so
        // the result is tested afterwards.
        out.close();
        if (out) return true;
    }
    engine::Log::Error("[FileUtils] Failed write to file: {}/{}", dir, fileName);
    return false;
}

bool FileUtils::WriteToFile(std::string_view filePath, std::string_view content, bool overrideExist) {
    std::string dir, fileName;
    if (!UnCombine(filePath, dir, fileName)) return false;
    return WriteToFile(dir, fileName, content, overrideExist);
}

// With overrideExists an existing file is truncated to zero bytes; without it the file is left
// alone and the result is false.
bool FileUtils::CreateEmpty(std::string_view filePath, bool overrideExists) {
    return WriteToFile(filePath, std::string_view{}, overrideExists);
}

bool FileUtils::CreateEmpty(std::string_view dir, std::string_view fileName, bool overrideExists) {
    return WriteToFile(dir, fileName, std::string_view{}, overrideExists);
}

}  // namespace game
