/*
 * Checks how a WordData loads its dictionary and the earned bonus words, and how it answers
 * questions about a word. The fixture writes two small dictionaries into a temporary shipped
 * folder, and Start runs the loop until a new WordData has loaded. Earned words live both in a
 * list in memory and in a file that outlasts the WordData, so several tests compare the two or
 * load a second WordData over the same file. The shipped folder and the language are shared state
 * and must be set before Start.
 */
#include "BoardTest.h"

#include "board/WordData.h"
#include "board/WordGame.h"
#include "platform/Files.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

using board_testing::BoardTest;

namespace {
class WordLists : public BoardTest {
protected:
    WordLists() {
        std::filesystem::create_directories(shipped);
        Files::SetShippedFolder(shipped);
        // The cat line ends in CRLF and the others in LF, so one load covers both; the lookup test
        // counts exactly these five words.
        WriteDictionary("English_Dic.txt", "apple\nbanana\ncat\r\ntree\nzebra\n");
        WriteDictionary("Spanish_Dic.txt", "arbol\ntree\n");
        // IsExtraWord refuses a bonus word when newLevel is set and the unlock level is 1; a 5
        // keeps the other tests clear of that rule.
        SettingsStore::Shared().SetInt(CurrentGameData::unlockLevel, 5);
    }
    // The shipped folder is static state and would go on pointing at this test's folder in later
    // tests.
    ~WordLists() override { Files::SetShippedFolder(Files::BuildContentFolder() / "shipped"); }

    void WriteDictionary(const std::string& name, const std::string& text) {
        std::ofstream(shipped / name, std::ios::binary) << text;
    }

