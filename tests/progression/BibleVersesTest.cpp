// The Bible edition's verses: the verse table and asset, the verse book and its
// paging, the reminder dot, the win panel's flight and the verse-word flight.
#include "PlayerDataFixture.h"

#include "app/BibleScene.h"
#include "board/SolveWordUI.h"
#include "board/VerseTileCtrl.h"
#include "features/Sound.h"
#include "platform/Files.h"
#include "platform/Graphic.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/UiBuild.h"
#include "platform/UiRuntime.h"
#include "platform/Widgets.h"
#include "progression/BibleBookFlight.h"
#include "progression/BibleManager.h"
#include "progression/BibleRemindPoint.h"
#include "progression/VerseSetting.h"

#include <fstream>

namespace {
// The language type under which BuildVerseBook gives a book; with 0 it gives none.
constexpr int kBible = 4;

// Points the content folders at one folder while it lives.
class ContentFolders {
public:
    // Reads the old folders in the initialisers, before the body replaces them. Both settings get
    // the same folder, so an asset absent there cannot be found in the other one.
    explicit ContentFolders(const std::filesystem::path& folder)
        : source_(Files::SourceContentFolder()), build_(Files::BuildContentFolder()) {
        // Write opens files without creating folders, so the Bible folder has to exist before the
        // first verse table is written.
        std::filesystem::create_directories(folder / "Bible");
        Files::SetContentFolders(folder, folder);
    }
    ~ContentFolders() { Files::SetContentFolders(source_, build_); }

private:
    std::filesystem::path source_;
    std::filesystem::path build_;
};

// The stream is a temporary that closes at the end of the statement, so the file is complete
// before the next line can read it. A missing parent folder makes the write fail silently. Binary
// mode keeps the bytes as given on every platform.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A verse table of `levels` verses: level L is "Book L", reference "L:1", text "Verse L.".
nlohmann::json VerseTable(int levels) {
    // Starts as an array, so that zero levels would give an empty list and not null.
    nlohmann::json table = nlohmann::json::array();
    for (int level = 1; level <= levels; ++level) {
        table.push_back({{"LevelID", level},
                         {"book", "Book " + std::to_string(level)},
                         {"number", std::to_string(level) + ":1"},
                         {"verse", "Verse " + std::to_string(level) + "."}});
    }
    return table;
}

} // namespace

