/*
 * Holds key/value settings in memory and writes changes to an SQLite file. values_ is the current
 * state, and pending_ lists unsaved changes per key, an empty entry meaning removal. The
 * constructor loads the file; a corrupt one is moved aside and its readable rows are copied to a
 * new file, while one that can't be opened leaves the store detached, with db_ null. Flush writes
 * the pending changes in one transaction, first trying Reattach when detached, and drops them only
 * after the commit succeeded.
 */
#include "platform/SettingsStore.h"

#include "platform/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
// These numbers are stored in the kind column, so changing one would misread files already
// written.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
// At start a lock held by someone else gets a few short chances to go away;
// a flush retries without waiting, so the loop never stalls on it.
constexpr int kOpenAttempts = 3;
constexpr int kStartBusyMillis = 200;
constexpr int kFlushBusyMillis = 20;

using Values = std::map<std::string, SettingsStore::Value>;

// Appends to the file name itself, as SQLite names its side files: "a.db" with "-wal" gives
// "a.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// One row of the prefs table into `into`; false for a row of an unknown kind.
bool TakeRow(sqlite3_stmt* statement, Values& into) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (key == nullptr) {
        return false;
    }
    switch (sqlite3_column_int(statement, 1)) {
    case kInt:
        into[key] = static_cast<int>(sqlite3_column_int64(statement, 2));
        return true;
    case kFloat:
        into[key] = static_cast<float>(sqlite3_column_double(statement, 2));
        return true;
    case kText: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
        // The byte count is asked for after the text, because fetching the text may convert it and
        // change its length. Using the count keeps text that contains a zero byte whole.
        const int bytes = sqlite3_column_bytes(statement, 2);
        into[key] = text != nullptr ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
        return true;
    }
    default:
        Log::Line("SettingsStore", std::string("skipping a value of unknown kind for ") + key);
        return false;
    }
}

// Steps `sql` over the prefs table, keeping every row read; the step's last code.
int ReadRows(sqlite3* db, const char* sql, Values& into) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        // Rows read before an error stay in the map, which the salvage relies on. SQLITE_DONE is
        // the only code that means the whole table was read.
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            TakeRow(statement, into);
        }
    }
    sqlite3_finalize(statement);
    return code;
}

// The rows a damaged file still gives: read from both ends of the key order,
// so one bad page in the middle loses only the rows it holds.
Values SalvageRows(const std::filesystem::path& file) {
    Values rows;
    sqlite3* db = nullptr;
    // Without the create flag a missing file stays missing and simply gives no rows.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        ReadRows(db, "SELECT key, kind, value FROM prefs ORDER BY key ASC", rows);
        // If the rows m to p are unreadable, the first pass can give a to l and this one z down to
        // q. Rows met twice just overwrite themselves.
        ReadRows(db, "SELECT key, kind, value FROM prefs ORDER BY key DESC", rows);
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed in both
    // cases.
    sqlite3_close(db);
    return rows;
}

// The newest "<store>.corrupt-<ms>" beside the store, if any.
std::optional<std::filesystem::path> NewestMovedAside(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".corrupt-";
    std::optional<std::filesystem::path> newest;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // The side files go with a moved database of the same base name and are no stores of their
        // own.
        if (name.rfind(prefix, 0) != 0 || name.ends_with("-wal") || name.ends_with("-shm")) {
            continue;
        }
        // Names are compared as text, which follows time as long as the millisecond stamps have
        // the same number of digits.
        if (!newest || name > newest->filename().string()) {
            newest = entry.path();
        }
    }
    return newest;
}
} // namespace

