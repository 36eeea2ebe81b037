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

#include <fstream>
#include <sstream>
#include <system_error>

namespace {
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
    Unshare();
}

bool SettingsStore::Writable() const {
    return !stuckOnCorrupt_;
}

// A corrupt file is kept under another name; if even that fails, the store
// never writes over it (the only copy of the player's data).
bool SettingsStore::MoveAside(const std::string& reason) {
    const std::filesystem::path aside = AsideName(file_);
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