TEST(VerseCreate, ReadsTheTableAndNamesTheFirstFaultyElement) {
    std::string error;
    auto verses = VerseCreate::ParseVerseText(
        R"([{"LevelID": 1, "book": "Genesis", "number": "1:3", "verse": "And God said"},
            {"LevelID": "2", "book": "Psalms", "number": 23, "verse": "The LORD is my shepherd;"}])",
        error);
    ASSERT_TRUE(verses) << error;
    ASSERT_EQ(verses->size(), 2u);
    EXPECT_EQ((*verses)[0].book, "Genesis");
    EXPECT_EQ((*verses)[0].number, "1:3");
    EXPECT_EQ((*verses)[1].levelID, 2) << "a level id in its text form";
    EXPECT_EQ((*verses)[1].number, "23") << "a number in its text form";
    EXPECT_EQ((*verses)[1].verse, "The LORD is my shepherd;");

    struct Case {
        const char* text;
        const char* error;
    };
    // The cases go from a broken document down to a single wrong member. Elements are counted from
    // 0 in the message, so a fault in the second one reads "verse 1". The number 4294967296 is
    // 2^32: it is whole, but cut to 32 bits it would become 0, so it has to be refused and not
    // narrowed.
    for (const Case& c : {
             Case{R"([{"LevelID": 1)", "not JSON"},
             Case{R"({"LevelID": 1})", "must be a JSON array"},
             Case{R"([3])", "verse 0: must be an object"},
             Case{R"([{"book": "A", "number": "1", "verse": "v"}])", "verse 0: missing LevelID"},
             Case{R"([{"LevelID": "x", "book": "A", "number": "1", "verse": "v"}])", "LevelID must be a whole number"},
             Case{R"([{"LevelID": 4294967296, "book": "A", "number": "1", "verse": "v"}])",
                  "LevelID must be a whole number"},
             Case{R"([{"LevelID": 1, "book": "A", "number": "1", "verse": "v"}, {"LevelID": 2, "book": "B",
                  "number": "1"}])",
                  "verse 1: missing verse"},
             Case{R"([{"LevelID": 1, "book": ["A"], "number": "1", "verse": "v"}])", "book must be a text"},
             Case{R"([{"LevelID": 1, "book": "A", "number": "1", "verse": null}])", "verse must be a text"},
         }) {
        // The string is shared by all the cases; without clearing it, a case that set no message
        // would be judged by the one before.
        error.clear();
        EXPECT_FALSE(VerseCreate::ParseVerseText(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
}

// Runs the verse tests in the Bible edition on a virtual clock, with their own content folder.
// Each test may overwrite Verse.json before it calls Book, which makes the verses from whatever
// table is there at that time.
class BibleVersesTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        // Needs the loop that the base fixture provides, so the base is set up first; TearDown
        // goes the other way round and releases the runtime before the base is torn down.
        ui = std::make_unique<UiRuntime>(*game.loop);
        GameManager::Instance().languageType = kBible;
        data = Node::Create("GameData")->AddComponent<CurrentGameData>();
        sound = Node::Create("Sound")->AddComponent<Sound>();
        Write(folder / "content/Bible/Verse.json", VerseTable(10).dump());
        Write(folder / "content/Bible/VerseSetting.json", R"({"VerseList": []})");
    }
    void TearDown() override {
        // The game manager is a shared instance that outlives the test, so the edition is put back
        // to 0 for whatever runs next.
        GameManager::Instance().languageType = 0;
        ui.reset();
        PlayerDataTest::TearDown();
    }

    // Hands over the clips played since the last call and empties the record, so each check sees
    // just the sounds of the steps before it. Tests also call it merely to drop sounds they don't
    // care about.
    std::vector<int> TakeClips() {
        auto clips = sound->playedClips;
        sound->playedClips.clear();
        return clips;
    }

    // The verse book with level `unlockLevel` unlocked, after its verses were rebuilt.
    BibleManager& Book(int unlockLevel) {
        // The level is stored before the book is built. The newest verse belongs to the last level
        // won, one below the unlocked one: Book(8) opens at verse 7, and Book(1) has no verse to
        // open.
        SettingsStore::Shared().SetInt(CurrentGameData::unlockLevel, unlockLevel);
        BibleManager* book = BuildVerseBook(*data, GameManager::Instance(), sound);
        EXPECT_NE(book, nullptr);
        // The verses are rebuilt when their component starts, which takes a frame; clips from this
        // setting up are then dropped so that tests start from silence.
        game.Frames(1);
        TakeClips();
        return *book;
    }
    // Taps a node at its centre as a finger would; false when it is not shown.
    bool Tap(Node* node) {
        // A hidden node gives false instead of a tap at its position, which could land on
        // something else.
        if (node == nullptr || !node->ActiveInHierarchy()) {
            return false;
        }
        // Read once, so that the finger lifts where it went down even if the node moves in
        // between. Each phase is queued and needs a frame of its own to be handled.
        const Vector2 at = RectLayout::WorldPosition(*node);
        ui->QueuePointer(UiRuntime::PointerPhase::Down, 0, at);
        game.Frames(1);
        ui->QueuePointer(UiRuntime::PointerPhase::Up, 0, at);
        game.Frames(1);
        return true;
    }
    bool Tap(BibleManager& book, const std::string& path) { return Tap(book.GetNode().Find(path)); }
    // Of the book's page views, index 1 is the one that carries the current verse once a page turn
    // has ended.
    static const VersePaperView& Front(const BibleManager& book) { return *book.PageView(1); }
    // Needs the node and all its parents to be active, while Active looks at the node's own switch
    // alone. An arrow inside a hidden panel can therefore be active without being shown.
    static bool Shown(const Node* node) { return node != nullptr && node->ActiveInHierarchy(); }
    // An arrow's look is set even while the buttons wait to be shown.
    static bool Active(const Node* node) { return node != nullptr && node->ActiveSelf(); }

    // Built with the fixture object, before SetUp runs, so SetUp already writes into a folder that
    // is in use. The old folders come back when the fixture is destroyed, after TearDown.
    ContentFolders content{folder / "content"};
    std::unique_ptr<UiRuntime> ui;
    Sound* sound = nullptr;
};

