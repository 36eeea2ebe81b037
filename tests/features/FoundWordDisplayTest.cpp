// The found words above the board and the Bible edition's verse line.
#include "progression/PlayerDataFixture.h"

#include "board/GridBuilder.h"
#include "board/SolveWordUI.h"
#include "board/SolvedWordFlowLayout.h"
#include "board/VerseLayoutGroup.h"
#include "features/UIPanelCtrl.h"
#include "level/WordText.h"
#include "platform/Graphic.h"
#include "platform/LayoutGroup.h"
#include "platform/RectLayout.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "progression/VerseSetting.h"
#include "services/GameDictionaryManager.h"

namespace {
// Builds the token that the word list and the verse line ask for through SolvedWordPre and
// VerseWordPre; the tap test calls it directly with a null parent. The Text sits on the token node
// itself, so tests can fetch it from a list entry with GetComponent, while the box and the two
// marks are children.
Node* MakeToken(Node* parent, const std::string& name) {
    Node* token = Node::Create(name, parent);
    // The width of 10 is only a start, since the fitter takes the width from the text; the height
    // of 60 stays because fitHeight is false.
    token->Rect().sizeDelta = {10.0f, 60.0f};
    auto* text = token->AddComponent<Text>();
    text->wrap = false;
    auto* fitter = token->AddComponent<ContentSizeFitter>();
    fitter->fitWidth = true;
    fitter->fitHeight = false;
    auto* word = token->AddComponent<SolveWordUI>();
    word->Word = text;
    Node* box = Node::Create("Box", token);
    word->m_Image = box->AddComponent<Image>();
    // Box and marks start switched off, so a test that finds them on knows the code under test did
    // it.
    word->m_Image->SetEnabled(false);
    // Loops over the addresses of the two pointer fields, so each new Text is stored in the
    // SolveWordUI itself.
    for (Text** mark : {&word->LeadText, &word->TailText}) {
        *mark = Node::Create("Mark", token)->AddComponent<Text>();
        (*mark)->wrap = false;
        (*mark)->GetNode().SetActive(false);
    }
    return token;
}

// Adds to the player-data fixture what the verse tests need: a builder for the verse line, and a
// cleanup of the global level record and edition that these tests write to.
class FoundWordDisplayTest : public PlayerDataTest {
protected:
    // The record and the edition are global and outlive a test, so both go back to their defaults
    // before the base fixture is torn down. The current level is not reset here; a test that
    // changes it must restore it.
    void TearDown() override {
        CurrentGameData::gameData = LevelRecord{};
        GameManager::Instance().languageType = 0;
        PlayerDataTest::TearDown();
    }

    // Each call makes a new line on its own node. Callers set the edition to 4 and fill the level
    // record before they call InitVerse. The pivot at the top edge lets the line grow downwards.
    VerseLayoutGroup& MakeVerseLine() {
        Node* node = Node::Create("VerseLine");
        node->Rect().anchorMin = node->Rect().anchorMax = {0.5f, 1.0f};
        node->Rect().pivot = {0.5f, 1.0f};
        auto* line = node->AddComponent<VerseLayoutGroup>();
        line->gameManager = &GameManager::Instance();
        // Verse tokens carry their own leading space, so extra spacing here would widen the gap
        // between words.
        line->SpacingX = 0.0f;
        line->SpacingY = 10.0f;
        line->VerseWordPre = [](Node* parent) {
            // The count is read before the new node joins the parent, so the first token on an
            // empty line is "Token0".
            return MakeToken(parent, "Token" + std::to_string(parent->ChildCount()));
        };
        return *line;
    }

