/*
 * Reads, replaces and renames files directly under one root folder. The methods that take a name
 * pass it through File, which yields a path under the root or nothing, before they touch the disk.
 * Failures come back as false or an empty optional, with the reason in the caller's error string
 * if one was given.
 */
#include "engine/platform/DataFolder.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace {

// On success the caller's string is left as it was, so it says nothing about the outcome.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

bool DataFolder::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Both separators are refused on every platform. Dots inside a longer name are fine: "a..b"
    // passes.
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

std::optional<std::filesystem::path> DataFolder::File(std::string_view name) const {
    if (!IsPlainName(name)) return std::nullopt;
    return root_ / std::filesystem::path(std::string(name));
}

bool DataFolder::Ensure(std::string* error) const {
    std::error_code ec;
    if (std::filesystem::is_directory(root_, ec)) return true;
    std::filesystem::create_directories(root_, ec);
    // The result of create_directories is not used, since it is also false when the folder already
    // exists; the error code and a second look decide.
    if (ec || !std::filesystem::is_directory(root_)) {
        SetError(error, "cannot create folder " + root_.string() + ": " + (ec ? ec.message() : "not a folder"));
        return false;
    }
    return true;
}

std::optional<std::string> DataFolder::Read(std::string_view name, std::string* error) const {
    auto path = File(name);
    if (!path) {
        SetError(error, "not a plain file name: " + std::string(name));
        return std::nullopt;
    }
    std::error_code ec;
    // Also turns away folders, which some systems let a stream open. An empty file is no failure:
    // it gives an empty string.
    if (!std::filesystem::is_regular_file(*path, ec)) {
        SetError(error, "missing file " + path->string());
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot read " + path->string());
        return std::nullopt;
    }
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        SetError(error, "cannot read " + path->string());
        return std::nullopt;
    }
    return contents;
}

bool DataFolder::WriteAtomically(std::string_view name, std::string_view contents, std::string* error) const {
    auto path = File(name);
    if (!path) {
        SetError(error, "not a plain file name: " + std::string(name));
        return false;
    }
    if (!Ensure(error)) return false;
    std::filesystem::path temp = *path;
    // The temporary file lies beside its target, so the rename stays within one file system. One
    // left from an earlier run is overwritten.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            SetError(error, "cannot write " + temp.string());
            return false;
        }
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        // Flushing before the check brings out errors such as a full disk here; the stream's
        // destructor would swallow them.
        out.flush();
        if (!out) {
            SetError(error, "cannot write " + temp.string());
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    // The stream was closed at the end of the block above; Windows may refuse to rename an open
    // file.
    std::error_code ec;
    std::filesystem::rename(temp, *path, ec);
    if (ec) {
        SetError(error, "cannot replace " + path->string() + ": " + ec.message());
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

bool DataFolder::Rename(std::string_view from, std::string_view to, std::string* error) const {
    auto a = File(from);
    auto b = File(to);
    if (!a || !b) {
        // When both names are bad, the first one is reported.
        SetError(error, "not a plain file name: " + std::string(a ? to : from));
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(*a, *b, ec);
    if (ec) {
        SetError(error, "cannot rename " + a->string() + " to " + b->string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool DataFolder::Exists(std::string_view name) const {
    auto path = File(name);
    std::error_code ec;
    // True for a subfolder too; a lookup error counts as absent.
    return path && std::filesystem::exists(*path, ec);
}

}  // namespace engine