TEST_F(BibleVersesTest, VerseCreateRebuildsTheListAndKeepsItWhenTheTableIsFaulty) {
    VerseSetting setting;
    // An entry that the table doesn't hold: the list must be replaced, giving 10 verses, and not
    // extended to 11.
    setting.VerseList.push_back({1, "Old", "0:0", "old"});
    Node* node = Node::Create("Verses");
    auto* create = node->AddComponent<VerseCreate>();
    create->VerseSettingData = &setting;
    game.Frames(1); // it starts
    ASSERT_EQ(setting.VerseList.size(), 10u);
    // Verses are looked up by level id, not by list index: ids 1 to 10 are found, while 0 and 11
    // give null.
    EXPECT_EQ(setting.VerseOf(7)->verse, "Verse 7.");
    EXPECT_EQ(setting.VerseOf(11), nullptr);
    EXPECT_EQ(setting.VerseOf(0), nullptr);

    // LevelID and book are in place, so number is the first member found missing.
    Write(folder / "content/Bible/Verse.json", R"([{"LevelID": 1, "book": "A"}])");
    testing_support::LogCapture log;
    EXPECT_FALSE(create->Rebuild());
    EXPECT_EQ(setting.VerseList.size(), 10u) << "nothing is lost to a faulty table";
    EXPECT_TRUE(log.Contains("VerseCreate Bible/Verse verse 0: missing number"));
}

TEST_F(BibleVersesTest, OpensAtTheNewestVerseAndPagesBackAndForth) {
    BibleManager& book = Book(8); // level 7 won as a new level
    book.ShowContent();
    // In these tests clip 44 goes with opening and jumping, 43 with turning a page and 2 with
    // closing.
    EXPECT_EQ(TakeClips(), std::vector<int>{44});
    EXPECT_EQ(book.curLevel, 7);
    EXPECT_EQ(Front(book).chapterBookText->text, "Book 7");
    EXPECT_EQ(Front(book).chapterNumberText->text, "7:1");
    EXPECT_EQ(Front(book).verseText->text, "Verse 7.");
    // Index 0 of each arrow pair is the working look and index 1 the inactive one. Active is used
    // because their panel is still hidden at this point.
    EXPECT_TRUE(Active(book.PreButtons[0]));
    EXPECT_FALSE(Active(book.NextButtons[0]));
    EXPECT_TRUE(Active(book.NextButtons[1])) << "the next arrow shows its inactive look";
    EXPECT_FALSE(Shown(book.UIPanel)) << "the buttons wait half a second";
    EXPECT_EQ(book.count, 1);

    // Stops at 0.49 s and then at 0.51 s, one on each side of the half second, so both a too early
    // and a too late showing would fail.
    game.Seconds(0.49);
    EXPECT_FALSE(Shown(book.UIPanel));
    game.Seconds(0.02);
    EXPECT_TRUE(Shown(book.UIPanel));
    EXPECT_TRUE(Shown(book.JumpButton));
    EXPECT_FALSE(Shown(book.BlockPanel)) << "the opening has ended";

    // Called directly, to prove that the handler itself refuses, whatever look the arrow has.
    book.OnNextButtonClick();
    EXPECT_EQ(book.curLevel, 7) << "next does nothing on the newest verse";
    EXPECT_TRUE(TakeClips().empty());

    ASSERT_TRUE(Tap(book, "BibleVersePanel/UIPanel/PreButton"));
    EXPECT_EQ(book.curLevel, 6);
    EXPECT_EQ(TakeClips(), std::vector<int>{43});
    EXPECT_TRUE(Shown(book.BlockPanel)) << "no touch reaches the book while the page turns";
    // Gives the page turn time to end; until then the block panel would keep the next tap from its
    // button.
    game.Seconds(1);
    EXPECT_FALSE(Shown(book.BlockPanel));
    EXPECT_EQ(Front(book).verseText->text, "Verse 6.");
    EXPECT_TRUE(Active(book.NextButtons[0]));

    ASSERT_TRUE(Tap(book, "BibleVersePanel/UIPanel/NextButton"));
    game.Seconds(1);
    EXPECT_EQ(book.curLevel, 7);
    EXPECT_EQ(Front(book).verseText->text, "Verse 7.");
    EXPECT_EQ(Front(book).GetNode().Rect().localScale, (Vector2{1.0f, 1.0f})) << "a turned page lies flat again";

    book.Close();
    EXPECT_FALSE(book.IsOpen());
    // The 43 is from the turn forward to verse 7, whose clip was not taken yet; the 2 is from
    // closing.
    EXPECT_EQ(TakeClips(), (std::vector<int>{43, 2}));
    book.ShowContent();
    EXPECT_EQ(book.count, 2);
}