    // Brings the headless text metrics with their fixed proportions, on which widths and row
    // breaks depend. As a member of the derived class it is built after the base fixture and still
    // exists during TearDown.
    HeadlessFrontEnd frontEnd;
};

TEST_F(FoundWordDisplayTest, AWordFoundTwiceShowsOnce) {
    for (int edition : {0, 4}) {
        SCOPED_TRACE("edition " + std::to_string(edition));
        GameManager::Instance().languageType = edition;
        Node* node = Node::Create("FoundWords");
        auto* list = node->AddComponent<SolvedWordFlowLayout>();
        list->gameManager = &GameManager::Instance();
        list->gameManager = &GameManager::Instance();
        list->SolvedWordPre = [](Node* parent) { return MakeToken(parent, "Item"); };
        list->AddSolvedWord("CAT");
        list->AddSolvedWord("DOG");
        list->AddSolvedWord("CAT");
        // CAT, DOG, CAT leaves two entries, in the order in which they were first found.
        EXPECT_EQ(list->SolvedWordListString, (std::vector<std::string>{"CAT", "DOG"}));
        // An ASSERT, because the lines below index entries 0 and 1.
        ASSERT_EQ(list->SolvedWordList.size(), 2u);
        EXPECT_EQ(list->SolvedWordList[0]->GetComponent<Text>()->text, "CAT");
        // The Bible edition shows its found words in the verse line instead.
        EXPECT_EQ(list->SolvedWordList[1]->ActiveSelf(), edition != 4);
        // Chips and strings are parallel lists, so a reset has to empty both to keep them in step.
        list->ResetSolvedWord();
        EXPECT_TRUE(list->SolvedWordList.empty());
        EXPECT_TRUE(list->SolvedWordListString.empty());
    }
}

// Upper-case ß shows as the capital ẞ on a chip; the list (and all that judges and saves) keeps ß.
TEST_F(FoundWordDisplayTest, SharpSShowsAsCapitalOnAChipAndStaysInTheList) {
    // The ß is tried at the end, the start and the middle of a word, next to a word with another
    // umlaut letter that must pass through unchanged.
    const std::pair<std::string, std::string> shown[] = {
        {"WEIß", "WEI\u1E9E"}, {"ßSS", "\u1E9ESS"}, {"STRAßE", "STRA\u1E9EE"}, {"GRÜN", "GRÜN"}, {"", ""}};
    for (const auto& [stored, display] : shown) {
        EXPECT_EQ(WordText::ShownUpper(stored), display) << stored;
    }
    GameManager::Instance().languageType = 1;
    Node* node = Node::Create("FoundWords");
    auto* list = node->AddComponent<SolvedWordFlowLayout>();
    list->gameManager = &GameManager::Instance();
    list->SolvedWordPre = [](Node* parent) { return MakeToken(parent, "Item"); };
    list->AddSolvedWord("FUß");
    // The repeat must be recognised by the stored spelling. Compared with the chip's text, "FUß"
    // would differ from "FUẞ" and get a second chip.
    list->AddSolvedWord("FUß");
    EXPECT_EQ(list->SolvedWordListString, (std::vector<std::string>{"FUß"}));
    ASSERT_EQ(list->SolvedWordList.size(), 1u);
    EXPECT_EQ(list->SolvedWordList[0]->GetComponent<Text>()->text, "FU\u1E9E");
}

TEST_F(FoundWordDisplayTest, VerseFontShrinksWithLongVerses) {
    GameManager::Instance().languageType = 4;
    VerseLayoutGroup& line = MakeVerseLine();
    // The cases sit on both sides of each limit: up to 35 tokens give size 45, 36 to 45 give 40,
    // and 46 gives 38. The drop to 20 comes last so that it meets a line already holding 46
    // tokens, 26 of which must then be hidden.
    const std::pair<int, int> sizes[] = {{35, 45}, {36, 40}, {45, 40}, {46, 38}, {20, 45}};
    for (const auto& [tokens, size] : sizes) {
        CurrentGameData::gameData.verse.assign(static_cast<std::size_t>(tokens), " word");
        line.InitVerse({}, {});
        int shown = 0;
        for (Node* token : line.VerseWordList) {
            // Hidden tokens are checked too, so the size has to reach the whole list and not just
            // the tokens in use.
            EXPECT_EQ(token->GetComponent<Text>()->fontSize, size) << tokens << " tokens";
            shown += token->ActiveSelf() ? 1 : 0;
        }
        // Tokens are reused: a shorter verse hides the rest.
        EXPECT_EQ(shown, tokens);
    }
}

TEST_F(FoundWordDisplayTest, VerseWordsAreBlankUntilFoundAndFoundOnesShowOnResume) {
    GameManager::Instance().languageType = 4;
    VerseLayoutGroup& line = MakeVerseLine();
    LevelRecord& record = CurrentGameData::gameData;
    record.verse = {"And", " God", " called", " the", " light", " Day,"};
    record.verseIndex = {4, 5};
    // The first list holds the words already found, the second those still open. Both are upper
    // case while the verse is not, so " Day," has to match "DAY" and " light" has to match
    // "LIGHT", at the positions given in verseIndex.
    line.InitVerse({"DAY"}, {"LIGHT"});
    const Text* light = line.VerseWordList[4]->GetComponent<Text>();
    const Text* day = line.VerseWordList[5]->GetComponent<Text>();
    // A blank is clear text with its box switched on; a found word has the found colour and its
    // box switched off.
    EXPECT_EQ(light->color, Color::Clear());
    EXPECT_TRUE(line.VerseWordList[4]->GetComponent<SolveWordUI>()->m_Image->Enabled());
    EXPECT_EQ(day->color, SolveWordUI::kFoundColor);
    EXPECT_FALSE(line.VerseWordList[5]->GetComponent<SolveWordUI>()->m_Image->Enabled());
    // A theme word that is not at a theme position stays plain.
    EXPECT_EQ(line.VerseWordList[1]->GetComponent<Text>()->color, Color::White());
    // Punctuation and spaces around a token do not keep it from its word.
    EXPECT_EQ(line.ReviewSolvedWord("DAY"), line.VerseWordList[5]);
    // A word that is not in the verse gives null, so callers must check the result.
    EXPECT_EQ(line.ReviewSolvedWord("NIGHT"), nullptr);
    // Reveals the blank in place without a new InitVerse; the Text pointer taken above sees the
    // change.
    line.VerseWordList[4]->GetComponent<SolveWordUI>()->ReviewSolvedWord();
    EXPECT_EQ(light->color, SolveWordUI::kFoundColor);
}

// A blank stands where its word is, as long as the word, and the marks around the word stay in sight.
TEST_F(FoundWordDisplayTest, ABlankIsAsLongAsItsWordAndKeepsItsPunctuation) {
    GameManager::Instance().languageType = 4;
    VerseLayoutGroup& line = MakeVerseLine();
    // In each case lead, word and tail joined together give the token again, so splitting loses no
    // character.
    const struct {
        std::string token, lead, word, tail;
    } cases[] = {{" light,", " ", "light", ","},
                 {"(Selah)", "(", "Selah", ")"},
                 {" Day.", " ", "Day", "."},
                 {" heaven", " ", "heaven", ""},
                 {" Größe;", " ", "Größe", ";"}};
    LevelRecord& record = CurrentGameData::gameData;
    record.verse.clear();
    record.verseIndex.clear();
    std::vector<std::string> remained;
    for (const auto& c : cases) {
        // The index is taken before the token is pushed, so it equals the token's own position and
        // every token becomes a theme position.
        record.verseIndex.push_back(static_cast<int>(record.verse.size()));
        record.verse.push_back(c.token);
        // The open words are stored without their marks: " light," is listed as its bare word.
        remained.push_back(VerseLayoutGroup::TokenWord(c.token));
    }
    line.InitVerse({}, remained);
    // The rectangles below are only meaningful once the layout has run.
    game.Frames(2);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.token);
        const SolveWordUI::Parts parts = SolveWordUI::Split(c.token);
        EXPECT_EQ(parts.lead, c.lead);
        EXPECT_EQ(parts.word, c.word);
        EXPECT_EQ(parts.tail, c.tail);
        const auto& ui = *line.VerseWordList[i]->GetComponent<SolveWordUI>();
        const Text& text = *ui.Word;
        EXPECT_EQ(text.text, c.token) << "the token keeps its text for the flight and the look-up";
        EXPECT_EQ(text.color, Color::Clear());
        // Seen() gives one underscore per letter between the marks, so " light," reads " _____,".
        // Length is used because size() counts bytes, and ö and ß take two each in UTF-8.
        EXPECT_EQ(ui.Seen(), c.lead + std::string(static_cast<std::size_t>(WordText::Length(c.word)), '_') + c.tail);
        // Measures with the token's own font, size and style, since the size depends on the length
        // of the verse.
        const FontChoice font{text.font, static_cast<float>(text.fontSize), text.fontStyle};
        const float lead = TextMetrics::Current().Width(c.lead, font);
        const float word = TextMetrics::Current().Width(c.word, font);
        const float whole = TextMetrics::Current().Width(c.token, font);
        const Rect token = RectLayout::WorldRect(ui.GetNode());
        const Rect box = RectLayout::WorldRect(ui.m_Image->GetNode());
        EXPECT_NEAR(box.width, word, 0.5f);
        // The text is centred in its token, so half the spare width comes before the lead. With a
        // token 120 wide, text 100 wide and a lead of 10, the box starts at 10 + 10 = 20.
        EXPECT_NEAR(box.x - token.x, (token.width - whole) * 0.5f + lead, 0.5f);
        // The tail label is on even for " heaven", whose tail is empty.
        EXPECT_EQ(ui.TailText->GetNode().ActiveSelf(), true);
        EXPECT_EQ(ui.TailText->text, c.tail);
        EXPECT_EQ(ui.LeadText->text, c.lead);
        EXPECT_NEAR(RectLayout::WorldRect(ui.TailText->GetNode()).x, box.Max().x, 0.5f) << "after the word";
    }
    // Found, the word shows as written and the marks give way to it.
    auto& first = *line.VerseWordList[0]->GetComponent<SolveWordUI>();
    first.ReviewSolvedWord();
    EXPECT_EQ(first.Word->color, SolveWordUI::kFoundColor);
    EXPECT_FALSE(first.TailText->GetNode().ActiveSelf());
    EXPECT_EQ(first.Seen(), " light,");
}

