/*
 * Chooses the folder that keeps one edition's progress, after moving files that still lie directly
 * in the base folder. EditionPrivateFolder reads the event log to learn which edition wrote them,
 * has them moved to that edition's folder and returns the requested edition's path. Whether a move
 * is still due is judged only by where settings.db lies, so the order of the moves matters. Failed
 * moves are logged and the path is returned all the same.
 */
#include "app/EditionFolder.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The index is the language type and also the number of the function id block, so entries must not
// be reordered.
constexpr std::array<const char*, 5> kEditionFolders{"English", "German", "French", "Spanish", "Bible"};
constexpr const char* kStoreName = "settings.db";

std::string FolderName(int languageType) {
    if (languageType >= 0 && languageType < static_cast<int>(kEditionFolders.size())) {
        return kEditionFolders[static_cast<std::size_t>(languageType)];
    }
    // Unlisted types still get a folder of their own, such as "Edition7" for 7. IsEditionFolder
    // knows them by that prefix.
    return "Edition" + std::to_string(languageType);
}

bool IsEditionFolder(const fs::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_directory(error)) {
        return false;
    }
    const std::string name = entry.path().filename().string();
    return std::find(kEditionFolders.begin(), kEditionFolders.end(), name) != kEditionFolders.end() ||
           name.rfind("Edition", 0) == 0;
}

// The store's own files go last, the database itself at the very end: a move cut
// short leaves it in the old folder, and the next start finishes the move.
int MoveOrder(const fs::path& path) {
    // For example, "events.jsonl" ranks 0, "settings.db-wal" 1 and "settings.db" 2.
    const std::string name = path.filename().string();
    if (name == kStoreName) {
        return 2;
    }
    return name.rfind(kStoreName, 0) == 0 ? 1 : 0;
}

void MoveSharedFolder(const fs::path& base, const fs::path& target) {
    std::error_code error;
    if (!fs::is_regular_file(base / kStoreName, error)) {
        return; // no shared progress
    }
    if (fs::exists(target / kStoreName, error)) {
        Log::Line("EditionFolder", "the folder all editions shared stays at " + base.string() + ": " + target.string() +
                                       " has a settings store of its own");
        return;
    }
    // The list is complete before the first rename, so the folder does not change while it is
    // being read. Edition folders are left out, the target among them.
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(base, error)) {
        if (!IsEditionFolder(entry)) {
            entries.push_back(entry.path());
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const fs::path& a, const fs::path& b) { return MoveOrder(a) < MoveOrder(b); });
    fs::create_directories(target, error);
    for (const fs::path& from : entries) {
        const fs::path to = target / from.filename();
        if (fs::exists(to, error)) {
            Log::Line("EditionFolder", "kept " + from.string() + ": " + to.string() + " exists");
            continue;
        }
        fs::rename(from, to, error);
        if (error) {
            Log::Line("EditionFolder", "cannot move " + from.string() + ": " + error.message());
            // Stopping at the first failure leaves the database in the base folder, which marks
            // the move as unfinished.
            return;
        }
    }
    Log::Line("EditionFolder", "moved the shared folder's progress to " + target.string());
}
} // namespace

int EditionOfEventLine(std::string_view line) {
    // With exceptions turned off, a broken line parses to a discarded value, which is not an
    // object and so yields -1.
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object() || !event.contains("funID") || !event["funID"].is_number_integer()) {
        return -1;
    }
    // Each edition reports under its own block of function ids, 4100 + 100 x edition.
    const auto id = event["funID"].get<std::int64_t>();
    // Five editions cover 4100 to 4599: 4237 gives 137 / 100 = 1, German.
    if (id >= 4100 && id < 4100 + 100 * static_cast<std::int64_t>(kEditionFolders.size())) {
        return static_cast<int>((id - 4100) / 100);
    }
    return -1;
}

int EditionOfEventLog(const fs::path& folder) {
    std::ifstream log(folder / "events.jsonl");
    std::string line;
    // The first line that names an edition decides. A log that cannot be opened gives no lines and
    // so -1.
    while (std::getline(log, line)) {
        if (const int edition = EditionOfEventLine(line); edition >= 0) {
            return edition;
        }
    }
    return -1;
}

fs::path EditionPrivateFolder(const fs::path& base, int languageType, int buildLanguageType) {
    // Read before the move, which takes the log out of the base folder.
    const int madeBy = EditionOfEventLog(base);
    // The target can differ from the folder returned: files made by German go to "German" even
    // when English is asked for.
    MoveSharedFolder(base, base / FolderName(madeBy >= 0 ? madeBy : buildLanguageType));
    return base / FolderName(languageType);
}