TEST_F(BibleVersesTest, TheFirstVerseHasNoPreviousAndTheNewestNoJump) {
    BibleManager& book = Book(2); // only level 1 won
    book.ShowContent();
    game.Seconds(1);
    // Drops the opening sound, so that the empty record below speaks for the two refused clicks
    // alone.
    TakeClips();
    EXPECT_EQ(book.curLevel, 1);
    EXPECT_FALSE(Active(book.PreButtons[0]));
    EXPECT_TRUE(Active(book.PreButtons[1]));
    EXPECT_FALSE(Active(book.NextButtons[0]));
    book.OnPreButtonClick();
    book.JumpButtonClick();
    EXPECT_EQ(book.curLevel, 1);
    EXPECT_TRUE(TakeClips().empty()) << "neither plays a sound";
    EXPECT_FALSE(Shown(book.BlockPanel));
    EXPECT_EQ(Front(book).verseText->text, "Verse 1.");
}

TEST_F(BibleVersesTest, JumpsToTheNewestVerseFromAnEarlierOne) {
    BibleManager& book = Book(6);
    book.ShowContent();
    game.Seconds(1);
    for (int i = 0; i < 3; ++i) {
        book.OnPreButtonClick();
        // Each turn is left to finish before the next click. From verse 5 the three turns lead to
        // 4, 3 and 2.
        game.Seconds(1);
    }
    ASSERT_EQ(book.curLevel, 2);
    TakeClips();
    book.JumpButtonClick();
    EXPECT_EQ(TakeClips(), std::vector<int>{44});
    game.Seconds(1);
    EXPECT_EQ(book.curLevel, 5);
    EXPECT_EQ(Front(book).verseText->text, "Verse 5.");
    EXPECT_FALSE(Active(book.NextButtons[0]));
    EXPECT_FALSE(Shown(book.BlockPanel));
}

TEST_F(BibleVersesTest, NoBookOpensBeforeTheFirstWinAndNoneIsBuiltOutsideTheBibleEdition) {
    // A book is still built when no level has been won; it is ShowContent that declines to open
    // it, without a sound.
    BibleManager& book = Book(1);
    book.ShowContent();
    EXPECT_FALSE(book.IsOpen());
    EXPECT_TRUE(TakeClips().empty());
    GameManager::Instance().languageType = 0;
    EXPECT_EQ(BuildVerseBook(*data, GameManager::Instance(), sound), nullptr);
}