// The verse card names its verse under the last row; a level without one shows no reference and no room for it.
TEST_F(FoundWordDisplayTest, TheVerseLineShowsItsReference) {
    GameManager::Instance().languageType = 4;
    VerseLayoutGroup& line = MakeVerseLine();
    Text* reference = Node::Create("Reference", &line.GetNode())->AddComponent<Text>();
    reference->GetNode().Rect().sizeDelta = {400.0f, 40.0f};
    // Keeps the label out of the flow, so it is not placed in a row like a token.
    reference->GetNode().AddComponent<LayoutElement>()->ignoreLayout = true;
    line.ReferenceText = reference;
    VerseSetting verses;
    // The second entry has no chapter and verse, so its reference must be the book name alone,
    // without a trailing space.
    verses.VerseList = {{1, "Genesis", "1:5", "And God called the light Day."}, {2, "Psalms", "", "Selah."}};
    line.verseSettingData = &verses;
    CurrentGameData::gameData.verse = {"And", " God", " called", " the", " light", " Day."};
    const struct {
        int level;
        std::string shown;
    } cases[] = {{1, "Genesis 1:5"}, {2, "Psalms"}, {3, ""}};
    // All levels run on one line, so state must not build up: the second reference still adds 40
    // and not 80 to the padding, and level 3 has to hide the label and give the room back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        GameManager::Instance().currentLevel = c.level;
        line.InitVerse({}, {});
        game.Frames(1);
        EXPECT_EQ(reference->text, c.shown);
        EXPECT_EQ(reference->GetNode().ActiveSelf(), !c.shown.empty());
        // The 40 is the height given to the label above.
        EXPECT_FLOAT_EQ(line.padding.bottom, VerseLayoutGroup::kBottomPadding + (c.shown.empty() ? 0.0f : 40.0f));
    }
    // TearDown leaves the current level alone, so it is put back here for later tests.
    GameManager::Instance().currentLevel = 1;
}

