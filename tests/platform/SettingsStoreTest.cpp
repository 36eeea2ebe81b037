/*
 * Tests a key-value store kept in a SQLite file, above all what is left in it after trouble. A
 * typical test fills one store, calls Flush and opens a second store on the same path, because the
 * first would answer from memory even if nothing had reached the disk. Trouble comes from outside
 * the store: a child process holding a lock, a disk told to fail, a replaced rename function or
 * overwritten bytes. Log captures and faults are set up before the store they concern, since
 * opening the file already meets the fault and may already log.
 */
#include "platform/SettingsStore.h"
#include "FaultyDisk.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using testing_support::LogCapture;
using testing_support::TempFolder;

TEST(SettingsStore, ReadsSeeWritesAtOnceAndOnlyFlushedWritesPersist) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    {
        SettingsStore store(file);
        EXPECT_EQ(store.GetInt("Money"), 0) << "a value never written reads 0";
        EXPECT_EQ(store.GetString("CurDifficultyNumber"), "");
        store.SetInt("Money", 250);
        store.SetFloat("musicVolume", 0.5f);
        store.SetString("CurDifficultyNumber", "A");
        EXPECT_EQ(store.GetInt("Money"), 250);
        EXPECT_TRUE(store.HasKey("musicVolume"));
        ASSERT_TRUE(store.Flush());
        // Leaving this scope must not flush. If the destructor saved 999, the reopened store could
        // not read 250.
        store.SetInt("Money", 999); // never flushed
    }
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Money"), 250);
    EXPECT_FLOAT_EQ(reopened.GetFloat("musicVolume"), 0.5f);
    EXPECT_EQ(reopened.GetString("CurDifficultyNumber"), "A");
    EXPECT_FALSE(reopened.MovedAside().has_value());
}

TEST(SettingsStore, KindsDoNotMixAndDefaultsApply) {
    TempFolder folder;
    SettingsStore store(folder / "settings.db");
    store.SetFloat("speed", 1.5f);
    // Asking for the wrong kind yields the caller's default, not a conversion: 1.5 comes back
    // neither as the int 1 nor as a text.
    EXPECT_EQ(store.GetInt("speed", -1), -1);
    EXPECT_EQ(store.GetString("speed", "none"), "none");
    store.SetInt("speed", 3); // a new kind replaces the old value
    EXPECT_EQ(store.GetInt("speed"), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("speed", 9.0f), 9.0f);
    // The explicit length keeps what follows the embedded nul; built from the pointer alone, the
    // string would end after "with".
    store.SetString("text", std::string("with\0nul and ünïcödé", 20));
    ASSERT_TRUE(store.Flush());
    SettingsStore reopened(folder / "settings.db");
    EXPECT_EQ(reopened.GetString("text"), std::string("with\0nul and ünïcödé", 20));
    EXPECT_EQ(reopened.GetInt("speed"), 3);
}

TEST(SettingsStore, DeleteKeyAndDeleteAllAreFlushedToo) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    {
        SettingsStore store(file);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        // Puts the row for "a" on disk first, so that the next flush has to remove a stored row
        // and not merely drop a pending write.
        store.Flush();
        store.DeleteKey("a");
        EXPECT_FALSE(store.HasKey("a"));
        store.Flush();
    }
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        // The clear and the later write share one flush, so their order must be kept. Clearing
        // last would lose "after"; forgetting the clear would leave b and c, and the snapshot
        // would hold three entries instead of one.
        store.DeleteAll();
        store.SetInt("after", 7); // written after the delete-all: kept
        EXPECT_FALSE(store.HasKey("b"));
        store.Flush();
    }
    SettingsStore store(file);
    EXPECT_EQ(store.Snapshot().size(), 1u);
    EXPECT_EQ(store.GetInt("after"), 7);
}

TEST(SettingsStore, CorruptFileIsMovedAsideAndTheGameStartsEmpty) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    {
        std::ofstream garbage(file, std::ios::binary);
        // Plain text stands where SQLite expects its file header, so the file is refused for its
        // content although it can be opened and read.
        garbage << "this is not a database, it is a note the player's cat typed" << std::string(4096, '\x7f');
    }
    LogCapture log;
    SettingsStore store(file);
    ASSERT_TRUE(store.MovedAside().has_value());
    EXPECT_TRUE(std::filesystem::exists(*store.MovedAside()));
    EXPECT_TRUE(log.Contains("moved aside"));
    EXPECT_EQ(store.Snapshot().size(), 0u);
    // The new file at the old path must take writes too; reading 2 through a second store shows
    // that it did.
    store.SetInt("UnlockLevel", 2);
    EXPECT_TRUE(store.Flush());
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("UnlockLevel"), 2);
}