TEST_F(BibleVersesTest, ALongVerseShrinksUntilItFitsItsPage) {
    // Two levels are enough: the second verse is made long and the first stays short for
    // comparison. Index 1 of the table is level 2.
    nlohmann::json table = VerseTable(2);
    std::string longVerse;
    // Ten characters a round, so 600 in all.
    for (int i = 0; i < 60; ++i) { // longer than the longest verse of the Bible
        longVerse += "wherefore ";
    }
    table[1]["verse"] = longVerse;
    // Has to happen before Book, which reads the table while it builds the verses; the table from
    // SetUp would be used otherwise.
    Write(folder / "content/Bible/Verse.json", table.dump());
    BibleManager& book = Book(3);
    book.ShowContent();
    const Text& verse = *Front(book).verseText;
    EXPECT_LT(verse.fontSize, VersePaperView::kVerseFontSize);
    // A smaller font alone would not prove a fit, so the height the text needs is also compared
    // with the height of its box.
    EXPECT_LE(verse.PreferredHeight(), RectLayout::Size(verse.GetNode()).y);
    game.Seconds(1);
    // Turning to the short verse shows that the size is worked out for each verse and that the
    // shrunken one doesn't stick to the page.
    book.OnPreButtonClick();
    game.Seconds(1);
    EXPECT_EQ(Front(book).verseText->fontSize, VersePaperView::kVerseFontSize) << "a short verse keeps the full size";
}

TEST_F(BibleVersesTest, TheReminderDotShowsFromANewWinUntilTheBookOpens) {
    BibleManager& book = Book(4);
    Canvas* bar = UiBuild::CreateCanvas("Bar", 0);
    Button* bibleButton = UiBuild::CreateButton(&bar->GetNode(), "VerseBookButton", "", Color::White(), {0.5f, 0.0f},
                                                {0.0f, 200.0f}, {150.0f, 150.0f});
    WireBibleButton(*bibleButton, *data, GameManager::Instance());
    const Node* dot = bibleButton->GetNode().FindChild("RemindDot");
    game.Frames(1);
    EXPECT_FALSE(Shown(dot));

    // The win panel clears the flag; the map bar shows the dot when it is shown again.
    bar->GetNode().SetActive(false);
    data->PropPointClicked = false;
    bar->GetNode().SetActive(true);
    // No frame runs between showing the bar and this check, so the dot has to be brought up to
    // date by the showing itself.
    EXPECT_TRUE(Shown(dot));

    ASSERT_TRUE(Tap(&bibleButton->GetNode()));
    EXPECT_TRUE(book.IsOpen());
    // Opening through the button sets the flag again, which is what takes the dot away until
    // another win clears it.
    EXPECT_TRUE(data->PropPointClicked);
    EXPECT_FALSE(Shown(dot));
}

TEST_F(BibleVersesTest, TheWinPanelFlightLandsOnTheBibleButton) {
    Canvas* panel = UiBuild::CreateCanvas("WinPanel", 0);
    Node* score = UiBuild::CreateNode(&panel->GetNode(), "Score", {0.5f, 0.5f}, {0.0f, 300.0f}, {10.0f, 10.0f});
    Node* button =
        UiBuild::CreateNode(&panel->GetNode(), "BibleButton", {0.5f, 0.5f}, {300.0f, -400.0f}, {150.0f, 150.0f});
    BibleBookFlight& move = BuildBibleBookFlight(GameManager::Instance(), &panel->GetNode(), score, button);
    game.Frames(1);
    // The win panel's order: reset first, then fly. The reset also hides the landing effect, as
    // checked further down after the first landing.
    move.ResetBibleMove();
    move.moveBibleCashMove();
    EXPECT_TRUE(move.GetNode().ActiveSelf());
    const Vector2 start = RectLayout::WorldPosition(move.GetNode());
    EXPECT_NEAR(start.y, RectLayout::WorldPosition(*score).y - BibleBookFlight::kStartDrop, 0.01f);
    // The flight is still under way at 1.15 s and has landed by 1.25 s. On landing the effect
    // appears and the flying node hides itself.
    game.Seconds(1.15);
    EXPECT_EQ(move.landings, 0);
    EXPECT_FALSE(move.Effect->ActiveSelf());
    game.Seconds(0.1);
    EXPECT_EQ(move.landings, 1);
    EXPECT_TRUE(move.Effect->ActiveSelf());
    EXPECT_FALSE(move.GetNode().ActiveSelf());
    move.ResetBibleMove();
    EXPECT_FALSE(move.Effect->ActiveSelf());

    GameManager::Instance().languageType = 0;
    move.moveBibleCashMove();
    // The counter still holds the one flight from before, so the second call ended without
    // starting anything.
    EXPECT_EQ(move.flights, 1) << "only the Bible edition flies";
    EXPECT_FALSE(move.GetNode().ActiveSelf());
}

