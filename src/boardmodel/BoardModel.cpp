/*
 * Holds the letter board as columns of tiles stacked from row 0 up and works out selections, word
 * matches, collapses and reveals on it. A tile's row is just its index in its column, so Collapse
 * moves tiles by rebuilding or moving whole columns and reports the moves by tile id.
 * OpenQuestionMarks uncovers hidden tiles in portions and carries its count from call to call
 * until StartQuestionMarks resets it. Two free functions work on the letter list itself, choosing
 * golden letters and ordering a word's letters.
 */
#include "boardmodel/BoardModel.h"

#include "level/WordText.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

// A tile's row comes from the order of the list, not from position.y: each letter lands on top of
// those already in its column, so a column's letters must be listed from the bottom up for the two
// to agree.
void BoardModel::Build(const std::vector<LetterObject>& letters, int columns, const std::vector<bool>& golden,
                       bool hidden) {
    columns_.assign(static_cast<std::size_t>(std::max(columns, 0)), {});
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const LetterObject& letter = letters[i];
        if (letter.position.x < 0 || letter.position.x >= columns) {
            continue;
        }
        BoardTile tile;
        // The id is the index in letters, so a skipped letter leaves its number unused and the
        // other ids still point into the list.
        tile.id = static_cast<int>(i);
        tile.letter = letter.letter;
        tile.wordIndex = letter.wordIndex;
        tile.firstLetter = letter.firstLetter;
        tile.hidden = hidden;
        tile.golden = i < golden.size() && golden[i];
        columns_[static_cast<std::size_t>(letter.position.x)].push_back(tile);
    }
}

void BoardModel::Clear() {
    columns_.clear();
}

int BoardModel::Height(int column) const {
    if (column < 0 || column >= Columns()) {
        return 0;
    }
    return static_cast<int>(columns_[static_cast<std::size_t>(column)].size());
}

int BoardModel::Tallest() const {
    int tallest = 0;
    for (const auto& column : columns_) {
        tallest = std::max(tallest, static_cast<int>(column.size()));
    }
    return tallest;
}

int BoardModel::TileCount() const {
    int count = 0;
    for (const auto& column : columns_) {
        count += static_cast<int>(column.size());
    }
    return count;
}

// A column off the board has height 0, so the row test rejects bad columns too before anything is
// indexed.
const BoardTile* BoardModel::At(Vector2Int cell) const {
    if (cell.y < 0 || cell.y >= Height(cell.x)) {
        return nullptr;
    }
    return &columns_[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)];
}

BoardTile* BoardModel::At(Vector2Int cell) {
    return const_cast<BoardTile*>(static_cast<const BoardModel&>(*this).At(cell));
}

std::optional<Vector2Int> BoardModel::Find(int id) const {
    for (int x = 0; x < Columns(); ++x) {
        for (int y = 0; y < Height(x); ++y) {
            if (columns_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].id == id) {
                return Vector2Int{x, y};
            }
        }
    }
    return std::nullopt;
}

std::vector<Vector2Int> BoardModel::SelectRun(Vector2Int start, Vector2Int current) const {
    const auto selectable = [this](Vector2Int cell) {
        const BoardTile* tile = At(cell);
        return tile != nullptr && !tile->hidden;
    };
    // Past this test start and current share a row or a column, so stepping one cell at a time
    // must reach current or stop at a gap.
    if (!selectable(start) || (start.x != current.x && start.y != current.y)) {
        return {};
    }
    // From {1,2} to {4,2} the step is {1,0}; if the tile at {3,2} is hidden, the run ends as
    // {1,2}, {2,2}. With start equal to current the run is that one cell.
    const Vector2Int step{current.x > start.x ? 1 : (current.x < start.x ? -1 : 0),
                          current.y > start.y ? 1 : (current.y < start.y ? -1 : 0)};
    std::vector<Vector2Int> run{start};
    for (Vector2Int cell = start; !(cell == current);) {
        cell = {cell.x + step.x, cell.y + step.y};
        if (!selectable(cell)) {
            break;
        }
        run.push_back(cell);
    }
    return run;
}