TEST(SettingsStore, UnwritableFolderStillGivesAWorkingStore) {
    TempFolder folder;
    // A regular file used as a parent folder makes the path impossible to create whatever the
    // user's permissions, so the test also holds when run as root.
    const auto blocker = folder / "not-a-folder";
    std::ofstream(blocker) << "x";
    LogCapture log;
    SettingsStore store(blocker / "settings.db");
    store.SetInt("Money", 5);
    EXPECT_EQ(store.GetInt("Money"), 5);
    EXPECT_TRUE(log.Contains("in memory"));
}

// A burst of writes, each flushed, killed without warning: everything the
// writer had seen flushed is there afterwards, and the file opens cleanly.
TEST(SettingsStore, SurvivesSigkillInTheMiddleOfABurst) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    // Carries the number of each flushed round from the child to the parent, which has no other
    // way to know how far the child got.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        SettingsStore store(file);
        // The loop has no normal end: the child leaves by the parent's kill or by one of the _exit
        // calls, and so never runs on into the parent's half of the test.
        for (int i = 1;; ++i) {
            store.SetInt("counter", i);
            // Only 50 text keys are used, so from round 50 on the burst overwrites existing rows
            // as well as having inserted new ones.
            store.SetString("text" + std::to_string(i % 50), std::string(200, static_cast<char>('a' + i % 26)));
            if (!store.Flush()) {
                // _exit skips the exit handlers and stream buffers inherited from the test runner.
                // The parent notices this ending because WIFSIGNALED is then false.
                _exit(3);
            }
            // Reported only after Flush has succeeded, so a number in the pipe is a promise that
            // this round is on disk.
            if (write(report[1], &i, sizeof i) != sizeof i) {
                _exit(4);
            }
            store.SetInt("counter", -1); // an unflushed write the kill must discard
        }
    }
    // The parent must drop its own write end. Otherwise read would never see end of file if the
    // child died early, and the loop below would hang.
    close(report[1]);
    int lastFlushed = 0;
    int value = 0;
    while (lastFlushed < 40 && read(report[0], &value, sizeof value) == sizeof value) {
        lastFlushed = value;
    }
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that its file locks are released before the store
    // is opened again.
    waitpid(child, &status, 0);
    close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    LogCapture log;
    SettingsStore store(file);
    EXPECT_FALSE(store.MovedAside().has_value());
    // The child runs on between its 40th report and the kill, so the counter may be, say, 43 when
    // lastFlushed is 40. A surviving unflushed -1 would fail here as well.
    EXPECT_GE(store.GetInt("counter"), lastFlushed);
    EXPECT_FALSE(log.Contains("moved aside"));
}

namespace {
// A store as a player's phone holds it: the start marker, coins, and enough
// texts to fill many pages of the file.
void SaveAPlayersStore(const std::filesystem::path& file) {
    SettingsStore store(file);
    store.SetString("FirstLogFlag", "True");
    store.SetInt("money", 250);
    // 300 texts of 200 bytes make 60,000 bytes before keys and page overhead, which spreads the
    // rows over many pages for the damage tests.
    for (int i = 0; i < 300; ++i) {
        store.SetString("quest" + std::to_string(1000 + i), std::string(200, static_cast<char>('a' + i % 26)));
    }
    // A failed ASSERT returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(store.Flush());
}

// Counts the direct entries whose file name contains the fragment anywhere, which finds
// moved-aside files without knowing their full names. Subfolders are not searched.
std::size_t FilesNamed(const std::filesystem::path& folder, const std::string& fragment) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        count += entry.path().filename().string().find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
}

