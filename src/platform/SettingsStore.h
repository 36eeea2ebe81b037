#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

// The persistent key-value store of ints, floats and texts (the game's
// "player prefs"). Reads see writes at once; Flush commits everything written
// since the last flush as one transaction, so a crash loses at most the
// unflushed writes and never corrupts the file. The app flushes on pause and quit.
//
// Backed by SQLite in WAL mode. A file that cannot be opened or fails its
// integrity check is moved aside (logged) and the game starts on an empty store.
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
    // Commits all writes since the last flush; false (logged) when the disk refused.
    bool Flush();

    const std::filesystem::path& File() const { return file_; }
    // Where a corrupt file was moved when this store opened, if it was.
    const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }
    // A copy of every entry (for the debug view and tests).
    using Value = std::variant<int, float, std::string>;
    std::map<std::string, Value> Snapshot() const { return values_; }

private:
    bool Open();
    void MoveAside(const std::string& reason);
    bool Exec(const char* sql);
    void Write(const std::string& key, const Value& value);
    // The value under `key` when it holds a T, else the default.
    template <typename T> T Read(const std::string& key, const T& defaultValue) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value> values_;
    // Changes not yet committed: a value to write, or nullopt to delete.
    std::map<std::string, std::optional<Value>> pending_;
    bool pendingDeleteAll_ = false;
    std::optional<std::filesystem::path> movedAside_;
};
