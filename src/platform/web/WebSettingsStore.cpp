// The settings store in the browser: the same interface and flush rules as
// the native store, kept as one JSON file in the private folder, which the
// page backs with the browser's own database (see WebFiles). A flush writes
// the file atomically and hands it to the database in one transaction.
#include "platform/SettingsStore.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/StoreSnapshot.h"
#include "platform/web/WebFiles.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {
SettingsStore* sharedStore = nullptr;

bool InMemory(const std::filesystem::path& file) {
    return file == ":memory:";
}
} // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!Open()) {
        MoveAside("could not be read");
    }
}

SettingsStore::~SettingsStore() {
    if (sharedStore == this) {
        sharedStore = nullptr;
    }
}

SettingsStore& SettingsStore::Shared() {
    if (sharedStore == nullptr) {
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

bool SettingsStore::Open() {
    values_.clear();
    if (InMemory(file_)) {
        return true;
    }
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) {
        return true;
    }
    std::ifstream in(file_, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        return false;
    }
    std::string problem;
    auto values = StoreSnapshot::Read(bytes.str(), problem);
    if (!values) {
        Log::Line("SettingsStore", file_.string() + ": " + problem);
        return false;
    }
    values_ = std::move(*values);
    return true;
}

void SettingsStore::MoveAside(const std::string& reason) {
    values_.clear();
    const auto stamp =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path aside = file_;
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (!error) {
        movedAside_ = aside;
        Log::Line("SettingsStore", file_.string() + " " + reason + "; moved aside to " + aside.string() +
                                       " and starting on an empty store");
    } else {
        Log::Line("SettingsStore", file_.string() + " " + reason + "; could not move it aside: " + error.message());
        std::filesystem::remove(file_, error);
    }
    WebFiles::PersistPrivateFolder();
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
    if (pending_.empty() && !pendingDeleteAll_) {
        return true;
    }
    if (!InMemory(file_)) {
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
        if (!Files::WriteAtomically(file_, StoreSnapshot::Write(values_))) {
            Log::Line("SettingsStore", "flush failed: cannot write " + file_.string() + "; the changes stay pending");
            return false;
        }
        WebFiles::PersistPrivateFolder();
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    return true;
}
