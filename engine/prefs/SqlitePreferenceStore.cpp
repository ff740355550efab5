#include "engine/prefs/SqlitePreferenceStore.h"

#include "engine/log/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace engine {
namespace {

struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A finished step: SQLITE_DONE, or the error code.
int StepToEnd(sqlite3_stmt* stmt) {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc;
}

}  // namespace

struct SqlitePreferenceStore::Database {
    Connection connection;
    Statement begin, commit, rollback, upsert, remove, clear;

    sqlite3* Handle() const { return connection.get(); }
    std::string Message() const { return sqlite3_errmsg(connection.get()); }

    int Prepare(const char* sql, Statement& out) {
        sqlite3_stmt* stmt = nullptr;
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
        if (rc == SQLITE_ROW && firstValue) {
            const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
            *firstValue = text ? reinterpret_cast<const char*>(text) : "";
        }
        while (rc == SQLITE_ROW) rc = sqlite3_step(stmt.get());
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
};

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    OpenResult result = TryOpen();
    if (result == OpenResult::Damaged) {
        db_.reset();
        if (MoveDamagedFileAside()) result = TryOpen();
        else result = OpenResult::Failed;
        if (result != OpenResult::Ok) {
            Log::Error("[Prefs] could not start a fresh store at '{}'; preferences will not be saved",
                       file_.string());
            result = OpenResult::Failed;
        }
    }
    if (result != OpenResult::Ok) db_.reset();
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenInFolder(const std::filesystem::path& dataFolder) {
    return std::make_unique<SqlitePreferenceStore>(dataFolder / kFileName);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::TryOpen() {
    auto db = std::make_unique<Database>();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db->connection.reset(raw);
    if (rc != SQLITE_OK) {
        Log::Error("[Prefs] cannot open the store '{}': {}; preferences will not be saved", file_.string(),
                   raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 2000);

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

    // The write-ahead log keeps the last commit intact whenever the process dies; full sync
    // makes a finished commit survive a power cut too. Saves are rare, so the sync is cheap.
    std::string mode;
    if ((rc = db->Run("PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail("journal mode", rc);
    if (mode != "wal") Log::Warning("[Prefs] '{}' uses the {} journal instead of WAL", file_.string(), mode);
    if ((rc = db->Run("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail("sync mode", rc);

    std::string check;
    if ((rc = db->Run("PRAGMA quick_check", &check)) != SQLITE_OK) return fail("integrity check", rc);
    if (check != "ok") {
        Log::Error("[Prefs] the store '{}' is damaged (integrity check: {}); moving it aside and starting fresh",
                   file_.string(), check);
        return OpenResult::Damaged;
    }
    if ((rc = db->Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) !=
        SQLITE_OK)
        return fail("creating the table", rc);

    struct Prepared {
        const char* sql;
        Statement* out;
    };
    const Prepared statements[] = {
        {"BEGIN IMMEDIATE", &db->begin},
        {"COMMIT", &db->commit},
        {"ROLLBACK", &db->rollback},
        {"INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
         &db->upsert},
        {"DELETE FROM prefs WHERE key = ?1", &db->remove},
        {"DELETE FROM prefs", &db->clear},
    };
    for (const Prepared& p : statements)
        if ((rc = db->Prepare(p.sql, *p.out)) != SQLITE_OK) return fail("preparing statements", rc);

    Statement select;
    if ((rc = db->Prepare("SELECT key, value FROM prefs", select)) != SQLITE_OK) return fail("reading", rc);
    std::map<std::string, PreferenceValue, std::less<>> loaded;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(select.get(), 1);
                if (std::in_range<int>(v)) loaded.emplace(std::move(key), static_cast<int>(v));
                else Log::Warning("[Prefs] '{}': key '{}' holds an integer out of range; ignored", file_.string(), key);
                break;
            }
            case SQLITE_FLOAT: {
                const double v = sqlite3_column_double(select.get(), 1);
                if (!std::isfinite(v) || std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))
                    loaded.emplace(std::move(key), static_cast<float>(v));
                else Log::Warning("[Prefs] '{}': key '{}' holds a float out of range; ignored", file_.string(), key);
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
                Log::Warning("[Prefs] '{}': key '{}' holds no int, float or string; ignored", file_.string(), key);
        }
    }
    if (rc != SQLITE_DONE) return fail("reading", rc);

    values_.Reset(std::move(loaded));
    db_ = std::move(db);
    return OpenResult::Ok;
}

bool SqlitePreferenceStore::MoveDamagedFileAside() {
    std::error_code ec;
    std::filesystem::path target = file_;
    target += ".corrupt";
    for (int n = 2; std::filesystem::exists(target, ec); ++n) {
        target = file_;
        target += ".corrupt." + std::to_string(n);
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
        sideTarget += suffix;
        std::filesystem::rename(side, sideTarget, ec);
        if (ec) Log::Warning("[Prefs] cannot move '{}' aside: {}", side.string(), ec.message());
    }
    Log::Error("[Prefs] the damaged store was kept as '{}'", target.string());
    return true;
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return values_.Get<int>(key, defaultValue);
}
float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return values_.Get<float>(key, defaultValue);
}
std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return values_.Get<std::string>(key, std::string(defaultValue));
}
void SqlitePreferenceStore::SetInt(std::string_view key, int value) { values_.Set(key, value); }
void SqlitePreferenceStore::SetFloat(std::string_view key, float value) { values_.Set(key, value); }
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    values_.Set(key, std::string(value));
}
bool SqlitePreferenceStore::HasKey(std::string_view key) const { return values_.Find(key) != nullptr; }
void SqlitePreferenceStore::DeleteKey(std::string_view key) { values_.Delete(key); }
void SqlitePreferenceStore::DeleteAll() { values_.DeleteAll(); }

bool SqlitePreferenceStore::Save() {
    if (!values_.HasPending()) return true;
    if (!db_) {
        Log::Error("[Prefs] cannot save: the store '{}' is not open", file_.string());
        return false;
    }
    Database& db = *db_;
    auto abort = [&](const char* what) {
        Log::Error("[Prefs] saving '{}' failed ({}: {}); the changes stay pending", file_.string(), what,
                   db.Message());
        if (!sqlite3_get_autocommit(db.Handle())) StepToEnd(db.rollback.get());
        return false;
    };

    if (StepToEnd(db.begin.get()) != SQLITE_DONE) return abort("begin");
    if (values_.PendingClear() && StepToEnd(db.clear.get()) != SQLITE_DONE) return abort("clear");
    for (const auto& [key, change] : values_.PendingChanges()) {
        sqlite3_stmt* stmt = change ? db.upsert.get() : db.remove.get();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (change) {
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
    values_.MarkCommitted();
    return true;
}

}  // namespace engine
