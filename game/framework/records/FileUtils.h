#pragma once
// FileUtils: small file helpers of the persistent stores. Paths are texts with '/'
// separators. Every failure is logged with the lines below and reported as false or
// nothing; no error escapes to the caller.
//
//   "Null filePath"                 ReadFile of an empty path
//   "File not exist: {0}"           ReadFile of a missing file
//   "Null Input Path"               a write with an empty folder or file name
//   "Directory not found: {0}"      a write into a missing folder without createIfNotExist
//   "Failed write to file: {0}/{1}" the file could not be written
#include <optional>
#include <string>
#include <string_view>

namespace game {

class FileUtils {
public:
    static constexpr std::string_view UriSchemeFile = "file://";

    // PathToUri of "{0}/{1}" with the persistent data folder and the file name.
    static std::string PersistentDataPathUri(std::string_view persistentFolder, std::string_view fileName);
    static std::string PathToUri(std::string_view filePath);
    // The path of a file URI, with %xx escapes decoded.
    static std::string FileUriToLocalPath(std::string_view uri);

    static bool Exists(std::string_view filePath);
    static bool Exists(std::string_view dir, std::string_view fileName);
    // "{dir}/{fileName}".
    static std::string Combine(std::string_view dir, std::string_view fileName);
    // Splits at the last '/'. False (outputs empty) for an empty path or one without '/'.
    static bool UnCombine(std::string_view filePath, std::string& dir, std::string& fileName);

    static std::optional<std::string> ReadFile(std::string_view filePath);
    // Writes the whole text; false when the file exists and !overrideExist, or on failure.
    static bool WriteToFile(std::string_view dir, std::string_view fileName, std::string_view content,
                            bool overrideExist);
    static bool WriteToFile(std::string_view filePath, std::string_view content, bool overrideExist);
    static bool CreateEmpty(std::string_view filePath, bool overrideExists);
    static bool CreateEmpty(std::string_view dir, std::string_view fileName, bool overrideExists);

private:
    static bool CanWrite(std::string_view dir, std::string_view fileName, bool createIfNotExist);
};

}  // namespace game
