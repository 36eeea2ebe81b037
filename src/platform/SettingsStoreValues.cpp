// The side of the settings store that is the same in every build: the values
// held in memory, the changes pending for the next flush, batches, the
// process-wide store, and where a corrupt file is moved. The file itself is
// SettingsStore.cpp's (SQLite) or, in the browser, web/WebSettingsStore.cpp's
// (one JSON file).
#include "platform/SettingsStore.h"

#include <chrono>

namespace {
SettingsStore* sharedStore = nullptr;

SettingsStore::RenameFunction& RenameOverride() {
    static SettingsStore::RenameFunction rename;
    return rename;
}
} // namespace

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

void SettingsStore::Unshare() {
    if (sharedStore == this) {
        sharedStore = nullptr;
    }
}

void SettingsStore::SetRenameForTesting(RenameFunction rename) {
    RenameOverride() = std::move(rename);
}

std::error_code SettingsStore::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (RenameOverride()) {
        return RenameOverride()(from, to);
    }
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

std::filesystem::path SettingsStore::AsideName(const std::filesystem::path& file) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string base = file.string() + ".corrupt-" + std::to_string(stamp);
    std::filesystem::path aside = base;
    std::error_code ignored;
    for (int n = 1; std::filesystem::exists(aside, ignored); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    return aside;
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
