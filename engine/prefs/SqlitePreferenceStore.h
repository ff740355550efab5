#pragma once
// Preferences kept in one SQLite key/value table. Every value is loaded when the store
// opens; Set/Delete change memory only, and Save() writes all changes in one transaction
// (write-ahead log, full sync), so killing the process at any moment leaves the file
// readable with exactly what the last finished Save() committed.
//
// A damaged file is reported, renamed to "<file>.corrupt" (".corrupt.2", ... when taken;
// never deleted) and a fresh store takes its place. When the file cannot be opened at all
// (unwritable folder), the store still works in memory and Save() reports the failure.
// Keys and values only ever reach SQL as bound parameters.
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PreferenceValues.h"

#include <filesystem>
#include <memory>

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    explicit SqlitePreferenceStore(std::filesystem::path file);
    ~SqlitePreferenceStore() override;  // unsaved changes are dropped
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // The store file "prefs.sqlite" inside a data folder (see DataFolder).
    static std::unique_ptr<SqlitePreferenceStore> OpenInFolder(const std::filesystem::path& dataFolder);

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    // False when the file could not be opened and the store only lives in memory.
    bool IsPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }
    bool HasUnsavedChanges() const { return values_.HasPending(); }

private:
    struct Database;  // the SQLite connection and its prepared statements

    enum class OpenResult { Ok, Damaged, Failed };
    OpenResult TryOpen();
    bool MoveDamagedFileAside();

    std::filesystem::path file_;
    std::unique_ptr<Database> db_;
    PreferenceValues values_;
};

}  // namespace engine