std::u16string BoardModel::LettersOf(const std::vector<Vector2Int>& cells) const {
    std::u16string letters;
    for (const Vector2Int cell : cells) {
        if (const BoardTile* tile = At(cell)) {
            letters += tile->letter;
        }
    }
    return letters;
}

// start must hold a tile, since its letter is read directly; FindStraightWord passes only cells
// within a column's height. Earlier words win over later ones, and within a word the earlier
// direction wins.
std::vector<Vector2Int> BoardModel::WordFrom(Vector2Int start, const std::vector<std::u16string>& words) const {
    const BoardTile* first = At(start);
    std::vector<Vector2Int> line;
    for (const std::u16string& word : words) {
        // Every direction starts with the tile itself.
        if (word.empty() || word.front() != first->letter) {
            continue;
        }
        // Down, up, right, left.
        for (const Vector2Int direction : {Vector2Int{0, -1}, Vector2Int{0, 1}, Vector2Int{1, 0}, Vector2Int{-1, 0}}) {
            line.clear();
            bool fits = true;
            for (std::size_t k = 0; k < word.size(); ++k) {
                const Vector2Int cell{start.x + direction.x * static_cast<int>(k),
                                      start.y + direction.y * static_cast<int>(k)};
                const BoardTile* tile = At(cell);
                if (tile == nullptr || tile->letter != word[k]) {
                    fits = false;
                    break;
                }
                line.push_back(cell);
            }
            if (fits) {
                return line;
            }
        }
    }
    return {};
}

std::vector<Vector2Int> BoardModel::FindStraightWord(const std::vector<std::u16string>& words) const {
    // The first pass starts only from tiles marked as a first letter, so a chance match elsewhere
    // is taken only when no marked tile gives a word.
    for (const bool firstLettersOnly : {true, false}) {
        for (int x = 0; x < Columns(); ++x) {
            for (int y = 0; y < Height(x); ++y) {
                const BoardTile& tile = columns_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                if (tile.leaving || (firstLettersOnly && !tile.firstLetter)) {
                    continue;
                }
                if (auto found = WordFrom({x, y}, words); !found.empty()) {
                    return found;
                }
            }
        }
    }
    return {};
}

// Removes the given cells and returns the moves in two stages: falls within columns, then slides
// of whole columns into empty ones. A slide starts from the row a tile has after its fall, so the
// falls have to be applied first.
CollapsePlan BoardModel::Collapse(const std::vector<Vector2Int>& cells) {
    CollapsePlan plan;
    // Cells are marked before any tile goes, because removing one would shift the rows above it. A
    // cell given twice counts once, and one off the board is ignored.
    std::vector<std::vector<bool>> gone(columns_.size());
    for (std::size_t x = 0; x < columns_.size(); ++x) {
        gone[x].assign(columns_[x].size(), false);
    }
    for (const Vector2Int cell : cells) {
        if (At(cell) != nullptr) {
            gone[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)] = true;
        }
    }
    for (std::size_t x = 0; x < columns_.size(); ++x) {
        if (std::none_of(gone[x].begin(), gone[x].end(), [](bool g) { return g; })) {
            continue;
        }
        // Every tile left in a column that lost tiles settles, those below the gap in place.
        std::vector<BoardTile> kept;
        for (std::size_t y = 0; y < columns_[x].size(); ++y) {
            if (gone[x][y]) {
                continue;
            }
            // kept.size() is the number of tiles already settled below: if row 1 of four tiles
            // goes, the falls are 0 to 0, 2 to 1 and 3 to 2.
            plan.falls.push_back({columns_[x][y].id,
                                  {static_cast<int>(x), static_cast<int>(y)},
                                  {static_cast<int>(x), static_cast<int>(kept.size())}});
            kept.push_back(columns_[x][y]);
        }
        columns_[x] = std::move(kept);
    }
    int first = -1;
    int last = -1;
    for (int c = 0; c < Columns(); ++c) {
        if (Height(c) > 0) {
            first = first < 0 ? c : first;
            last = c;
        }
    }
    if (first < 0) {
        return plan;
    }
    std::vector<int> gaps;
    for (int c = first + 1; c < last; ++c) {
        if (Height(c) == 0) {
            gaps.push_back(c);
        }
    }
    if (gaps.empty()) {
        return plan;
    }
    double mean = 0.0;
    for (const int gap : gaps) {
        mean += gap;
    }
    mean /= static_cast<double>(gaps.size());
    const auto moveColumn = [this, &plan](int from, int to) {
        // The target must be an empty column other than the source, or tiles would be lost; the
        // slides are listed before the move empties the source.
        auto& moving = columns_[static_cast<std::size_t>(from)];
        for (std::size_t y = 0; y < moving.size(); ++y) {
            plan.slides.push_back({moving[y].id, {from, static_cast<int>(y)}, {to, static_cast<int>(y)}});
        }
        columns_[static_cast<std::size_t>(to)] = std::move(moving);
        columns_[static_cast<std::size_t>(from)].clear();
    };
    // The side with more of the gaps' weight closes up towards them.
    plan.towardsRight = !(mean > 0.5 * (last - first));
    if (!plan.towardsRight) {
        int free = gaps.front();
        for (int c = gaps.front() + 1; c <= last; ++c) {
            if (Height(c) > 0) {
                moveColumn(c, free);
                free += 1;
            }
        }
    } else {
        // free is the next empty target, and the nearest columns move first so that their order
        // holds. With 0, 2 and 4 filled, 2 moves to 3, then 0 to 2, and 4 stays.
        int free = gaps.back();
        for (int c = gaps.back() - 1; c >= first; --c) {
            if (Height(c) > 0) {
                moveColumn(c, free);
                free -= 1;
            }
        }
    }
    return plan;
}

