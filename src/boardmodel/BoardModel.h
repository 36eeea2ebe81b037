#pragma once

#include "level/LevelRecord.h"

#include <optional>
#include <string>
#include <vector>

// One tile of the board.
struct BoardTile {
    // Which letter of the layout it was built from (its index in the record's letterList); the
    // views keep one tile view per id.
    int id = 0;
    char16_t letter = u' ';
    int wordIndex = 0;
    bool firstLetter = false;
    // Behind a question mark: it cannot be selected until it opens.
    bool hidden = false;
    // Pays a coin into the piggy bank when its word is found.
    bool golden = false;
    // Going with a shuffle or a rebuild: no search finds it any more.
    bool leaving = false;
};

// One tile's way in a collapse.
struct TileMove {
    int id = 0;
    Vector2Int from;
    Vector2Int to;
};

// What a found word's removal does to the board, for the views to animate: first every tile of a
// column that lost tiles settles down its column (some in place), then the columns right or left
// of the gaps close up sideways.
struct CollapsePlan {
    std::vector<TileMove> falls;
    std::vector<TileMove> slides;
    // The columns close up to the right (those left of the last gap move); else to the left.
    bool towardsRight = false;
};

// The board's tiles and rules, with no scene: columns of tiles from the bottom up (a column has
// no holes), a straight run under the finger, the straight-word search, the collapse, the
// question marks that open as words are found, the golden letters.
class BoardModel {
public:
    // The tiles of a layout (letters listed column by column, bottom to top), `golden` per letter
    // (may be empty), every tile hidden when `hidden`. Letters outside the columns are left out.
    void Build(const std::vector<LetterObject>& letters, int columns, const std::vector<bool>& golden, bool hidden);
    void Clear();

    int Columns() const { return static_cast<int>(columns_.size()); }
    int Height(int column) const;
    int Tallest() const;
    int TileCount() const;
    const std::vector<std::vector<BoardTile>>& ColumnsOfTiles() const { return columns_; }
    const BoardTile* At(Vector2Int cell) const;
    BoardTile* At(Vector2Int cell);
    std::optional<Vector2Int> Find(int id) const;

    // The straight run from `start` towards `current` along their column or row, in order from the
    // start, ending before the first cell that is empty or hidden; just the start when both are one
    // cell, and empty when the two are not in line or the start is no selectable tile.
    std::vector<Vector2Int> SelectRun(Vector2Int start, Vector2Int current) const;
    // The letters of a run, one per tile.
    std::u16string LettersOf(const std::vector<Vector2Int>& cells) const;

    // A word of `words` that lies straight from some tile, read down, up, right or left from its
    // first letter: words that start on a theme word's first letter are looked for first. The
    // cells in reading order, or empty.
    std::vector<Vector2Int> FindStraightWord(const std::vector<std::u16string>& words) const;

    // Takes the tiles at `cells` away and answers how the rest moves; the model is at its end state.
    CollapsePlan Collapse(const std::vector<Vector2Int>& cells);
    // Every tile goes (a shuffle or a dead board's rebuild); the next Build brings the new ones.
    void MarkAllLeaving();

    // ---- Question marks ----
    // Opens the question marks the next step of the level uncovers around `word` (the straight
    // word the board offers, in reading order), `step` being the steps left (under 2: everything
    // opens). Answers the cells opened. The counts it keeps between steps start again with
    // StartQuestionMarks (a level start) and StartRevealCount (a rebuilt board).
    std::vector<Vector2Int> OpenQuestionMarks(int step, const std::vector<Vector2Int>& word);
    void StartQuestionMarks();
    void StartRevealCount() { revealTarget_ = 0; }

private:
    void Reveal(BoardTile& tile, Vector2Int cell, std::vector<Vector2Int>& opened);
    void RevealColumns(int from, int to, std::vector<Vector2Int>& opened);
    void RevealRows(int from, int to, std::vector<Vector2Int>& opened);
    std::vector<Vector2Int> WordFrom(Vector2Int start, const std::vector<std::u16string>& words) const;

    std::vector<std::vector<BoardTile>> columns_;
    // Tiles the next step aims to open, and the tiles looked at since the last step.
    int revealTarget_ = 0;
    int revealLooked_ = 0;
};

// The golden letters of a layout: of each theme word, the letter that is the word's k-th in the
// layout's order (k drawn from 1 .. length - 1, one draw per word in list order) while `budget`
// lasts, taken in the layout's order. One flag per letter.
std::vector<bool> ChooseGoldenLetters(const LevelRecord& record, int budget);

// The letters of theme word `wordIndex` among `letters` as the word reads, from its first letter
// (wherever a layout put them): their indices in `letters`.
std::vector<std::size_t> WordInReadingOrder(const std::vector<LetterObject>& letters, int wordIndex);
