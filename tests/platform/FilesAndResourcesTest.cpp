/*
 * Checks reading and writing files, loading content by resource path and opening shared libraries,
 * against the real file system. Each file test works in its own temporary folder, and the resource
 * tests also point the two content folders into it and put them back afterwards. Log output is
 * captured where a failure has to be reported as well as returned.
 */
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/SharedLibrary.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

using testing_support::LogCapture;
using testing_support::TempFolder;

namespace {
// Points the content folders at a temporary tree for one test.
struct ContentFolders {
    std::filesystem::path source, build;
    // These initialisers run before the constructor's body, so they still see the previous
    // folders, which the destructor restores.
    std::filesystem::path oldSource = Files::SourceContentFolder();
    std::filesystem::path oldBuild = Files::BuildContentFolder();
    explicit ContentFolders(const TempFolder& folder) : source(folder / "src"), build(folder / "build") {
        std::filesystem::create_directories(source);
        std::filesystem::create_directories(build);
        Files::SetContentFolders(source, build);
    }
    ~ContentFolders() { Files::SetContentFolders(oldSource, oldBuild); }
    void Write(const std::filesystem::path& root, const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
};
} // namespace

TEST(Resources, JsonRuleStripsEveryDotJsonAndGeneratedContentWins) {
    TempFolder folder;
    ContentFolders content(folder);
    content.Write(content.source, "English/GameDataSetting.json", R"({"TotalLevel": 10})");
    content.Write(content.source, "English/Theme.json", R"({"from": "source"})");
    content.Write(content.build, "English/Theme.json", R"({"from": "build"})");

    // Taking ".json" out wherever it stands turns all three spellings into
    // English/GameDataSetting: "GameData.jsonSetting" loses its middle and "GameDataSetting.json"
    // its end.
    for (const char* path :
         {"English/GameDataSetting", "English/GameDataSetting.json", "English/GameData.jsonSetting"}) {
        auto document = Resources::LoadJson(path);
        ASSERT_TRUE(document) << path;
        EXPECT_EQ((*document)["TotalLevel"], 10) << path;
    }
    // Theme.json exists in both trees, and the build folder's copy is the one that must be read.
    EXPECT_EQ((*Resources::LoadJson("English/Theme"))["from"], "build");
    EXPECT_FALSE(Resources::LoadJson("English/Missing"));
}

TEST(Resources, MalformedJsonAndEscapingPathsGiveNothing) {
    TempFolder folder;
    ContentFolders content(folder);
    content.Write(content.source, "Broken.json", "{\"a\": [1, 2");
    // Lies next to the src folder, exactly where "../secret" and "English/../../secret" lead. The
    // file does exist, so a missing file can't be the reason those loads give nothing.
    content.Write(folder.Path(), "secret.json", "{}");
    LogCapture log;
    EXPECT_FALSE(Resources::LoadJson("Broken"));
    EXPECT_TRUE(log.Contains("not valid JSON"));
    for (const char* escaping : {"../secret", "/etc/passwd", "English/../../secret", "a\\b"}) {
        EXPECT_FALSE(Resources::LoadText(escaping)) << escaping;
    }
    EXPECT_TRUE(log.Contains("refusing"));
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    TempFolder folder;
    const auto file = folder / "UnlockSave.json";
    ASSERT_TRUE(Files::WriteAtomically(file, "first"));
    ASSERT_TRUE(Files::WriteAtomically(file, "second, longer"));
    EXPECT_EQ(Files::ReadText(file), "second, longer");
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename(), "UnlockSave.json") << "no temporary is left";
    }

    LogCapture log;
    // The parent folder is not created on the way: the write returns false and logs the reason.
    EXPECT_FALSE(Files::WriteAtomically(folder / "no-such-folder" / "x.json", "data"));
    EXPECT_TRUE(log.Contains("cannot write"));
    EXPECT_FALSE(Files::ReadText(folder / "missing.txt"));
}

TEST(Files, AppendLineKeepsEarlierLines) {
    TempFolder folder;
    const auto file = folder / "UsedExtraWord.txt";
    ASSERT_TRUE(Files::AppendLine(file, "arise"));
    ASSERT_TRUE(Files::AppendLine(file, "siren"));
    EXPECT_EQ(Files::ReadText(file), "arise\nsiren\n");
    EXPECT_EQ(Files::PrivateFolder(), folder.Path());
}