// Ends in one of three states: attached with the loaded values, attached to a new file with
// salvaged values, or detached and running from memory.
SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    const bool inMemory = file_ == ":memory:";
    if (!inMemory) {
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
        std::error_code error;
        if (std::filesystem::is_regular_file(file_, error) && std::filesystem::file_size(file_, error) == 0 && !error) {
            Log::Line("SettingsStore", file_.string() + " is empty (0 bytes); it is an empty store");
        }
    }
    Values loaded;
    Outcome outcome = Outcome::kPassing;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        outcome = OpenFile(kStartBusyMillis, loaded);
        // Only a passing fault is worth another try. Corruption won't go away by waiting, and an
        // in-memory store has no other user to wait for.
        if (outcome != Outcome::kPassing || inMemory) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (outcome == Outcome::kCorrupt) {
        if (!MoveAside(lastError_)) {
            // Keep playing on what the file still gives, and never touch it.
            stuckOnCorrupt_ = true;
            TakeSalvage(file_);
            detachedReason_ = "corrupt";
            return;
        }
        outcome = OpenFile(kStartBusyMillis, loaded);
        if (outcome == Outcome::kOk) {
            // Salvaged rows are queued as changes and written at once. If the program ends before
            // that, the next start finds an empty store and reads the moved file again below.
            TakeSalvage(*movedAside_);
            Flush();
            return;
        }
    }
    if (outcome == Outcome::kOk) {
        values_ = std::move(loaded);
        if (values_.empty() && !inMemory) {
            // A start after a move-aside that ended before its rows were read back.
            if (auto aside = NewestMovedAside(file_)) {
                TakeSalvage(*aside);
                Flush();
            }
        }
        return;
    }
    StartDetached(lastError_);
    // Reached when the damaged file was moved but no new one could be opened. This has to follow
    // StartDetached, which replaces values_; the rows also become pending and are written on a
    // later Flush.
    if (movedAside_) {
        TakeSalvage(*movedAside_);
    }
}

SettingsStore::~SettingsStore() {
    Unshare();
    CloseDb();
}

// Tells whether a connection is open, not whether the last write worked: a failed commit leaves
// db_ in place.
bool SettingsStore::Writable() const {
    return db_ != nullptr;
}

