// The settings store in the browser: the same interface and flush rules as
// the native store (batches included), kept as one JSON file in the private
// folder, which the page backs with the browser's own database (see
// WebFiles). A flush writes the file atomically and hands it to the database
// in one transaction. A corrupt file is moved aside, or left alone untouched
// when it cannot be.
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

SettingsStore::RenameFunction& RenameOverride() {
    static SettingsStore::RenameFunction rename;
    return rename;
}

std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (RenameOverride()) {
        return RenameOverride()(from, to);
    }
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

bool InMemory(const std::filesystem::path& file) {
    return file == ":memory:";
}

// What the file holds: nothing when it does not exist, the values, or the reason it cannot be read.
std::optional<StoreSnapshot::Values> ReadFile(const std::filesystem::path& file, std::string& problem) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return StoreSnapshot::Values{};
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return StoreSnapshot::Read(bytes.str(), problem);
}
} // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    if (InMemory(file_)) {
        return;
    }
    std::string problem;
    if (auto values = ReadFile(file_, problem)) {
        values_ = std::move(*values);
    } else {
        MoveAside("is corrupt (" + problem + ")");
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

void SettingsStore::SetRenameForTesting(RenameFunction rename) {
    RenameOverride() = std::move(rename);
}

bool SettingsStore::Writable() const {
    return !stuckOnCorrupt_;
}

SettingsStore::Batch::Batch(SettingsStore& store) : store_(store) {
    ++store_.batchDepth_;
}

SettingsStore::Batch::~Batch() {
    if (--store_.batchDepth_ == 0 && store_.flushAsked_) {
        store_.flushAsked_ = false;
        store_.Flush();
    }
}

// A corrupt file is kept under another name; if even that fails, the store
// never writes over it (the only copy of the player's data).
bool SettingsStore::MoveAside(const std::string& reason) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path aside = file_;
    aside += ".corrupt-" + std::to_string(stamp);
    if (const std::error_code error = Rename(file_, aside)) {
        stuckOnCorrupt_ = true;
        Log::Line("SettingsStore", file_.string() + " " + reason + "; could not move it aside (" + error.message() +
                                       "), so it is left alone and nothing is saved");
        return false;
    }
    movedAside_ = aside;
    Log::Line("SettingsStore",
              file_.string() + " " + reason + "; moved aside to " + aside.string() + " and starting on an empty store");
    WebFiles::PersistPrivateFolder();
    return true;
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
    if (batchDepth_ > 0) {
        flushAsked_ = true;
        return true;
    }
    if (pending_.empty() && !pendingDeleteAll_) {
        return true;
    }
    if (stuckOnCorrupt_) {
        return false;
    }
    if (!InMemory(file_)) {
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
        if (!Files::WriteAtomically(file_, StoreSnapshot::Write(values_))) {
            if (detachedReason_.empty()) {
                detachedReason_ = "cannot write " + file_.string();
                Log::Line("SettingsStore", "flush failed: " + detachedReason_ + "; the changes stay pending");
            }
            return false;
        }
        detachedReason_.clear();
        WebFiles::PersistPrivateFolder();
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    return true;
}