TEST_F(FoundWordDisplayTest, ATokenStartingARowLosesItsLeadingSpace) {
    GameManager::Instance().languageType = 4;
    VerseLayoutGroup& line = MakeVerseLine();
    LevelRecord& record = CurrentGameData::gameData;
    record.verse = {"In",       " the",   " beginning", " God",  " created", " the",   " heaven",
                    " and",     " the",   " earth",     ". And", " the",     " earth", " was",
                    " without", " form,", "Selah",      " and",  " void;",   " and",   " darkness"};
    // The comparison uses a copy, so it does not depend on what the line does with the record.
    const std::vector<std::string> original = record.verse;
    line.InitVerse({}, {});
    game.Frames(2);
    int rows = 1;
    float rowY = line.VerseWordList[0]->Rect().anchoredPosition.y;
    for (std::size_t i = 0; i < original.size(); ++i) {
        Node* token = line.VerseWordList[i];
        const std::string& text = token->GetComponent<Text>()->text;
        const float y = token->Rect().anchoredPosition.y;
        // Rows run downwards, so a smaller y means a new row; half a unit absorbs rounding. Token
        // 0 is left out because the first row is not a wrap, and its text must be unchanged.
        if (i > 0 && y < rowY - 0.5f) {
            rowY = y;
            ++rows;
            EXPECT_NE(text.front(), ' ') << "token " << i << " starts a row";
            // Only leading spaces go: " the" becomes "the", while "Selah", which has none, is
            // expected whole.
            EXPECT_EQ(text, original[i].substr(original[i].find_first_not_of(' ')));
        } else {
            EXPECT_EQ(text, original[i]) << "token " << i;
        }
    }
    // Without a second row the check on row starts would never have run.
    EXPECT_GE(rows, 2);
    // The line is as wide as the board less its margin.
    EXPECT_FLOAT_EQ(line.GetNode().Rect().sizeDelta.x, 980.0f);
}

