#include "app/EditionFolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A statistics line as the event log holds it, under an edition's function id.
std::string EventOf(int funId) {
    return R"({"kind":"statistics","protocol":"upload19Statistics","isNewUser":true}
{"kind":"statistics","protocol":"upload103Statistics","funID":)" +
           std::to_string(funId) + R"(,"operationCode":"word_enters"})" + "\n";
}
} // namespace

// Each edition has a folder of its own; the folder all editions shared goes whole to the
// edition that made it, and nothing an edition holds is ever overwritten.
TEST(EditionFolder, EditionsKeepTheirOwnProgressAndTheSharedFolderGoesToItsMaker) {
    struct Case {
        const char* name;
        std::optional<int> sharedBy; // the edition of the shared folder's event log; none: no log
        int running;                 // the edition starting
        int build;                   // the build's default edition
        const char* expectedHome;    // where the shared files end up ("" : they stay)
        bool ownerHasStore = false;  // the owner's folder already has a settings store
    };
    const std::vector<Case> cases{
        {"the event log names German; English starts", 1, 0, 0, "German"},
        {"the event log names English; English starts", 0, 0, 3, "English"},
        {"no event log: the build's edition", std::nullopt, 2, 4, "Bible"},
        {"the owner has progress of its own", 1, 1, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder base;
        Write(base / "settings.db", "store");
        Write(base / "settings.db-wal", "wal");
        Write(base / "UnlockSave.json", "save");
        Write(base / "cache" / "pictures" / "a.raw", "pixels");
        if (c.sharedBy) {
            Write(base / "events.jsonl", EventOf(4100 + 100 * *c.sharedBy + 3));
        }
        const char* owner = c.ownerHasStore ? "German" : "";
        if (c.ownerHasStore) {
            Write(base / owner / "settings.db", "own store");
        }

        const fs::path folder = EditionPrivateFolder(base.Path(), c.running, c.build);
        const std::vector<std::string> editions{"English", "German", "French", "Spanish", "Bible"};
        EXPECT_EQ(folder, base.Path() / editions[static_cast<std::size_t>(c.running)]);
        if (*c.expectedHome != '\0') {
            const fs::path home = base.Path() / c.expectedHome;
            EXPECT_EQ(Read(home / "settings.db"), "store");
            EXPECT_EQ(Read(home / "settings.db-wal"), "wal");
            EXPECT_EQ(Read(home / "UnlockSave.json"), "save");
            EXPECT_EQ(Read(home / "cache" / "pictures" / "a.raw"), "pixels");
            EXPECT_FALSE(fs::exists(base / "settings.db"));
            // A second start finds nothing left to move.
            EXPECT_EQ(EditionPrivateFolder(base.Path(), c.running, c.build), folder);
            EXPECT_EQ(Read(home / "settings.db"), "store");
        } else {
            EXPECT_EQ(Read(base / "settings.db"), "store");
            EXPECT_EQ(Read(base / owner / "settings.db"), "own store");
            EXPECT_FALSE(fs::exists(base / owner / "UnlockSave.json"));
        }
    }
}

TEST(EditionFolder, TheEventLogNamesItsEditionByFunctionId) {
    testing_support::TempFolder folder;
    EXPECT_EQ(EditionOfEventLog(folder.Path()), -1); // no log
    Write(folder / "events.jsonl", "not json\n{\"funID\":1889}\n{\"funID\":\"4201\"}\n");
    EXPECT_EQ(EditionOfEventLog(folder.Path()), -1); // the shared id and a text name no edition
    Write(folder / "events.jsonl", EventOf(4459));
    EXPECT_EQ(EditionOfEventLog(folder.Path()), 3);
}
