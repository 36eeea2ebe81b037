#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// The persistent key-value store of ints, floats and texts (the game's
// "player prefs"). Reads see writes at once; Flush commits everything written
// since the last flush as one transaction, so a crash loses at most the
// unflushed writes and never corrupts the file.
//
// Backed by SQLite in WAL mode. Only real corruption (not a database,
// malformed, a failed integrity check) moves the file aside, and what it still
// holds is read back before the game starts on it. A locked or busy file, an
// I/O error or a full disk are passing: the store runs on what it could read,
// leaves the file where it is and writes it again once writing works.
class SettingsStore {
public:
    // Opens (or creates) the store file. The process-wide store is set with SetShared.
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store the game's code uses; the front end opens it at start.
    static SettingsStore& Shared();
    static bool HasShared();
    static void SetShared(SettingsStore* store);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Commits all writes since the last flush; false (logged) when they could
    // not be written yet: they stay pending for the next flush. Inside a Batch
    // the commit waits until the outermost batch ends.
    bool Flush();

    // Changes that belong together (a reward and the coins it paid): flushes
    // asked for while a batch lives are made once, in one transaction, when
    // the outermost batch ends.
    class Batch {
    public:
        explicit Batch(SettingsStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsStore& store_;
    };

    const std::filesystem::path& File() const { return file_; }
    // Where a corrupt file was moved when this store opened, if it was.
    const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }
    // Whether writes reach the file now (false while it is locked, unreadable or full).
    bool Writable() const;
    // A copy of every entry (for the debug view and tests).
    using Value = std::variant<int, float, std::string>;
    std::map<std::string, Value> Snapshot() const { return values_; }

    // Tests replace the rename that moves a corrupt file aside, to make it fail.
    using RenameFunction = std::function<std::error_code(const std::filesystem::path&, const std::filesystem::path&)>;
    static void SetRenameForTesting(RenameFunction rename);

private:
    enum class Outcome { kOk, kCorrupt, kPassing };
    Outcome OpenFile(int busyMillis, std::map<std::string, Value>& loaded);
    Outcome Classify(int code) const;
    bool MoveAside(const std::string& reason);
    void CloseDb();
    bool Exec(const char* sql);
    bool Prepare();
    bool Commit();
    bool Reattach();
    void StartDetached(const std::string& reason);
    void TakeSalvage(const std::filesystem::path& from);
    void Write(const std::string& key, const Value& value);
    // No longer the process-wide store (when it was).
    void Unshare();
    // The rename tests may replace; where a corrupt `file` is kept: "<file>.corrupt-<ms>", made unique.
    static std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    static std::filesystem::path AsideName(const std::filesystem::path& file);
    // The value under `key` when it holds a T, else the default.
    template <typename T> T Read(const std::string& key, const T& defaultValue) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::map<std::string, Value> values_;
    // Changes not yet committed: a value to write, or nullopt to delete.
    std::map<std::string, std::optional<Value>> pending_;
    bool pendingDeleteAll_ = false;
    // The values did not come from the file (it could not be read): once it
    // can, what it holds wins over what was written meanwhile.
    bool blind_ = false;
    // The file is corrupt and could not be moved aside; nothing is written to it.
    bool stuckOnCorrupt_ = false;
    // Why the file is not written now, logged once per spell.
    std::string detachedReason_;
    std::string lastError_;
    int batchDepth_ = 0;
    bool flushAsked_ = false;
    std::optional<std::filesystem::path> movedAside_;
};