// A token that wraps only by its leading space would, without it, fit the row above and run into the
// word before it: it keeps the space and its own row.
TEST_F(FoundWordDisplayTest, ATokenWrappedOnlyByItsSpaceKeepsIt) {
    GameManager::Instance().languageType = 4;
    VerseLayoutGroup& line = MakeVerseLine();
    // 980 units of line at font size 45: the first token leaves room for "aaaa" but not for " aaaa".
    CurrentGameData::gameData.verse = {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.", " aaaa"}; // 34 letters
    line.InitVerse({}, {});
    // The second frame gives a further layout pass the chance to pull the token up, which would
    // happen if its space had been dropped.
    game.Frames(2);
    Node* second = line.VerseWordList[1];
    EXPECT_EQ(second->GetComponent<Text>()->text, " aaaa");
    EXPECT_LT(second->Rect().anchoredPosition.y, line.VerseWordList[0]->Rect().anchoredPosition.y - 0.5f);
}

TEST_F(FoundWordDisplayTest, TappingAFoundWordLooksItUpInTheEnglishEditionOnly) {
    Start();
    Node* shellNode = Node::Create("Shell");
    auto* shell = shellNode->AddComponent<UIPanelCtrl>();
    shell->gameManager = &GameManager::Instance();
    shell->gameDictionaryManager = shellNode->AddComponent<GameDictionaryManager>();
    Node* item = MakeToken(nullptr, "Item");
    auto* word = item->GetComponent<SolveWordUI>();
    word->uiPanelCtrl = shell;
    word->Word->text = "CAT";
    // Edition 0 comes first, so the four later taps are checked against a dictionary that has
    // already been used.
    for (int edition : {0, 1, 2, 3, 4}) {
        GameManager::Instance().languageType = edition;
        // The counter keeps running across editions, so only its change tells what this tap did.
        const int before = shell->gameDictionaryManager->lookups;
        word->SendWord();
        EXPECT_EQ(shell->gameDictionaryManager->lookups - before, edition == 0 ? 1 : 0) << "edition " << edition;
    }
    // The chip's "CAT" is looked up in lower case, and the word from edition 0 is still current
    // because the later taps looked nothing up.
    EXPECT_EQ(shell->gameDictionaryManager->CurrentWord, "cat");
}
} // namespace