TEST(Files, ReadTextGivesEveryByteOfAnyKindOfFile) {
    TempFolder folder;
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 6 bytes up to the line break, 3 for "nul", 1 zero, 5 for "after" and 1 for 0xff make 16.
    const std::string bytes("line\r\nnul\0after\xff", 16);
    std::ofstream(folder / "bytes.bin", std::ios::binary) << bytes;
    std::ofstream(folder / "empty.txt");
    std::string large(300'000, 'a');
    // A different last byte makes the end of the file recognisable in the comparison.
    large.back() = 'z';
    std::ofstream(folder / "large.txt", std::ios::binary) << large;
    EXPECT_EQ(Files::ReadText(folder / "bytes.bin"), bytes);
    // An empty file gives an empty text, which differs from the missing value that a folder gives
    // below.
    EXPECT_EQ(Files::ReadText(folder / "empty.txt"), "");
    EXPECT_EQ(Files::ReadText(folder / "large.txt"), large);
    EXPECT_FALSE(Files::ReadText(folder.Path()));
    // A file whose size the system does not know beforehand is still read whole.
    const auto status = Files::ReadText("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("VmRSS"), std::string::npos);
}

// Two writers of one file, each replacing it whole again and again: a reader
// only ever sees one writer's whole text, never a mix, and no temporary is left.
TEST(Files, TwoAtomicWritersNeverShareATemporary) {
    TempFolder folder;
    const auto file = folder / "PreGameSave.json";
    // The name the old writer used, left behind as a folder by something else.
    std::filesystem::create_directory(folder / "PreGameSave.json.tmp");
    // The texts differ in letter and in length, so a mixture or a cut-off text equals neither of
    // them.
    const std::string first(64 * 1024, 'a');
    const std::string second(32 * 1024, 'b');
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 0; i < 100; ++i) {
            if (!Files::WriteAtomically(file, second)) {
                _exit(1);
            }
        }
        // _exit() ends the child at once, without running the test framework's exit work or
        // removing the temporary folder the parent still uses.
        _exit(0);
    }
    bool allWritten = true;
    bool onlyWhole = true;
    for (int i = 0; i < 100; ++i) {
        // The write stands first in the condition, so it still takes place after an earlier one
        // has failed.
        allWritten = Files::WriteAtomically(file, first) && allWritten;
        const auto text = Files::ReadText(file);
        onlyWhole = onlyWhole && text && (*text == first || *text == second);
    }
    int status = 0;
    // The child must have ended before the folder is counted, or a temporary of its last write
    // could still be there.
    waitpid(child, &status, 0);
    EXPECT_TRUE(allWritten);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(onlyWhole);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 2u) << "the file and the foreign folder, nothing else";
}

TEST(Files, LeftoversOfKilledWritesAreRemovedAtStart) {
    TempFolder folder;
    for (const char* name : {"UnlockSave.json.tmp-x1Y2z3", "settings.db.tmp-Qw3rTy", "UnlockSave.json", "notes.tmp"}) {
        std::ofstream(folder / name) << "x";
    }
    // Two names have ".tmp-" and a suffix after the real file name, and those go. The save itself
    // and notes.tmp, which merely ends in ".tmp", stay.
    EXPECT_EQ(Files::RemoveLeftoverTemporaries(folder.Path()), 2u);
    EXPECT_TRUE(std::filesystem::exists(folder / "UnlockSave.json"));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "UnlockSave.json.tmp-x1Y2z3"));
}

TEST(SharedLibrary, AMissingLibraryOrFunctionIsReportedNotCalled) {
    LogCapture log;
    const SharedLibrary missing("libwordgame-no-such-library.so.1", "Test");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_TRUE(log.Contains("cannot open libwordgame-no-such-library.so.1"));
    // Starts out pointing at a real function, so the null check below proves that a failed Find()
    // clears the pointer.
    std::size_t (*length)(const char*) = &std::strlen;
    EXPECT_FALSE(missing.Find("strlen", length));
    EXPECT_EQ(length, nullptr);

    const SharedLibrary libc("libc.so.6", "Test");
    ASSERT_TRUE(libc.IsOpen());
    ASSERT_TRUE(libc.Find("strlen", length));
    EXPECT_EQ(length("four"), 4u);
    // An open library is not enough: a name it doesn't hold must be reported as not found too.
    EXPECT_FALSE(libc.Find("wordgame_no_such_function", length));
}
