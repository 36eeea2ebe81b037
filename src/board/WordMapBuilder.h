#pragma once

#include "board/LevelRecord.h"
#include "platform/Component.h"

#include <string>
#include <string_view>
#include <vector>

class GridBuilder;

// One list of letters per board column, each from the bottom up: the letter at
// index k of column x stands at (x, k).
using WorkingLayout = std::vector<std::vector<LetterObject>>;

// Lays theme words out on the board so that the board can always be cleared:
// the first word goes on the bottom row, every further word is inserted at the
// bottom of the stacks (or, failing that, on top of a column), pushing the
// letters above it up. Each word is straight and unbroken when it is
// inserted and taking it away drops the letters above back to where they
// were, so finding the words in the reverse order of insertion always works.
//
// It serves the player's shuffle (AutoBuildForPlayer, from the remaining
// words of the running level) and the level editor, which builds a layout
// word by word with the operations below. It works on the running level's
// record (CurrentGameData::gameData) and its board size mapSize.
class WordMapBuilder : public Component {
public:
    static constexpr const char* kTypeName = "WordMapBuilder";
    std::string_view TypeName() const override { return kTypeName; }

    // Builds that had to start over this often lay the words out with the
    // plain fallback, which always fits (see LayFallback).
    static constexpr int kMaxBuildAttempts = 64;

    WordMapBuilder();

    // Index in themeWordListLocal of the next word to insert.
    int currentIndex = 0;
    // Column chosen by the last vertical insertion under a horizontal word.
    int changPosIndex = 0;
    // The next vertical insertion under a horizontal word takes the column after changPosIndex.
    bool changPosMode = false;
    // Editor: the next word's text and flags as shown to the author.
    std::string NextWord;
    bool ReverseT = false;
    bool VerticleT = false;
    // The word being inserted, already reversed when its reverse flag is set.
    std::u16string currentWord;
    // The words being laid out, in insertion order (the list itself, not a copy).
    std::vector<ThemeWordObject>* themeWordListLocal = nullptr;
    // Snapshot taken before each insertion (undo), and the layout being built.
    WorkingLayout letterObjectList;
    WorkingLayout letterObjectListTem;
    // x: first column of the last horizontal word or column of the last vertical word; y: always 0.
    Vector2Int lastWordFirstLetterPos;
    Vector2Int lastWordFirstLetterPosTem;
    bool lastWordVerticle = false;
    // Column of the last top insertion plus one (wraps to 0), and the editor's separate column.
    int insertToTopIndex = 0;
    int insertToSeparateIndex = 0;
    // The board; found in the scene when not set.
    GridBuilder* gridBuilderScr = nullptr;

    // Lays the unfound theme words out anew and has the board rebuilt.
    void AutoBuildForPlayer();
    void ReAutoBuild() { AutoBuildForPlayer(); }
    // Lays `words` out into the running level's record without touching a board
    // (a level that ships without a layout gets one this way when it loads).
    void BuildLayout(std::vector<ThemeWordObject>& words);

    // Editor.
    void InitialThemeWordList();
    void InsertWord();
    void AutoBuild();
    void ChangePos();
    void BackToLastStep();
    void InsertToSeparate();
    void ResetWordMap();
    void SaveWordMap();
    void UpdateWordInfoUI();

    static std::u16string Reverse(std::u16string_view text);
    static WorkingLayout CopyList(const WorkingLayout& res);

    // wordIndex of every word of the current layout, in the order it was inserted.
    const std::vector<int>& InsertionOrder() const { return insertionOrder_; }

private:
    void Build(std::vector<ThemeWordObject>& words);
    void setFirstWord();
    void HorizontalWordInsert(bool insteadOfVertical);
    void VerticleWordInsert(bool insteadOfHorizontal);
    void InsertToTop();
    void LayFallback(const std::vector<ThemeWordObject>& words);
    bool Undo();
    void ResetLayouts();
    void GrowRowsForLongWords(const std::vector<ThemeWordObject>& words);

    int Columns() const;
    int Rows() const;
    int CountAt(int column) const;
    // Puts a letter at `row` of `column`; letters from that row up move up one.
    void InsertLetter(int column, int row, char16_t letter, int wordIndex, bool firstLetter);
    // Index in currentWord of the word's real first letter.
    int FirstLetterIndex() const;
    int PreviousWordLength() const;
    void ClearBoard();
    void BuildBoard();

    std::vector<int> insertionOrder_;
    std::vector<int> insertionOrderSnapshot_;
    bool restartRequested_ = false;
    bool building_ = false;
    bool useBoard_ = true;
    bool placed_ = false;
    bool canUndo_ = false;
};
