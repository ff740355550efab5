#pragma once
// Preferences kept in one SQLite key/value table. Every value is loaded when the store
// opens; Set/Delete change memory only, and Save() writes all changes in one transaction
// (write-ahead log, full sync), so killing the process at any moment leaves the file
// readable with exactly what the last finished Save() committed.
//
// A damaged file is reported, renamed to "<file>.corrupt" (".corrupt.2", ... when taken;
// never deleted) and a fresh store takes its place; so is a valid SQLite file whose table is
// not the store's (other columns, no key, a view). A single value the store cannot hold (a
// BLOB, a null, an integer out of range) is moved to "<key>.corrupt" in the file at once, so
// whatever is later saved under the key never replaces it. When the file cannot be opened at
// all, the store still works in memory and Save() reports the failure.
//
// Opened read-only (a data folder that cannot be written), the stored values are read and
// used, nothing in the file is changed and every Save() fails. A failing Save() logs once;
// the next one logs again only after a save went through.
// Keys and values only ever reach SQL as bound parameters.
#include "engine/prefs/ValuesPreferenceStore.h"

#include <filesystem>
#include <memory>

namespace engine {

class SqlitePreferenceStore final : public ValuesPreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    enum class Access { ReadWrite, ReadOnly };

    explicit SqlitePreferenceStore(std::filesystem::path file, Access access = Access::ReadWrite);
    ~SqlitePreferenceStore() override;  // unsaved changes are dropped
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // The store file "prefs.sqlite" inside a data folder (see UserDataFolder).
    static std::unique_ptr<SqlitePreferenceStore> OpenInFolder(const std::filesystem::path& dataFolder,
                                                               Access access = Access::ReadWrite);

    bool Save() override;

    // False when the file could not be opened and the store only lives in memory.
    bool IsPersistent() const { return db_ != nullptr; }
    bool IsReadOnly() const { return access_ == Access::ReadOnly; }
    const std::filesystem::path& File() const { return file_; }

private:
    struct Database;  // the SQLite connection and its prepared statements

    enum class OpenResult { Ok, Damaged, Failed };
    OpenResult TryOpen();
    bool MoveDamagedFileAside();
    bool ReportSaveFailure();

    std::filesystem::path file_;
    Access access_ = Access::ReadWrite;
    bool saveFailureReported_ = false;
    std::unique_ptr<Database> db_;
};

}  // namespace engine