// The tiles keep their cells, so heights and lookups hold, but FindStraightWord no longer starts
// from them.
void BoardModel::MarkAllLeaving() {
    for (auto& column : columns_) {
        for (BoardTile& tile : column) {
            tile.leaving = true;
        }
    }
}

// ---- Question marks ----

void BoardModel::StartQuestionMarks() {
    revealTarget_ = 0;
    revealLooked_ = 0;
}

// Tiles already open count as well, so revealLooked_ is the size of the region covered, not the
// number opened; the next target depends on it.
void BoardModel::Reveal(BoardTile& tile, Vector2Int cell, std::vector<Vector2Int>& opened) {
    revealLooked_ += 1;
    if (tile.hidden) {
        tile.hidden = false;
        opened.push_back(cell);
    }
}

void BoardModel::RevealColumns(int from, int to, std::vector<Vector2Int>& opened) {
    for (int c = std::max(from, 0); c <= to && c < Columns(); ++c) {
        for (int r = 0; r < Height(c); ++r) {
            Reveal(columns_[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)], {c, r}, opened);
        }
    }
}

void BoardModel::RevealRows(int from, int to, std::vector<Vector2Int>& opened) {
    for (int c = 0; c < Columns(); ++c) {
        for (int r = std::max(from, 0); r <= to && r < Height(c); ++r) {
            Reveal(columns_[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)], {c, r}, opened);
        }
    }
}