TEST_F(BibleVersesTest, ASecondVerseWordFlightRevealsTheFirstWordAtOnce) {
    Canvas* canvas = UiBuild::CreateCanvas("Level", 0);
    // Builds a verse word that is still hidden: its text is there but fully transparent. Landing a
    // flight on it raises the alpha, which is what the revealed check looks at. The leading space
    // is part of the text and is copied with it, hence " light" below.
    auto token = [&](const std::string& word, Vector2 at) {
        Node* node = UiBuild::CreateNode(&canvas->GetNode(), word, {0.5f, 0.5f}, at, {200.0f, 80.0f});
        auto* ui = node->AddComponent<SolveWordUI>();
        ui->Word = UiBuild::CreateText(node, "Word", " " + word, 45, Color::White(), TextAnchor::MiddleCenter,
                                       {0.5f, 0.5f}, {}, {200.0f, 80.0f});
        ui->m_Image = node->AddComponent<Image>();
        ui->Word->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
        return ui;
    };
    SolveWordUI* light = token("light", {-200.0f, 600.0f});
    SolveWordUI* day = token("Day", {200.0f, 600.0f});
    Text* copy = UiBuild::CreateText(&canvas->GetNode(), "VerseFly", "", 45, Color::White(), TextAnchor::MiddleCenter,
                                     {0.5f, 0.5f}, {}, {200.0f, 80.0f});
    auto* flight = copy->GetNode().AddComponent<VerseTileCtrl>();
    // The flying copy stays hidden except during a flight; a flight shows it and its end hides it
    // again.
    copy->GetNode().SetActive(false);
    game.Frames(1);
    const auto revealed = [](const SolveWordUI* ui) { return ui->Word->color.a > 0.0f; };

    flight->MoveVerse(540.0f, 400.0f, 0.0f, &light->GetNode());
    EXPECT_EQ(copy->text, " light");
    game.Seconds(0.2);
    EXPECT_FALSE(revealed(light));
    // Starts 0.2 s into the first flight. There is one flying copy, so the first word must be
    // revealed now or it would stay transparent once the copy is taken over.
    flight->MoveVerse(540.0f, 400.0f, 0.0f, &day->GetNode());
    EXPECT_TRUE(revealed(light)) << "the first flight lands at once";
    EXPECT_FALSE(revealed(day));
    EXPECT_EQ(flight->CurVerse, &day->GetNode());
    // Timed from the start of the second flight: still hidden after 0.38 s, revealed after 0.43 s.
    // The first flight would have been 0.58 s old at the earlier check, so its time must not carry
    // over to the new one.
    game.Seconds(0.38);
    EXPECT_FALSE(revealed(day));
    game.Seconds(0.05);
    EXPECT_TRUE(revealed(day));
    EXPECT_FALSE(copy->GetNode().ActiveSelf());

    flight->MoveVerse(540.0f, 400.0f, 0.0f, nullptr);
    EXPECT_FALSE(copy->GetNode().ActiveSelf()) << "no token, no flight";
}
