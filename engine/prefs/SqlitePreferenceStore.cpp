/*
 * Loads a key-value table from an SQLite file into memory at construction and writes pending
 * changes back in one transaction on Save. TryOpen does the opening in stages (connect, check
 * integrity, check the schema, prepare statements, read the rows) and publishes values_ and db_
 * after the last one succeeds. The constructor acts on its result: it may retry read-only, or move
 * a damaged file aside and start a fresh one. Reads are served from values_, so the file is
 * touched again when Save has something to commit.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include "engine/log/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// sqlite3_close_v2 accepts null and also releases the handle that a failed open can leave behind.
struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Connections here report extended codes, whose low byte is the primary one: SQLITE_CORRUPT_VTAB
// is 267, and 267 & 0xff gives 11, SQLITE_CORRUPT.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A finished step: SQLITE_DONE, or the error code.
int StepToEnd(sqlite3_stmt* stmt) {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
    // The reset makes the prepared statement usable again; without it the next bind would be
    // refused as misuse. The step's own code is returned, so callers compare with SQLITE_DONE, not
    // SQLITE_OK.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc;
}

// "prefs.sqlite.corrupt", "x.corrupt.3": a copy kept aside earlier, never moved again.
bool IsAsideKey(std::string_view key) {
    // The last ".corrupt" (8 characters) counts. "x.corrupt.3" leaves ".3" and matches, while
    // "x.corrupted" leaves "ed" and "x.corrupt.old" leaves ".old", and neither does.
    const auto at = key.rfind(".corrupt");
    if (at == std::string_view::npos) return false;
    std::string_view rest = key.substr(at + 8);
    if (rest.empty()) return true;
    if (rest.front() != '.' || rest.size() < 2) return false;
    return rest.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

// "file:/path?immutable=1", with the characters that mean something in a URI escaped.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        // '#' is 0x23, so "/a#1" becomes "file:/a%231?immutable=1"; unescaped, SQLite would cut
        // the path at the '#'.
        if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else uri += c;
    }
    return uri + "?immutable=1";
}

}  // namespace

struct SqlitePreferenceStore::Database {
    // Declared before the statements, so it is destroyed after them and closes with none left
    // open.
    Connection connection;
    Statement begin, commit, rollback, upsert, remove, clear;

    sqlite3* Handle() const { return connection.get(); }
    std::string Message() const { return sqlite3_errmsg(connection.get()); }

    int Prepare(const char* sql, Statement& out) {
        sqlite3_stmt* stmt = nullptr;
        // The persistent flag tells SQLite that the statement will be kept and reused. On an error
        // stmt stays null, so `out` ends up empty.
        const int rc = sqlite3_prepare_v3(Handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        out.reset(stmt);
        return rc;
    }

    // Runs a statement with no parameters to the end (pragmas, schema); rows are ignored
    // except that the first text column of the first row lands in `firstValue`.
    int Run(const char* sql, std::string* firstValue = nullptr) {
        Statement stmt;
        int rc = Prepare(sql, stmt);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(stmt.get());
        // With no row, firstValue keeps what the caller put there. TryOpen relies on this: a
        // `kind` that stays empty means there is no 'prefs' entry in the schema.
        if (rc == SQLITE_ROW && firstValue) {
            const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
            *firstValue = text ? reinterpret_cast<const char*>(text) : "";
        }
        while (rc == SQLITE_ROW) rc = sqlite3_step(stmt.get());
        // A finished statement counts as SQLITE_OK here, unlike in StepToEnd, so Run and Prepare
        // share one success code.
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
};

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, Access access)
    : file_(std::move(file)), access_(access) {
    OpenResult result = TryOpen();
    std::error_code existsError;
    if (result == OpenResult::Failed && access_ == Access::ReadWrite && std::filesystem::exists(file_, existsError)) {
        // An intact store that cannot be opened for writing (a nearly full disk has no room for
        // the write-ahead log's index) is still the player's progress: it is played as stored.
        access_ = Access::ReadOnly;
        result = TryOpen();
        if (result == OpenResult::Ok) {
            Log::Error("[Prefs] the store '{}' can only be read (is the disk full?); the progress is shown as stored "
                       "and nothing will be saved",
                       file_.string());
        } else {
            // Damage found by the read-only retry counts as Failed too, so the block below does
            // not move the file after a first attempt that found none.
            access_ = Access::ReadWrite;
            result = OpenResult::Failed;
        }
    }
    // TryOpen's local Database is already destroyed, so no connection of this store is open while
    // the file is renamed. After the move the next TryOpen finds no file at that path and creates
    // one.
    if (result == OpenResult::Damaged) {
        db_.reset();
        if (access_ == Access::ReadOnly) {
            Log::Error("[Prefs] the damaged store '{}' cannot be moved aside in a folder that cannot be written; "
                       "preferences will not be saved",
                       file_.string());
            result = OpenResult::Failed;
        } else if (MoveDamagedFileAside()) {
            result = TryOpen();
        } else {
            result = OpenResult::Failed;
        }
        // A second attempt that reports damage again also ends as Failed; there is no third try.
        if (result != OpenResult::Ok && access_ == Access::ReadWrite) {
            Log::Error("[Prefs] could not start a fresh store at '{}'; preferences will not be saved",
                       file_.string());
            result = OpenResult::Failed;
        }
    }
    if (result != OpenResult::Ok) db_.reset();
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenInFolder(const std::filesystem::path& dataFolder,
                                                                           Access access) {
    return std::make_unique<SqlitePreferenceStore>(dataFolder / kFileName, access);
}

// Works on a local Database, so an early return closes the connection and leaves values_ and db_
// as they were. Damaged lets the constructor move the file aside; Failed leaves it in place.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::TryOpen() {
    const bool readOnly = access_ == Access::ReadOnly;
    std::error_code existsError;
    if (readOnly && !std::filesystem::exists(file_, existsError)) {
        Log::Error("[Prefs] there is no store at '{}' and its folder cannot be written; preferences will not be saved",
                   file_.string());
        return OpenResult::Failed;
    }

    auto db = std::make_unique<Database>();
    // Read-only, a store in write-ahead-log mode needs its shared-memory file; where that
    // cannot be made the file is read as it stands (immutable).
    auto connect = [&](bool immutable) {
        sqlite3* raw = nullptr;
        int rc = SQLITE_OK;
        if (!readOnly) {
            rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        } else if (!immutable) {
            rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
        } else {
            // The immutable flag tells SQLite that nothing changes the file, so it takes no locks
            // and needs no shared-memory file.
            rc = sqlite3_open_v2(ImmutableUri(file_).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        }
        // A failed open can still give a handle that carries the error message. Owning it before
        // rc is looked at lets the caller log that message and gets the handle closed.
        db->connection.reset(raw);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(raw, 1);
            // Waits up to 2 seconds for another connection's lock before a statement gives
            // SQLITE_BUSY.
            sqlite3_busy_timeout(raw, 2000);
        }
        return rc;
    };
    // SQLite puts off reading the file until the first statement, so a file that is no database
    // usually passes here and is caught by the integrity check below.
    int rc = connect(false);
    if (rc != SQLITE_OK) {
        Log::Error("[Prefs] cannot open the store '{}': {}; preferences will not be saved", file_.string(),
                   db->connection ? db->Message() : std::string(sqlite3_errstr(rc)));
        return OpenResult::Failed;
    }

    // Turns an SQLite code into the result the constructor acts on: 11 (SQLITE_CORRUPT) or 26
    // (SQLITE_NOTADB) gives Damaged, while 5 (SQLITE_BUSY) or 13 (SQLITE_FULL) says nothing
    // against the contents and gives Failed.
    auto fail = [&](const char* what, int code) {
        if (IsDamage(code)) {
            Log::Error("[Prefs] the store '{}' is damaged ({}: {}); moving it aside and starting fresh",
                       file_.string(), what, db->Message());
            return OpenResult::Damaged;
        }
        Log::Error("[Prefs] cannot use the store '{}' ({}: {}); preferences will not be saved", file_.string(),
                   what, db->Message());
        return OpenResult::Failed;
    };
    // For faults found in what a query returned: the statement itself succeeded, so there is no
    // SQLite code or message to report.
    auto damaged = [&](const std::string& why) {
        Log::Error("[Prefs] the store '{}' is damaged ({}); moving it aside and starting fresh", file_.string(), why);
        return OpenResult::Damaged;
    };

    std::string check;
    rc = db->Run("PRAGMA quick_check", &check);
    // Damage is not retried, since reading the same bytes another way would not mend them. Other
    // errors may come from the missing shared-memory file, so a read-only store gets a second
    // connection and a second check.
    if (readOnly && rc != SQLITE_OK && !IsDamage(rc)) {
        if ((rc = connect(true)) != SQLITE_OK) return fail("opening read-only", rc);
        rc = db->Run("PRAGMA quick_check", &check);
    }
    if (rc != SQLITE_OK) return fail("integrity check", rc);
    // quick_check itself succeeds on a broken file and returns its findings as rows, with a single
    // "ok" when there are none. Hence the text is tested as well as the code.
    if (check != "ok") return damaged("integrity check: " + check);

    // A valid file that is not a preference store (another program's, an older layout) is
    // treated like a damaged one: kept aside, never written into.
    std::string kind;
    // The name may also belong to a view or an index, so the type is read instead of just testing
    // that the entry exists.
    if ((rc = db->Run("SELECT type FROM sqlite_master WHERE name = 'prefs'", &kind)) != SQLITE_OK)
        return fail("reading the schema", rc);
    if (!kind.empty() && kind != "table") return damaged(fmt::format("'prefs' is a {}, not a table", kind));
    if (!kind.empty()) {
        Statement columns;
        if ((rc = db->Prepare("SELECT name, pk FROM pragma_table_info('prefs')", columns)) != SQLITE_OK)
            return fail("reading the schema", rc);
        std::vector<std::pair<std::string, int>> found;
        while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
            found.emplace_back(name ? name : "", sqlite3_column_int(columns.get(), 1));
        }
        if (rc != SQLITE_DONE) return fail("reading the schema", rc);
        // pk is the column's place in the primary key counted from 1, or 0 outside it. The whole
        // list is compared, so an extra, missing or reordered column fails as well.
        const std::vector<std::pair<std::string, int>> expected{{"key", 1}, {"value", 0}};
        if (found != expected) return damaged("its 'prefs' table does not have the store's key and value columns");
    }

    // Only a file that is the store's own is changed.
    if (!readOnly) {
        // The write-ahead log keeps the last commit intact whenever the process dies; full sync
        // makes a finished commit survive a power cut too. Saves are rare, so the sync is cheap.
        std::string mode;
        if ((rc = db->Run("PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail("journal mode", rc);
        if (mode != "wal") Log::Warning("[Prefs] '{}' uses the {} journal instead of WAL", file_.string(), mode);
        if ((rc = db->Run("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail("sync mode", rc);
    }

    if (kind.empty() && !readOnly) {
        // The value column has no declared type, so SQLite converts nothing on the way in: the
        // string "12" stays text and the float 1.0 stays a float. The loading loop below depends
        // on this to tell the types apart.
        if ((rc = db->Run("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) != SQLITE_OK)
            return fail("creating the table", rc);
        // A fresh table now takes the same path as an existing one. A read-only file without the
        // table keeps `kind` empty, its statements stay null, and Save recognises it by the null
        // `begin`.
        kind = "table";
    }
    struct Prepared {
        const char* sql;
        Statement* out;
    };
    // BEGIN IMMEDIATE takes the write lock at once, so a competing writer shows up at the begin
    // and not halfway through the changes. Save binds by the numbers used here: ?1 is the key, ?2
    // the value.
    const Prepared statements[] = {
        {"BEGIN IMMEDIATE", &db->begin},
        {"COMMIT", &db->commit},
        {"ROLLBACK", &db->rollback},
        {"INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
         &db->upsert},
        {"DELETE FROM prefs WHERE key = ?1", &db->remove},
        {"DELETE FROM prefs", &db->clear},
    };
    if (!kind.empty())
        for (const Prepared& p : statements)
            if ((rc = db->Prepare(p.sql, *p.out)) != SQLITE_OK) return fail("preparing statements", rc);

    std::map<std::string, PreferenceValue, std::less<>> loaded;
    // Holds unusable and set-aside keys too, so a free name for a value moved aside can be found
    // without asking the database.
    std::set<std::string, std::less<>> allKeys;
    std::vector<std::pair<std::string, const char*>> unusable;  // key, what it holds
    if (!kind.empty()) {
        Statement select;
        if ((rc = db->Prepare("SELECT key, value FROM prefs", select)) != SQLITE_OK) return fail("reading", rc);
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
            // The byte count is passed along so that a key with a zero byte inside is not cut
            // short.
            std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
            allKeys.insert(key);
            const char* problem = nullptr;
            switch (sqlite3_column_type(select.get(), 1)) {
                case SQLITE_INTEGER: {
                    const sqlite3_int64 v = sqlite3_column_int64(select.get(), 1);
                    // SQLite integers have 64 bits: 2147483648 does not fit a 32-bit int and is
                    // reported instead of wrapping. The key is moved from only where the value is
                    // accepted, so it is still intact for the report below.
                    if (std::in_range<int>(v)) loaded.emplace(std::move(key), static_cast<int>(v));
                    else problem = "an integer out of range";
                    break;
                }
                case SQLITE_FLOAT: {
                    const double v = sqlite3_column_double(select.get(), 1);
                    // Infinity passes, since a float can hold it. A finite 1e39 is beyond the
                    // largest float, about 3.4e38, and converting it would be undefined.
                    if (!std::isfinite(v) || std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))
                        loaded.emplace(std::move(key), static_cast<float>(v));
                    else problem = "a float out of range";
                    break;
                }
                case SQLITE_TEXT: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
                    loaded.emplace(std::move(key),
                                   std::string(text ? text : "",
                                               static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1))));
                    break;
                }
                default:
                    // NULL and blobs end up here.
                    problem = "no int, float or string";
            }
            if (problem != nullptr) {
                // A kept copy still holds its unusable value, so each start finds it again.
                // Without this test "x.corrupt" would move to "x.corrupt.corrupt" at the next
                // start, and on from there.
                if (IsAsideKey(key)) Log::Warning("[Prefs] '{}': the kept copy '{}' holds {}", file_.string(), key, problem);
                else unusable.emplace_back(std::move(key), problem);
            }
        }
        if (rc != SQLITE_DONE) return fail("reading", rc);
    }

    // A value the store cannot hold moves to "<key>.corrupt" in the file before anything can be
    // saved over it; the key itself reads as missing.
    if (!unusable.empty() && readOnly) {
        for (const auto& [key, problem] : unusable)
            Log::Error("[Prefs] '{}': key '{}' holds {}; it is not used", file_.string(), key, problem);
    } else if (!unusable.empty()) {
        Statement move, drop;
        // The value is copied inside SQLite, so a blob or an oversized number is kept exactly
        // without passing through a C++ type.
        if ((rc = db->Prepare("INSERT INTO prefs (key, value) SELECT ?2, value FROM prefs WHERE key = ?1", move)) !=
                SQLITE_OK ||
            (rc = db->Prepare("DELETE FROM prefs WHERE key = ?1", drop)) != SQLITE_OK)
            return fail("keeping unusable values aside", rc);
        // One transaction covers all the moves, so a failure partway leaves each value under its
        // old key.
        if ((rc = StepToEnd(db->begin.get())) != SQLITE_DONE) return fail("keeping unusable values aside", rc);
        for (const auto& [key, problem] : unusable) {
            std::string aside = key + ".corrupt";
            // The key column is unique, so the insert needs a free name: with "x.corrupt" taken, n
            // = 2 gives "x.corrupt.2".
            for (int n = 2; allKeys.contains(aside); ++n) aside = fmt::format("{}.corrupt.{}", key, n);
            allKeys.insert(aside);
            sqlite3_bind_text(move.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(move.get(), 2, aside.data(), static_cast<int>(aside.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(drop.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            // The copy must come before the delete, because it reads the value from the old row.
            if ((rc = StepToEnd(move.get())) != SQLITE_DONE || (rc = StepToEnd(drop.get())) != SQLITE_DONE) {
                StepToEnd(db->rollback.get());
                return fail("keeping unusable values aside", rc);
            }
            Log::Error("[Prefs] '{}': key '{}' holds {}; it is kept as '{}'", file_.string(), key, problem, aside);
        }
        // A commit that fails can leave the transaction open, so it is rolled back; the rollback's
        // own result is ignored.
        if ((rc = StepToEnd(db->commit.get())) != SQLITE_DONE) {
            StepToEnd(db->rollback.get());
            return fail("keeping unusable values aside", rc);
        }
    }

    // Nothing after this point can return an error, so values and connection are published
    // together. Keys moved aside are not in `loaded`, and Reset leaves nothing pending because the
    // file already reflects the moves.
    values_.Reset(std::move(loaded));
    db_ = std::move(db);
    return OpenResult::Ok;
}

bool SqlitePreferenceStore::MoveDamagedFileAside() {
    std::error_code ec;
    std::filesystem::path target = file_;
    target += ".corrupt";
    // A rename would replace an existing target, so earlier copies are skipped: after
    // "prefs.sqlite.corrupt" comes "prefs.sqlite.corrupt.2".
    for (int n = 2; std::filesystem::exists(target, ec); ++n) {
        target = file_;
        target += fmt::format(".corrupt.{}", n);
    }
    std::filesystem::rename(file_, target, ec);
    if (ec) {
        Log::Error("[Prefs] cannot move the damaged store '{}' aside: {}", file_.string(), ec.message());
        return false;
    }
    // The journal files belong to the damaged database: they move with it, so the kept copy
    // opens as it was and the fresh store does not pick them up.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path side = file_;
        side += suffix;
        if (!std::filesystem::exists(side, ec)) continue;
        std::filesystem::path sideTarget = target;
        // SQLite looks for these files under the database's full name plus the suffix, so the log
        // must become "prefs.sqlite.corrupt-wal", not "prefs.sqlite-wal.corrupt".
        sideTarget += suffix;
        std::filesystem::rename(side, sideTarget, ec);
        if (ec) Log::Warning("[Prefs] cannot move '{}' aside: {}", side.string(), ec.message());
    }
    Log::Error("[Prefs] the damaged store was kept as '{}'", target.string());
    return true;
}

// True for the first failure since the last successful commit, so a game that saves often logs a
// lasting problem once. Save clears the flag after a commit.
bool SqlitePreferenceStore::ReportSaveFailure() {
    const bool first = !saveFailureReported_;
    saveFailureReported_ = true;
    return first;
}

bool SqlitePreferenceStore::Save() {
    // With nothing to write the save succeeds, even when no store is open.
    if (!values_.HasPending()) return true;
    if (!db_ || !db_->begin) {
        if (ReportSaveFailure())
            Log::Error("[Prefs] cannot save: the store '{}' is not open{}", file_.string(),
                       IsReadOnly() ? " for writing" : "");
        return false;
    }
    Database& db = *db_;
    // Shared exit for a failed step. The message is read before the rollback, which would replace
    // it. Autocommit is off only inside a transaction, so the rollback is skipped when the begin
    // failed or SQLite has already rolled back by itself. values_ is not touched, which keeps the
    // changes for the next Save.
    auto abort = [&](const char* what) {
        if (ReportSaveFailure())
            Log::Error("[Prefs] saving '{}' failed ({}: {}); the changes stay pending", file_.string(), what,
                       db.Message());
        if (!sqlite3_get_autocommit(db.Handle())) StepToEnd(db.rollback.get());
        return false;
    };

    if (StepToEnd(db.begin.get()) != SQLITE_DONE) return abort("begin");
    // The wipe runs before the changes, which were made after DeleteAll; the other order would
    // erase them.
    if (values_.PendingClear() && StepToEnd(db.clear.get()) != SQLITE_DONE) return abort("clear");
    for (const auto& [key, change] : values_.PendingChanges()) {
        // An empty change means a deleted key. Deleting a key that has no row succeeds too.
        sqlite3_stmt* stmt = change ? db.upsert.get() : db.remove.get();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (change) {
            // The bind call decides the type stored in the row, and with it the type the value has
            // after the next load. Widening a float to double loses nothing.
            if (const int* i = std::get_if<int>(&*change)) sqlite3_bind_int(stmt, 2, *i);
            else if (const float* f = std::get_if<float>(&*change)) sqlite3_bind_double(stmt, 2, *f);
            else {
                const std::string& s = std::get<std::string>(*change);
                sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        if (StepToEnd(stmt) != SQLITE_DONE) return abort(change ? "write" : "delete");
    }
    if (StepToEnd(db.commit.get()) != SQLITE_DONE) return abort("commit");
    // Pending changes are dropped only once the commit is done; clearing them earlier would lose
    // them if it failed.
    values_.MarkCommitted();
    saveFailureReported_ = false;
    return true;
}

}  // namespace engine