std::vector<Vector2Int> BoardModel::OpenQuestionMarks(int step, const std::vector<Vector2Int>& word) {
    std::vector<Vector2Int> opened;
    const int columns = Columns();
    const int tallest = Tallest();
    if (step < 2) {
        RevealColumns(0, columns - 1, opened);
        return opened;
    }
    const int tiles = TileCount();
    // The amount by which the last call missed its target is carried over. A first call with 20
    // tiles and step 4 aims at 5; if it looked at 8, a next call with 17 tiles and step 3 gets (5
    // + 17 - 8) / 3, rounded up to 5.
    revealTarget_ = static_cast<int>(
        std::ceil(static_cast<double>(revealTarget_ + tiles - revealLooked_) / static_cast<double>(step)));
    revealLooked_ = 0;
    const int target = revealTarget_;
    if (word.size() >= 2 && word[0].x == word[1].x) {
        // A standing word: the columns from it towards the side that holds enough tiles.
        const int c = word[0].x;
        int left = 0;
        for (int k = 0; k < c; ++k) {
            left += Height(k);
        }
        // Take five columns of 3 tiles and a target of 4. A word in column 3 has 9 tiles to its
        // left, so the count runs from the right edge, 3 then 6, and columns 3 and 4 open. A word
        // in column 1 has only 3, so the count runs from the left and columns 0 and 1 open.
        if (left > target) {
            int k = 0;
            int sum = 0;
            for (int at = columns - 1; at >= 0; --at) {
                sum += Height(at);
                if (sum >= target) {
                    k = at;
                    break;
                }
            }
            RevealColumns(std::min(k, c), columns - 1, opened);
        } else {
            int j = columns - 1;
            int sum = 0;
            for (int at = 0; at < columns; ++at) {
                sum += Height(at);
                if (sum >= target) {
                    j = at;
                    break;
                }
            }
            // A target beyond the tiles left reaches every column.
            RevealColumns(0, std::max(j, c), opened);
        }
        return opened;
    }
    // A lying word: the rows from it up or down.
    const int y = word.empty() ? 0 : word[0].y;
    int below = 0;
    for (int k = 0; k < columns; ++k) {
        below += std::min(y - 1, Height(k));
    }
    // With nothing left to reach (a target below 1) the region starts at the word's own row:
    // rows below 0 do not exist, and the word's row must always be shown.
    int b = y;
    if (target >= 1 && tiles > 0) {
        int total = 0;
        int d = 1;
        for (;; ++d) {
            for (int k = 0; k < columns; ++k) {
                total += std::min(d, Height(k));
            }
            if (total >= target || d > tallest + target) {
                break;
            }
        }
        b = d - 1;
    }
    // Either way row y falls within the range: min pulls the start down to it, max pushes the end
    // up to it.
    if (y != 0 && below >= target) {
        RevealRows(std::min(b, y), tallest - 1, opened);
    } else {
        RevealRows(0, std::max(b, y), opened);
    }
    return opened;
}

// ---- Golden letters ----

std::vector<bool> ChooseGoldenLetters(const LevelRecord& record, int budget) {
    std::vector<bool> golden(record.letterList.size(), false);
    std::vector<int> left(record.themeWordList.size(), 0);
    for (std::size_t k = 0; k < record.themeWordList.size(); ++k) {
        const int length = WordText::Length(record.themeWordList[k].word);
        // A word of one letter starts at 0 and drops to -1 at its letter, so it gets no golden
        // one.
        left[k] = length >= 2 ? Random::Range(1, length - 1) : 0;
    }
    for (std::size_t i = 0; i < record.letterList.size(); ++i) {
        const int word = record.letterList[i].wordIndex;
        if (word < 0 || word >= static_cast<int>(left.size())) {
            continue;
        }
        // The count runs down over the word's letters in list order, and the one that brings it to
        // 0 turns golden: a draw of 3 marks the third. It then stays below 0, so a word gets at
        // most one, and a short budget goes to the words that reach 0 earliest in the list.
        int& count = left[static_cast<std::size_t>(word)];
        count -= 1;
        if (budget > 0 && count == 0) {
            golden[i] = true;
            budget -= 1;
        }
    }
    return golden;
}

// The result holds indices into letters, which are also the ids Build gives the tiles of the same
// list.
std::vector<std::size_t> WordInReadingOrder(const std::vector<LetterObject>& letters, int wordIndex) {
    std::vector<std::size_t> word;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].wordIndex == wordIndex) {
            word.push_back(i);
        }
    }
    // Later words only push a word's letters up: a lying word keeps one letter a column in order, a
    // standing one its order up the column. It reads from the end that holds its first letter.
    std::sort(word.begin(), word.end(), [&letters](std::size_t a, std::size_t b) {
        const Vector2Int pa = letters[a].position;
        const Vector2Int pb = letters[b].position;
        return pa.x != pb.x ? pa.x < pb.x : pa.y < pb.y;
    });
    // A word running right to left over columns 2 to 4 sorts with its last letter in front, and
    // the mark at the back turns it round. With no mark at the back, or one in front, the sorted
    // order stands.
    if (!word.empty() && !letters[word.front()].firstLetter && letters[word.back()].firstLetter) {
        std::reverse(word.begin(), word.end());
    }
    return word;
}