// Statements go first, because sqlite3_close refuses to close a connection that still has some.
// Resetting the pointers lets this run again on a closed store.
void SettingsStore::CloseDb() {
    for (sqlite3_stmt** statement : {&begin_, &commit_, &upsert_, &remove_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

bool SettingsStore::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Real corruption moves the file aside; anything else (busy, locked, I/O,
// full, read-only, cannot open) may pass, so the file stays where it is.
SettingsStore::Outcome SettingsStore::Classify(int code) const {
    // The low byte is the primary code. The extended read error 266 becomes 10, the general I/O
    // error, and so counts as passing.
    const int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT) {
        return Outcome::kCorrupt;
    }
    return primary == SQLITE_OK ? Outcome::kOk : Outcome::kPassing;
}

// On success db_ is open, its statements are prepared and `loaded` holds every row of a known
// kind. On failure db_ is null and lastError_ says why; `loaded` may then hold part of the table
// and must not be used.
SettingsStore::Outcome SettingsStore::OpenFile(int busyMillis, Values& loaded) {
    CloseDb();
    loaded.clear();
    int code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The message belongs to the connection, so it is copied before CloseDb. A failure that
    // arrives with SQLITE_OK is classed as a general error, so it can't come out as kOk.
    auto fail = [this](int failed) {
        lastError_ = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(failed);
        const Outcome outcome = Classify(failed == SQLITE_OK ? SQLITE_ERROR : failed);
        CloseDb();
        return outcome;
    };
    if (code != SQLITE_OK) {
        return fail(code);
    }
    sqlite3_busy_timeout(db_, busyMillis);
    {
        sqlite3_stmt* check = nullptr;
        // Checked before the journal and schema statements, so these don't alter a file that
        // fails. The first row is "ok" or the first problem found.
        code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
        if (code == SQLITE_OK) {
            code = sqlite3_step(check);
        }
        if (code == SQLITE_ROW) {
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            if (verdict == nullptr || std::string(verdict) != "ok") {
                lastError_ = std::string("failed its integrity check: ") + (verdict != nullptr ? verdict : "");
                // Keeps a report of several lines on one log line.
                std::replace(lastError_.begin(), lastError_.end(), '\n', ' ');
                sqlite3_finalize(check);
                CloseDb();
                return Outcome::kCorrupt;
            }
            code = SQLITE_OK;
        }
        sqlite3_finalize(check);
        if (code != SQLITE_OK) {
            return fail(code);
        }
    }
    // In WAL mode, synchronous=FULL syncs the log on each commit, so a committed flush should
    // survive a power cut. An in-memory database keeps its own journal mode without an error.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") || !Exec(kSchema)) {
        return fail(sqlite3_errcode(db_));
    }
    code = ReadRows(db_, "SELECT key, kind, value FROM prefs", loaded);
    if (code != SQLITE_DONE) {
        return fail(code);
    }
    if (!Prepare()) {
        return fail(sqlite3_errcode(db_));
    }
    return Outcome::kOk;
}

// Needs the prefs table to exist, as SQLite looks it up while preparing. BEGIN IMMEDIATE takes the
// write lock at the start, so a busy file fails before any change is made.
bool SettingsStore::Prepare() {
    return sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &upsert_,
                              nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) == SQLITE_OK;
}

// The file could not be opened for writing: run on what a read-only look
// gives, or on an empty store in memory, and leave the file alone.
void SettingsStore::StartDetached(const std::string& reason) {
    detachedReason_ = reason;
    sqlite3* reader = nullptr;
    Values read;
    int code = sqlite3_open_v2(file_.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(reader, kStartBusyMillis);
        code = ReadRows(reader, "SELECT key, kind, value FROM prefs", read);
    }
    sqlite3_close(reader);
    // A read that broke off halfway counts as unreadable, so a partial set isn't taken for the
    // whole store. blind_ records which case it was, and Reattach merges accordingly.
    if (code == SQLITE_DONE) {
        values_ = std::move(read);
        blind_ = false;
        Log::Line("SettingsStore", file_.string() + " cannot be written (" + reason + "); running on the " +
                                       std::to_string(values_.size()) +
                                       " values read from it, which are written again once writing works");
    } else {
        values_.clear();
        blind_ = true;
        Log::Line("SettingsStore", file_.string() + " cannot be opened (" + reason +
                                       "); running on an empty store in memory, the file stays in place and is "
                                       "used again once it can be read");
    }
}

void SettingsStore::TakeSalvage(const std::filesystem::path& from) {
    const Values rows = SalvageRows(from);
    for (const auto& [key, value] : rows) {
        // A key already held keeps its value; only rows that were really added are queued for
        // writing.
        if (values_.emplace(key, value).second) {
            pending_[key] = value;
        }
    }
    Log::Line("SettingsStore", rows.empty()
                                   ? "nothing could be read back from " + from.string()
                                   : "read back " + std::to_string(rows.size()) + " values from " + from.string());
}

bool SettingsStore::MoveAside(const std::string& reason) {
    // The connection must be closed before the rename, or it would go on using the file under its
    // new name.
    CloseDb();
    const std::filesystem::path aside = AsideName(file_);
    std::error_code ignored;
    if (const std::error_code error = Rename(file_, aside)) {
        // Reattach tries the move again on later flushes, so the failure is logged only the first
        // time.
        if (!stuckOnCorrupt_) {
            Log::Line("SettingsStore", file_.string() + " " + reason + "; it could not be moved aside (" +
                                           error.message() + "), so it stays in place and is not written");
        }
        return false;
    }
    // The write-ahead log can hold commits not yet in the main file. It must keep the base name of
    // the moved database for the salvage to see them, and must not stay beside the new file.
    for (const char* suffix : {"-wal", "-shm"}) {
        const auto side = WithSuffix(file_, suffix);
        if (std::filesystem::exists(side, ignored)) {
            if (const std::error_code error = Rename(side, WithSuffix(aside, suffix))) {
                Log::Line("SettingsStore", "could not move " + side.string() + " aside: " + error.message());
            }
        }
    }
    movedAside_ = aside;
    Log::Line("SettingsStore", file_.string() + " " + reason + "; moved aside to " + aside.string());
    return true;
}

// Tries to get back to writing the file after a passing fault.
bool SettingsStore::Reattach() {
    Values loaded;
    if (stuckOnCorrupt_) {
        if (!MoveAside(lastError_)) {
            return false;
        }
        // The damaged file is out of the way now, so if opening the new one fails, the next try
        // takes the ordinary path below.
        stuckOnCorrupt_ = false;
        if (OpenFile(kFlushBusyMillis, loaded) != Outcome::kOk) {
            return false;
        }
        // A fresh file: everything held goes into it.
        for (const auto& [key, value] : values_) {
            pending_[key] = value;
        }
        detachedReason_.clear();
        return true;
    }
    const Outcome outcome = OpenFile(kFlushBusyMillis, loaded);
    if (outcome != Outcome::kOk) {
        return false;
    }
    if (blind_) {
        // What was saved before wins over what was written without seeing it.
        std::size_t overridden = 0;
        for (const auto& [key, value] : loaded) {
            // If the file holds volume=3 while volume=5 and level=2 were set blind, the volume
            // change is dropped and level=2 stays pending. Removals of keys found in the file are
            // dropped in the same way.
            overridden += pending_.erase(key);
        }
        // A delete-all asked for while blind would wipe rows the program hadn't seen, so it is
        // cancelled.
        pendingDeleteAll_ = false;
        Values merged = loaded;
        for (const auto& [key, change] : pending_) {
            if (change) {
                merged[key] = *change;
            } else {
                merged.erase(key);
            }
        }
        values_ = std::move(merged);
        blind_ = false;
        Log::Line("SettingsStore", file_.string() + " can be read again; its " + std::to_string(loaded.size()) +
                                       " saved values are kept over " + std::to_string(overridden) +
                                       " changes made meanwhile");
    } else {
        // The values in memory began as a read of this file, so nothing is merged; Flush goes on
        // to write the pending changes.
        Log::Line("SettingsStore", file_.string() + " can be written again");
    }
    detachedReason_.clear();
    return true;
}

// Writes all pending changes or none. It leaves pending_ alone, so Flush can try the same set
// again.
bool SettingsStore::Commit() {
    auto run = [](sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        // A statement must be reset before it can be bound and run again, so its result is saved
        // first.
        sqlite3_reset(statement);
        return code == SQLITE_DONE;
    };
    if (!run(begin_)) {
        return false;
    }
    // Deleting everything comes first, so values set after a delete-all are written back into the
    // emptied table.
    bool ok = !pendingDeleteAll_ || Exec("DELETE FROM prefs");
    for (const auto& [key, change] : pending_) {
        if (!ok) {
            break;
        }
        sqlite3_stmt* statement = change ? upsert_ : remove_;
        // SQLITE_STATIC means SQLite doesn't copy the text. The strings live in pending_, which
        // stays unchanged until the bindings are cleared below.
        sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (change) {
            if (const int* number = std::get_if<int>(&*change)) {
                sqlite3_bind_int(statement, 2, kInt);
                sqlite3_bind_int64(statement, 3, *number);
            } else if (const float* real = std::get_if<float>(&*change)) {
                sqlite3_bind_int(statement, 2, kFloat);
                sqlite3_bind_double(statement, 3, *real);
            } else {
                const auto& text = std::get<std::string>(*change);
                sqlite3_bind_int(statement, 2, kText);
                sqlite3_bind_text(statement, 3, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        ok = run(statement);
        sqlite3_clear_bindings(statement);
    }
    if (ok && run(commit_)) {
        return true;
    }
    // Read before the rollback, which would replace the message.
    lastError_ = sqlite3_errmsg(db_);
    // SQLite ends the transaction itself after some errors; autocommit is then on again and a
    // ROLLBACK would only fail.
    if (sqlite3_get_autocommit(db_) == 0) {
        Exec("ROLLBACK");
    }
    return false;
}

bool SettingsStore::Flush() {
    // Inside a batch the request is only noted, so true here doesn't mean the changes are on disk.
    if (batchDepth_ > 0) {
        flushAsked_ = true;
        return true;
    }
    // A detached store with nothing to write doesn't try to reattach either; that waits for the
    // next change.
    if (pending_.empty() && !pendingDeleteAll_) {
        return true;
    }
    if (db_ == nullptr && !Reattach()) {
        return false;
    }
    if (!Commit()) {
        // The reason doubles as a mark that the fault was reported, so a row of failing flushes
        // logs once.
        if (detachedReason_.empty()) {
            detachedReason_ = lastError_;
            Log::Line("SettingsStore", "flush failed: " + lastError_ + "; the changes stay pending");
        }
        return false;
    }
    if (!detachedReason_.empty()) {
        Log::Line("SettingsStore", "flushed again after: " + detachedReason_);
        detachedReason_.clear();
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    return true;
}
