#include "platform/SettingsStore.h"

#include "platform/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

namespace {
SettingsStore* sharedStore = nullptr;

enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &handle, nullptr) != SQLITE_OK) {
            handle = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

std::string Message(sqlite3* db) {
    return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}
} // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    if (Open()) {
        return;
    }
    MoveAside("could not be read: " + Message(db_));
    if (Open()) {
        return;
    }
    // The folder itself refuses us: keep playing on a store that lives in memory.
    Log::Line("SettingsStore", "cannot create " + file_.string() + ": " + Message(db_) + "; settings will not persist");
    sqlite3_close(db_);
    db_ = nullptr;
    values_.clear();
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK ||
        !Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID")) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

SettingsStore::~SettingsStore() {
    if (sharedStore == this) {
        sharedStore = nullptr;
    }
    sqlite3_close(db_);
}

SettingsStore& SettingsStore::Shared() {
    if (sharedStore == nullptr) {
        // Code that runs without a front end (tools, some tests) still gets a
        // working store; it simply does not persist.
        static SettingsStore fallback(":memory:");
        return fallback;
    }
    return *sharedStore;
}

bool SettingsStore::HasShared() {
    return sharedStore != nullptr;
}
void SettingsStore::SetShared(SettingsStore* store) {
    sharedStore = store;
}

bool SettingsStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        Log::Line("SettingsStore", std::string(sql).substr(0, 40) + ": " + (error != nullptr ? error : "failed"));
        sqlite3_free(error);
        return false;
    }
    return true;
}

bool SettingsStore::Open() {
    sqlite3_close(db_);
    db_ = nullptr;
    values_.clear();
    if (file_ != ":memory:") {
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
    }
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    {
        Statement check(db_, "PRAGMA quick_check");
        if (check.handle == nullptr || sqlite3_step(check.handle) != SQLITE_ROW) {
            return false;
        }
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.handle, 0));
        if (verdict == nullptr || std::string(verdict) != "ok") {
            return false;
        }
    }
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
        !Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
              "WITHOUT ROWID")) {
        return false;
    }
    Statement load(db_, "SELECT key, kind, value FROM prefs");
    if (load.handle == nullptr) {
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(load.handle)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(load.handle, 0));
        if (key == nullptr) {
            continue;
        }
        switch (sqlite3_column_int(load.handle, 1)) {
        case kInt:
            values_[key] = static_cast<int>(sqlite3_column_int64(load.handle, 2));
            break;
        case kFloat:
            values_[key] = static_cast<float>(sqlite3_column_double(load.handle, 2));
            break;
        case kText: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(load.handle, 2));
            const int bytes = sqlite3_column_bytes(load.handle, 2);
            values_[key] = text != nullptr ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
            break;
        }
        default:
            Log::Line("SettingsStore", std::string("skipping a value of unknown kind for ") + key);
        }
    }
    return step == SQLITE_DONE;
}

void SettingsStore::MoveAside(const std::string& reason) {
    sqlite3_close(db_);
    db_ = nullptr;
    const auto stamp =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path aside = file_;
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file_;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::error_code ignored;
        if (std::filesystem::exists(side, ignored)) {
            std::filesystem::rename(side, sideAside, ignored);
        }
    }
    if (!error) {
        movedAside_ = aside;
        Log::Line("SettingsStore", file_.string() + " " + reason + "; moved aside to " + aside.string() +
                                       " and starting on an empty store");
    } else {
        Log::Line("SettingsStore", file_.string() + " " + reason + "; could not move it aside: " + error.message());
        std::filesystem::remove(file_, error);
    }
}

template <typename T> T SettingsStore::Read(const std::string& key, const T& defaultValue) const {
    auto found = values_.find(key);
    if (found != values_.end()) {
        if (const T* value = std::get_if<T>(&found->second)) {
            return *value;
        }
    }
    return defaultValue;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    return Read(key, defaultValue);
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read(key, defaultValue);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(key, defaultValue);
}

void SettingsStore::Write(const std::string& key, const Value& value) {
    values_[key] = value;
    pending_[key] = value;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    Write(key, value);
}
void SettingsStore::SetFloat(const std::string& key, float value) {
    Write(key, value);
}
void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}

bool SettingsStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void SettingsStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    pending_[key] = std::nullopt;
}

void SettingsStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    pendingDeleteAll_ = true;
}

bool SettingsStore::Flush() {
    if (db_ == nullptr) {
        return false;
    }
    if (pending_.empty() && !pendingDeleteAll_) {
        return true;
    }
    if (!Exec("BEGIN IMMEDIATE")) {
        return false;
    }
    bool ok = true;
    if (pendingDeleteAll_) {
        ok = Exec("DELETE FROM prefs");
    }
    Statement upsert(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    ok = ok && upsert.handle != nullptr && remove.handle != nullptr;
    for (const auto& [key, change] : pending_) {
        if (!ok) {
            break;
        }
        sqlite3_stmt* statement = change ? upsert.handle : remove.handle;
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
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
                sqlite3_bind_text(statement, 3, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        }
        ok = sqlite3_step(statement) == SQLITE_DONE;
    }
    if (!ok || !Exec("COMMIT")) {
        Log::Line("SettingsStore", "flush failed: " + Message(db_) + "; the changes stay pending");
        Exec("ROLLBACK");
        return false;
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    return true;
}
