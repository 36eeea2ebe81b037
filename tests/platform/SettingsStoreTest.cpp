#include "platform/SettingsStore.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(store.GetInt("speed", -1), -1);
    EXPECT_EQ(store.GetString("speed", "none"), "none");
    store.SetInt("speed", 3); // a new kind replaces the old value
    EXPECT_EQ(store.GetInt("speed"), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("speed", 9.0f), 9.0f);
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
        store.Flush();
        store.DeleteKey("a");
        EXPECT_FALSE(store.HasKey("a"));
        store.Flush();
    }
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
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
        garbage << "this is not a database, it is a note the player's cat typed" << std::string(4096, '\x7f');
    }
    LogCapture log;
    SettingsStore store(file);
    ASSERT_TRUE(store.MovedAside().has_value());
    EXPECT_TRUE(std::filesystem::exists(*store.MovedAside()));
    EXPECT_TRUE(log.Contains("moved aside"));
    EXPECT_EQ(store.Snapshot().size(), 0u);
    store.SetInt("UnlockLevel", 2);
    EXPECT_TRUE(store.Flush());
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("UnlockLevel"), 2);
}

TEST(SettingsStore, UnwritableFolderStillGivesAWorkingStore) {
    TempFolder folder;
    const auto blocker = folder / "not-a-folder";
    std::ofstream(blocker) << "x";
    LogCapture log;
    SettingsStore store(blocker / "settings.db");
    store.SetInt("Money", 5);
    EXPECT_EQ(store.GetInt("Money"), 5);
    EXPECT_TRUE(log.Contains("will not persist"));
}

// A burst of writes, each flushed, killed without warning: everything the
// writer had seen flushed is there afterwards, and the file opens cleanly.
TEST(SettingsStore, SurvivesSigkillInTheMiddleOfABurst) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        SettingsStore store(file);
        for (int i = 1;; ++i) {
            store.SetInt("counter", i);
            store.SetString("text" + std::to_string(i % 50), std::string(200, static_cast<char>('a' + i % 26)));
            if (!store.Flush()) {
                _exit(3);
            }
            if (write(report[1], &i, sizeof i) != sizeof i) {
                _exit(4);
            }
            store.SetInt("counter", -1); // an unflushed write the kill must discard
        }
    }
    close(report[1]);
    int lastFlushed = 0;
    int value = 0;
    while (lastFlushed < 40 && read(report[0], &value, sizeof value) == sizeof value) {
        lastFlushed = value;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    LogCapture log;
    SettingsStore store(file);
    EXPECT_FALSE(store.MovedAside().has_value());
    EXPECT_GE(store.GetInt("counter"), lastFlushed);
    EXPECT_FALSE(log.Contains("moved aside"));
}
