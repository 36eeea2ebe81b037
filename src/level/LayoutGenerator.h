#pragma once

#include "level/LevelRecord.h"

#include <string>
#include <string_view>
#include <vector>

// One list of letters per board column, each from the bottom up: the letter at
// index k of column x stands at (x, k).
using WorkingLayout = std::vector<std::vector<LetterObject>>;

// Lays theme words out on a board so that the board can always be cleared:
// the first word goes on the bottom row, every further word is inserted at the
// bottom of the stacks (or, failing that, on top of a column), pushing the
// letters above it up. Each word is straight and unbroken when it is
// inserted and taking it away drops the letters above back to where they
// were, so finding the words in the reverse order of insertion always works.
//
// It works on the level record it is given (`target`, whose mapSize is the
// board) and writes the layout into that record's letterList. The game's
// WordMapBuilder is this generator on the running level's record, with the
// two board calls (clear the tiles, build the board) filled in; tools and
// tests use it on any record of any edition.
class LayoutGenerator {
public:
    // Log lines name the game's component, as the player's shuffle and the editor know it.
    static constexpr const char* kTypeName = "WordMapBuilder";

    // Builds that had to start over this often lay the words out with the
    // plain fallback, which always fits (see LayFallback).
    static constexpr int kMaxBuildAttempts = 64;

    LayoutGenerator() = default;
    explicit LayoutGenerator(LevelRecord& record) : target(&record) {}
    virtual ~LayoutGenerator() = default;
    LayoutGenerator(const LayoutGenerator&) = delete;
    LayoutGenerator& operator=(const LayoutGenerator&) = delete;

    // The record laid out: its mapSize is the board, its letterList receives the layout.
    LevelRecord* target = nullptr;

    // Index in themeWordListLocal of the next word to insert.
    int currentIndex = 0;
    // Column chosen by the last vertical insertion under a horizontal word.
    int changPosIndex = 0;
    // The next vertical insertion under a horizontal word takes the column after changPosIndex.
    bool changPosMode = false;
    // Editor: the next word's text and flags as shown to the author.
    std::string NextWord;
    bool ReverseT = false;
    bool VerticalT = false;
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
    bool lastWordVertical = false;
    // Column of the last top insertion plus one (wraps to 0), and the editor's separate column.
    int insertToTopIndex = 0;
    int insertToSeparateIndex = 0;

    // Lays `words` out (reversing the list in place, as every build does),
    // saves the layout into the record and has the board rebuilt.
    void Rebuild(std::vector<ThemeWordObject>& words);
    // The same without touching a board (a level that ships without a layout
    // gets one this way when it loads; the level maker lays out its packs so).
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

protected:
    // The board's two calls: put every tile back, and build the board from the record.
    virtual void ClearBoard() {}
    virtual void BuildBoard() {}
    // An editor step that found no room starts the whole build over, from these words.
    virtual void RestartBuild();

private:
    void Build(std::vector<ThemeWordObject>& words);
    void setFirstWord();
    void HorizontalWordInsert(bool insteadOfVertical);
    void VerticalWordInsert(bool insteadOfHorizontal);
    void InsertToTop();
    void LayFallback(const std::vector<ThemeWordObject>& words);
    bool Undo();
    void ResetLayouts();
    void GrowRowsForLongWords(const std::vector<ThemeWordObject>& words);
    void ClearTiles();

    int Columns() const;
    int Rows() const;
    int CountAt(int column) const;
    // Puts a letter at `row` of `column`; letters from that row up move up one.
    void InsertLetter(int column, int row, char16_t letter, int wordIndex, bool firstLetter);
    // Index in currentWord of the word's real first letter.
    int FirstLetterIndex() const;
    int PreviousWordLength() const;

    std::vector<int> insertionOrder_;
    std::vector<int> insertionOrderSnapshot_;
    bool restartRequested_ = false;
    bool building_ = false;
    bool useBoard_ = true;
    bool placed_ = false;
    bool canUndo_ = false;
};