// Overwrites one page in the middle of the file, as a failing flash cell would.
void DamageAMiddlePage(const std::filesystem::path& file) {
    const auto size = std::filesystem::file_size(file);
    // More than 16 pages puts the overwritten one at least 32,768 bytes into the file, well away
    // from the header and the first pages.
    ASSERT_GT(size, 16u * 4096u);
    // Opening for both reading and writing keeps the existing content; std::ios::out alone would
    // truncate the file.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    // Rounds half the size down to a page boundary, so exactly one 4096-byte page is hit: 86,016
    // bytes halve to 43,008, which gives offset 40,960.
    bytes.seekp(static_cast<std::streamoff>(size / 2 / 4096 * 4096));
    const std::string garbage(4096, '\xa5');
    bytes.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

// Another process holding the store under an exclusive lock until told to let go.
class ExclusiveLockHolder {
public:
    // Two pipes tie the processes together: the child reports over ready whether it got the lock,
    // then sleeps on release_ until the parent writes a byte. The file must already hold a saved
    // store, because the child inserts into its prefs table.
    explicit ExclusiveLockHolder(const std::filesystem::path& file) {
        int ready[2];
        if (pipe(ready) != 0 || pipe(release_) != 0) {
            ADD_FAILURE() << "pipe";
            // child_ is still -1 here, so Release and the destructor have nothing to do.
            return;
        }
        child_ = fork();
        if (child_ == 0) {
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            // The result is OK only if every statement succeeds, so 'y' means that the lock is
            // held and an uncommitted row is waiting in the open transaction.
            const bool locked = sqlite3_exec(db,
                                             "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                             "INSERT OR REPLACE INTO prefs VALUES('lockedBy', 0, 1)",
                                             nullptr, nullptr, nullptr) == SQLITE_OK;
            char byte = locked ? 'y' : 'n';
            (void)!write(ready[1], &byte, 1);
            (void)!read(release_[0], &byte, 1);
            // Takes the lockedBy row back, so that the lock leaves no trace in the player's data.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        char byte = 0;
        // Blocks until the child has reported, so the lock is settled one way or the other before
        // the constructor returns.
        locked_ = read(ready[0], &byte, 1) == 1 && byte == 'y';
        close(ready[0]);
        close(ready[1]);
    }
    ~ExclusiveLockHolder() { Release(); }
    bool Locked() const { return locked_; }
    void Release() {
        if (child_ <= 0) {
            return;
        }
        char byte = 'x';
        (void)!write(release_[1], &byte, 1);
        int status = 0;
        // Returning only after the child has exited guarantees that the rollback is done and the
        // lock gone, so the caller may flush at once.
        waitpid(child_, &status, 0);
        // Makes a second call harmless; the destructor relies on this after an explicit Release.
        child_ = -1;
    }

private:
    pid_t child_ = -1;
    int release_[2] = {-1, -1};
    bool locked_ = false;
};
} // namespace

// Passing troubles at start: the game runs, says so once, leaves the file in
// place, and once the trouble is over every value saved before is still there
// next to what was written meanwhile.
TEST(SettingsStore, PassingFaultsAtStartKeepTheFileAndEveryValue) {
    faulty_disk::Install();
    struct Case {
        const char* name;
        faulty_disk::Fault fault;
        bool locked;
        // A change written while the file could not even be read loses to the saved value.
        int moneyAfter;
    };
    // On the full disk the saved 250 could still be read, so 40 is a real change to it and wins.
    // In the other two cases the store never saw 250, and the saved value stays.
    const Case cases[] = {
        {"locked by another process", faulty_disk::Fault::kNone, true, 250},
        {"I/O errors", faulty_disk::Fault::kBroken, false, 250},
        {"full disk", faulty_disk::Fault::kFull, false, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "settings.db";
        SaveAPlayersStore(file);
        {
            ExclusiveLockHolder lock(file);
            if (!c.locked) {
                lock.Release();
            } else {
                ASSERT_TRUE(lock.Locked());
            }
            LogCapture log;
            // Held by pointer so that the fault can end in mid-scope while the store stays open
            // and retries.
            auto fault = std::make_unique<faulty_disk::Scoped>(c.fault);
            SettingsStore store(file);
            EXPECT_FALSE(store.MovedAside().has_value());
            store.SetInt("money", 40);
            // No saved row has this key, so it must survive in all three cases, even where the
            // change to money loses.
            store.SetInt("earnedMeanwhile", 7);
            EXPECT_EQ(store.GetInt("earnedMeanwhile"), 7);
            EXPECT_FALSE(store.Flush());
            // Opening and the first failed flush together may log one line, not one for each
            // failure.
            EXPECT_EQ(log.Lines().size(), 1u) << "one line tells the log";
            EXPECT_FALSE(store.Flush()) << "still failing, still pending";
            lock.Release();
            fault.reset();
            // The same store recovers without being reopened. The flush also brings memory in line
            // with the file, which is why money is checked both here and after reopening.
            EXPECT_TRUE(store.Flush());
            EXPECT_EQ(store.GetInt("money"), c.moneyAfter);
        }
        EXPECT_EQ(FilesNamed(folder.Path(), "corrupt"), 0u);
        SettingsStore reopened(file);
        EXPECT_EQ(reopened.GetInt("money"), c.moneyAfter);
        EXPECT_EQ(reopened.GetString("FirstLogFlag"), "True");
        // 299 % 26 is 13, so the last quest text is 200 times 'n'.
        EXPECT_EQ(reopened.GetString("quest1299"), std::string(200, 'a' + 299 % 26));
        EXPECT_EQ(reopened.GetInt("earnedMeanwhile"), 7);
        EXPECT_FALSE(reopened.HasKey("lockedBy"));
    }
}

TEST(SettingsStore, NewStoreOnAFullDiskIsWrittenOnceThereIsRoom) {
    faulty_disk::Install();
    TempFolder folder;
    const auto file = folder / "settings.db";
    {
        // The fault is active before the file exists, so unlike the cases above there are no saved
        // rows to merge with.
        auto fault = std::make_unique<faulty_disk::Scoped>(faulty_disk::Fault::kFull);
        SettingsStore store(file);
        store.SetInt("money", 100);
        EXPECT_FALSE(store.Flush());
        fault.reset();
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(FilesNamed(folder.Path(), "corrupt"), 0u);
    EXPECT_EQ(SettingsStore(file).GetInt("money"), 100);
}

// A damaged page is real corruption: the file goes aside and what it still
// holds, on both sides of the damage, comes back into the new store.
TEST(SettingsStore, CorruptFileGivesBackItsReadableRows) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    SaveAPlayersStore(file);
    DamageAMiddlePage(file);
    {
        LogCapture log;
        SettingsStore store(file);
        ASSERT_TRUE(store.MovedAside().has_value());
        EXPECT_TRUE(log.Contains("read back"));
    }
    // Nothing called Flush on the first store; opening and closing it has to be enough for the
    // rescued rows to be found again.
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("money"), 250);
    EXPECT_EQ(reopened.GetString("FirstLogFlag"), "True");
    // The first and the last quest written, expected on either side of the damaged page.
    EXPECT_TRUE(reopened.HasKey("quest1000"));
    EXPECT_TRUE(reopened.HasKey("quest1299"));
}

TEST(SettingsStore, FailedMoveAsideNeverDeletesTheOnlyCopy) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    SaveAPlayersStore(file);
    DamageAMiddlePage(file);
    const auto damagedSize = std::filesystem::file_size(file);
    // The replacement reports an error without touching either path, so the damaged file stays
    // where a new one would have to go.
    SettingsStore::SetRenameForTesting([](const std::filesystem::path&, const std::filesystem::path&) {
        return std::make_error_code(std::errc::no_space_on_device);
    });
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.MovedAside().has_value());
        EXPECT_EQ(store.GetInt("money"), 250) << "the game runs on what the file still gives";
        store.SetInt("money", 260);
        // Saving would mean writing over the damaged file, so the change to 260 stays pending in
        // memory.
        EXPECT_FALSE(store.Flush());
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(std::filesystem::file_size(file), damagedSize) << "the damaged file is left untouched";
        // The override is static and outlives this store: it has to be cleared for the retry below
        // and for later tests.
        SettingsStore::SetRenameForTesting(nullptr);
        EXPECT_TRUE(store.Flush()) << "once it can be moved, a new file holds everything";
    }
    EXPECT_EQ(FilesNamed(folder.Path(), "corrupt"), 1u);
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("money"), 260);
    EXPECT_TRUE(reopened.HasKey("quest1299"));
}

TEST(SettingsStore, ZeroByteFileIsAnEmptyStore) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    // SQLite takes a file of no length as a valid empty database, so this case is logged but
    // nothing is moved aside.
    std::ofstream(file).close();
    LogCapture log;
    {
        SettingsStore store(file);
        EXPECT_TRUE(log.Contains("0 bytes"));
        EXPECT_FALSE(store.MovedAside().has_value());
        EXPECT_TRUE(store.Snapshot().empty());
        store.SetInt("money", 5);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(SettingsStore(file).GetInt("money"), 5);
}

// The file was moved aside but the game stopped before reading it back: the
// next start, finding an empty store, reads the moved file.
TEST(SettingsStore, StartAfterAnInterruptedMoveAsideReadsTheMovedFile) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    SaveAPlayersStore(file);
    std::filesystem::rename(file, folder / "settings.db.corrupt-1700000000000");
    // The empty file at the usual path is what makes the store look for a moved one.
    std::ofstream(file).close();
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("money"), 250);
    EXPECT_EQ(store.GetString("FirstLogFlag"), "True");
}