    // A fresh WordData, as after a start of the app, loaded on the loop.
    WordData& Start() {
        Node* node = Node::Create("GameData");
        WordData* data = node->AddComponent<WordData>();
        data->InitData();
        // Frames can pass faster than a load that takes real time, such as a fetch, hence the
        // sleep. After 600 frames the wait ends anyway, and the caller gets a WordData that is not
        // loaded and has to check IsLoaded itself.
        for (int frame = 0; frame < 600 && !data->IsLoaded(); ++frame) {
            game.Frames(1);
            if (!data->IsLoaded()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return *data;
    }

    std::string ExtraFile() const { return Files::ReadText(WordData::ExtraWordFile()).value_or("<none>"); }

    std::filesystem::path shipped = folder.Path() / "shipped";
};
} // namespace

TEST_F(WordLists, DictionaryLookupsAreExactAndIgnoreTrailingWhiteSpace) {
    WordData& data = Start();
    ASSERT_TRUE(data.IsLoaded());
    EXPECT_TRUE(data.wordsMap.Contains("cat"));
    EXPECT_FALSE(data.wordsMap.Contains("Cat"));
    // The carriage return is dropped from the stored word at load; the word asked for is compared
    // as it stands.
    EXPECT_FALSE(data.wordsMap.Contains("cat\r"));
    EXPECT_FALSE(data.wordsMap.Contains("ca"));
    EXPECT_TRUE(data.wordsMap.HasBucket(u'z'));
    EXPECT_FALSE(data.wordsMap.HasBucket(u'q'));
    EXPECT_EQ(data.wordsMap.WordCount(), 5u);
}

TEST_F(WordLists, TheThreeQuestionsRefuseTheEmptyWord) {
    WordData& data = Start();
    LevelRecord& record = board_testing::UseLevel({"SUN", "MOON"}, 5, 5);
    (void)record;
    data.UpdateThemeWordData();
    EXPECT_TRUE(data.IsValidWord("MOON"));
    EXPECT_FALSE(data.IsValidWord("moon"));
    EXPECT_FALSE(data.IsValidWord(""));
    EXPECT_FALSE(data.IsExtraWordExist(""));
    EXPECT_FALSE(data.IsExtraWord(""));
    EXPECT_EQ(data.returnExistExtraWords(), 0);
    EXPECT_FALSE(std::filesystem::exists(WordData::ExtraWordFile()));
}

TEST_F(WordLists, TheFirstLevelPlayedAsTheNewestGivesNoBonusWords) {
    WordData& data = Start();
    // Only both conditions together refuse the word. The last two rows each meet one of them, and
    // apple still counts.
    const struct {
        bool newLevel;
        int unlockLevel;
        bool bonus;
    } cases[] = {{true, 1, false}, {false, 2, true}, {true, 2, true}, {false, 1, true}};
    for (const auto& c : cases) {
        WordGame::newLevel = c.newLevel;
        SettingsStore::Shared().SetInt(CurrentGameData::unlockLevel, c.unlockLevel);
        // Empties only the list in memory, so each case counts from zero while the file keeps the
        // lines of the cases before.
        data.existExtraWords.clear();
        EXPECT_EQ(data.IsExtraWord("apple"), c.bonus) << c.newLevel << " " << c.unlockLevel;
        EXPECT_EQ(data.returnExistExtraWords(), c.bonus ? 1 : 0);
    }
    EXPECT_EQ(ExtraFile(), "apple\napple\napple\n");
}

TEST_F(WordLists, ABonusWordIsAppendedFoundAfterARestartAndPaysOnceAcrossEditions) {
    {
        WordData& data = Start();
        EXPECT_FALSE(data.IsExtraWordExist("tree"));
        EXPECT_TRUE(data.IsExtraWord("tree"));
        EXPECT_TRUE(data.IsExtraWordExist("tree"));
        EXPECT_FALSE(data.IsExtraWord("treehouse"));
        EXPECT_TRUE(data.IsExtraWord("banana"));
        EXPECT_EQ(ExtraFile(), "tree\nbanana\n");
    }
    // The next run, in the Spanish edition: the earned words are read back.
    GameManager::Instance().languageType = 3;
    // Loading picks the dictionary by the language, which therefore has to be set before this
    // call. The file of earned words is the same for both editions: banana comes back although the
    // Spanish dictionary lacks it.
    WordData& again = Start();
    EXPECT_EQ(again.existExtraWords, (std::vector<std::string>{"tree", "banana"}));
    EXPECT_TRUE(again.IsExtraWordExist("tree"));
    EXPECT_FALSE(again.wordsMap.Contains("apple"));
    EXPECT_TRUE(again.IsExtraWord("arbol"));
    // Appended to, never rewritten.
    EXPECT_EQ(ExtraFile(), "tree\nbanana\narbol\n");
}

// Earned-word files as phones and hands leave them: every earned word counts
// once, and nothing else counts.
TEST_F(WordLists, OddEarnedWordFilesCountEachWordOnce) {
    const struct {
        const char* name;
        // A std::string, because one case holds a zero byte, at which a plain C string would end.
        // Its length is given by hand: 5 + 4 + 6 + 7 = 22 bytes for its four lines, line ends
        // included.
        std::string text;
        std::vector<std::string> words;
    } cases[] = {
        {"plain", "tree\nbanana\n", {"tree", "banana"}},
        {"blank lines anywhere", "\n\ntree\n\n\nbanana\n\n", {"tree", "banana"}},
        {"last line without a line end", "tree\nbanana", {"tree", "banana"}},
        {"CRLF line ends", "tree\r\nbanana\r\n", {"tree", "banana"}},
        {"bytes that are not text", std::string("tree\n\xff\xfe\x01\nba\0na\nbanana\n", 22), {"tree", "banana"}},
        {"a word twice", "tree\nbanana\ntree\n", {"tree", "banana"}},
        {"letters beyond ASCII", "\xc3\xa1rbol\n", {"\xc3\xa1rbol"}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WordData data;
        data.ProcessExtraWordData(c.text);
        EXPECT_EQ(data.existExtraWords, c.words);
        EXPECT_EQ(data.returnExistExtraWords(), static_cast<int>(c.words.size()));
        EXPECT_FALSE(data.IsExtraWordExist(""));
    }
}

// A file whose last line has no line end gets the next earned word on a line of its own.
TEST_F(WordLists, AWordEarnedAfterAnUnendedLastLineStandsAlone) {
    {
        std::ofstream out(WordData::ExtraWordFile(), std::ios::binary);
        out << "tree";
    }
    WordData& data = Start();
    EXPECT_TRUE(data.IsExtraWordExist("tree"));
    EXPECT_TRUE(data.IsExtraWord("banana"));
    // The missing line end is added before the new word; otherwise the file would read treebanana
    // and both words would be lost.
    EXPECT_EQ(ExtraFile(), "tree\nbanana\n");
}

TEST_F(WordLists, AMissingDictionaryLeavesNoBonusWords) {
    std::filesystem::remove(shipped / "English_Dic.txt");
    testing_support::LogCapture log;
    Files::AppendLine(WordData::ExtraWordFile(), "tree");
    Node* node = Node::Create("GameData");
    WordData* data = node->AddComponent<WordData>();
    data->InitData();
    game.Frames(3);
    EXPECT_TRUE(log.Contains("English_Dic.txt cannot be read"));
    EXPECT_FALSE(data->IsExtraWord("tree"));
    // The earned words are then not read either.
    EXPECT_FALSE(data->IsExtraWordExist("tree"));
}

TEST_F(WordLists, ADictionaryBehindAUrlIsFetched) {
    httplib::Server server;
    server.set_keep_alive_max_count(1); // one request per connection, so stop() does not wait
    server.Get("/English_Dic.txt", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("kiwi\nlemon\r\n", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&server] { server.listen_after_bind(); });
    Files::SetShippedFolder("http://127.0.0.1:" + std::to_string(port));
    WordData& data = Start();
    // Stop and join come before the next ASSERT: a failed ASSERT returns from the test, and
    // destroying a thread that is still joinable ends the whole process.
    server.stop();
    serving.join();
    ASSERT_TRUE(data.IsLoaded());
    EXPECT_TRUE(data.wordsMap.Contains("lemon"));
    EXPECT_TRUE(data.IsExtraWord("kiwi"));
    EXPECT_FALSE(data.IsExtraWord("apple"));
}

// The word is written to its file first and counted in the store right
// after; a kill between the two leaves words the count misses, which the next
// load counts, once.
TEST_F(WordLists, WordsEarnedButNotCountedAreCountedAtTheNextLoad) {
    SettingsStore store(folder / "settings.db");
    SettingsStore::SetShared(&store);
    const struct {
        const char* name;
        // No value leaves the key out of the store. The load then takes the three words in the
        // file as counted already: it records 3 and leaves the bonus count at 1.
        std::optional<int> credited;
        // The load adds the words in the file beyond the credited ones: 3 less 1 credited is 2,
        // and 1 + 2 gives 3.
        int bonusCountAfter;
    } cases[] = {
        {"two words missed by a kill", 1, 3},
        {"all counted", 3, 1},
        {"kept from before the count was kept", std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(WordData::ExtraWordFile(), std::ios::binary) << "tree\nbanana\napple\n";
        // Without this, the credited count stored by the case before would still be there for the
        // last case, which needs the key to be absent.
        store.DeleteAll();
        store.SetInt(CurrentGameData::bonusCount, 1);
        if (c.credited) {
            store.SetInt(CurrentGameData::bonusWordsCredited, *c.credited);
        }
        Start();
        EXPECT_EQ(store.GetInt(CurrentGameData::bonusCount), c.bonusCountAfter);
        EXPECT_EQ(store.GetInt(CurrentGameData::bonusWordsCredited), 3);
        Start();
        EXPECT_EQ(store.GetInt(CurrentGameData::bonusCount), c.bonusCountAfter) << "a second load counts nothing";
    }
    // The store is a local, so the shared pointer has to be let go before the store is destroyed.
    SettingsStore::SetShared(nullptr);
}
