/*
 * Builds a layout by inserting words one at a time into per-column stacks of letters, then writes
 * the stacks to the level record. Rebuild and BuildLayout both run Build, which lays the first
 * word and calls InsertWord for the rest; that tries a horizontal or vertical insertion, with
 * InsertToTop as the last resort. A word that fits nowhere raises restartRequested_ and Build
 * starts over, ending in LayFallback after too many attempts. letterObjectListTem is the working
 * layout, and its letters reach the record only through SaveWordMap.
 */
#include "level/LayoutGenerator.h"

#include "level/WordText.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>

namespace {
int LengthOf(const ThemeWordObject& word) {
    return WordText::Length(word.word);
}
} // namespace

// ---- helpers ----

int LayoutGenerator::Columns() const {
    return std::max(0, target->mapSize.x);
}
int LayoutGenerator::Rows() const {
    return std::max(0, target->mapSize.y);
}

// An index outside the layout counts as 0 letters instead of failing. InsertLetter has no such
// guard, so 0 here is no proof that the column exists.
int LayoutGenerator::CountAt(int column) const {
    if (column < 0 || column >= static_cast<int>(letterObjectListTem.size())) {
        return 0;
    }
    return static_cast<int>(letterObjectListTem[static_cast<std::size_t>(column)].size());
}

// The column must exist. The row is clamped so that no gap can arise: row 5 in a stack of 3
// letters becomes row 3. Positions are rewritten from the new letter upwards, because those
// letters have moved.
void LayoutGenerator::InsertLetter(int column, int row, char16_t letter, int wordIndex, bool firstLetter) {
    auto& stack = letterObjectListTem[static_cast<std::size_t>(column)];
    row = std::clamp(row, 0, static_cast<int>(stack.size()));
    LetterObject placed;
    placed.letter = letter;
    placed.wordIndex = wordIndex;
    placed.firstLetter = firstLetter;
    stack.insert(stack.begin() + row, placed);
    for (std::size_t k = static_cast<std::size_t>(row); k < stack.size(); ++k) {
        stack[k].position = {column, static_cast<int>(k)};
    }
}

// currentWord must already hold the word at currentIndex. A reversed word is stored back to front,
// so its real first letter is the last one.
int LayoutGenerator::FirstLetterIndex() const {
    const bool reversed = (*themeWordListLocal)[static_cast<std::size_t>(currentIndex)].reverse;
    return reversed ? static_cast<int>(currentWord.size()) - 1 : 0;
}

int LayoutGenerator::PreviousWordLength() const {
    if (currentIndex < 1) {
        return 0;
    }
    return LengthOf((*themeWordListLocal)[static_cast<std::size_t>(currentIndex - 1)]);
}

// Both layouts get one empty stack per column, so mapSize.x must be settled before this runs.
void LayoutGenerator::ResetLayouts() {
    const auto columns = static_cast<std::size_t>(Columns());
    letterObjectList.assign(columns, {});
    letterObjectListTem.assign(columns, {});
}

void LayoutGenerator::ClearTiles() {
    if (useBoard_) {
        ClearBoard();
    }
}

std::u16string LayoutGenerator::Reverse(std::u16string_view text) {
    return std::u16string(text.rbegin(), text.rend());
}

WorkingLayout LayoutGenerator::CopyList(const WorkingLayout& res) {
    return res;
}

// ---- the player's build ----

void LayoutGenerator::RestartBuild() {
    if (themeWordListLocal != nullptr) {
        Rebuild(*themeWordListLocal);
    }
}

void LayoutGenerator::Rebuild(std::vector<ThemeWordObject>& words) {
    useBoard_ = true;
    Build(words);
    // The board is built from the record, so the letters have to be saved there first.
    SaveWordMap();
    BuildBoard();
}

void LayoutGenerator::BuildLayout(std::vector<ThemeWordObject>& words) {
    // While this is off, ClearTiles does nothing in Build and SaveWordMap. It goes back on
    // afterwards so that later editor steps clear the board again.
    useBoard_ = false;
    Build(words);
    SaveWordMap();
    useBoard_ = true;
}

void LayoutGenerator::GrowRowsForLongWords(const std::vector<ThemeWordObject>& words) {
    // A word longer than both sides of the board could lie nowhere; the board
    // grows taller for it rather than the level losing a word it needs.
    LevelRecord& record = *target;
    for (const ThemeWordObject& word : words) {
        const int length = LengthOf(word);
        // One side that is long enough will do. On a board 8 wide and 10 tall, a word of 9 letters
        // can stand and changes nothing, while one of 12 raises the rows to 12. Later words are
        // measured against the grown board.
        if (length > record.mapSize.x && length > record.mapSize.y) {
            Log::Line(kTypeName, "word " + word.word + " is longer than the board is wide and tall; rows grow from " +
                                     std::to_string(record.mapSize.y) + " to " + std::to_string(length));
            record.mapSize.y = length;
        }
    }
}

void LayoutGenerator::Build(std::vector<ThemeWordObject>& words) {
    LevelRecord& record = *target;
    // With no columns InsertWord would return without advancing currentIndex, and the loop below
    // would never end.
    if (record.mapSize.x < 1) {
        Log::Line(kTypeName, "the board has no columns; it gets one");
        record.mapSize.x = 1;
    }
    if (record.mapSize.y < 1) {
        record.mapSize.y = 1;
    }
    GrowRowsForLongWords(words);
    // Makes InsertWord leave a restart request to the loop below; otherwise it would call
    // RestartBuild and enter Build a second time.
    building_ = true;
    bool laid = false;
    for (int attempt = 0; attempt < kMaxBuildAttempts && !laid; ++attempt) {
        ResetLayouts();
        ClearTiles();
        record.letterList.clear();
        insertionOrder_.clear();
        restartRequested_ = false;
        canUndo_ = false;
        themeWordListLocal = &words;
        // Each attempt turns the caller's list round again, so attempts alternate between the two
        // orders and a successful one leaves the list in insertion order. After 64 failed
        // attempts, an even number, the list is back in the order it came in, and LayFallback uses
        // that.
        std::reverse(words.begin(), words.end());
        currentIndex = 0;
        if (words.empty()) {
            laid = true;
            break;
        }
        setFirstWord();
        while (currentIndex < static_cast<int>(words.size()) && !restartRequested_) {
            InsertWord();
        }
        laid = !restartRequested_;
    }
    if (!laid) {
        Log::Line(kTypeName, "no layout after " + std::to_string(kMaxBuildAttempts) +
                                 " attempts; the words are laid out one after the other");
        LayFallback(words);
    }
    restartRequested_ = false;
    building_ = false;
}

void LayoutGenerator::LayFallback(const std::vector<ThemeWordObject>& words) {
    // Every word is inserted at the bottom where it fits, so it is straight when
    // laid and the reverse order still clears the board; the board grows taller
    // when the words do not fit it at all.
    LevelRecord& record = *target;
    ResetLayouts();
    insertionOrder_.clear();
    const int columns = Columns();
    for (std::size_t w = 0; w < words.size(); ++w) {
        const ThemeWordObject& word = words[w];
        currentIndex = static_cast<int>(w);
        currentWord = WordText::ToUtf16(word.word);
        if (word.reverse) {
            currentWord = Reverse(currentWord);
        }
        const int length = static_cast<int>(currentWord.size());
        const int first = FirstLetterIndex();
        bool done = false;
        // Takes the leftmost run of columns that all have a free row. A word wider than the board
        // skips the loop and goes to the single-column case.
        for (int c = 0; length <= columns && c + length <= columns && !done; ++c) {
            bool room = true;
            for (int x = c; x < c + length; ++x) {
                room = room && CountAt(x) < Rows();
            }
            if (room) {
                for (int i = 0; i < length; ++i) {
                    InsertLetter(c + i, 0, currentWord[static_cast<std::size_t>(i)], word.wordIndex, i == first);
                }
                done = true;
            }
        }
        if (!done) {
            // The word stands at the bottom of the shortest column, the leftmost one on a tie.
            // With 3 letters there, 5 to add and 6 rows, the rows grow to 8, so a place is always
            // found.
            int lowest = 0;
            for (int x = 1; x < columns; ++x) {
                if (CountAt(x) < CountAt(lowest)) {
                    lowest = x;
                }
            }
            if (CountAt(lowest) + length > Rows()) {
                record.mapSize.y = CountAt(lowest) + length;
                Log::Line(kTypeName,
                          "the words do not fit the board; rows grow to " + std::to_string(record.mapSize.y));
            }
            for (int j = 0; j < length; ++j) {
                // Row 0 gets the last letter, so the word reads from top to bottom.
                const int i = length - 1 - j;
                InsertLetter(lowest, j, currentWord[static_cast<std::size_t>(i)], word.wordIndex, i == first);
            }
        }
        insertionOrder_.push_back(word.wordIndex);
    }
    // Marks the whole list as inserted, so a further InsertWord returns at once.
    currentIndex = static_cast<int>(words.size());
    lastWordFirstLetterPos = {0, 0};
    lastWordVertical = false;
}

void LayoutGenerator::setFirstWord() {
    LevelRecord& record = *target;
    ThemeWordObject& word = (*themeWordListLocal)[0];
    const std::u16string text = WordText::ToUtf16(word.word);
    const int length = static_cast<int>(text.size());
    const int columns = Columns();
    currentIndex = 0;
    const bool vertical = length > columns;
    // A word wider than the board stands in one column; any column will do.
    const int last = vertical ? columns - 1 : columns - length;
    int x = Random::Range(0, last);
    // With a single possible start the redraw would never find another one and would loop forever.
    if (last > 0) {
        // A shuffle does not start the first word where the previous build did.
        while (x == record.firstWordPos.x) {
            x = Random::Range(0, last);
        }
    }
    // Failed attempts store their start too, so the next attempt also moves away from it. The
    // editor's InitialThemeWordList starts its first word from this column.
    record.firstWordPos = {x, 0};
    word.vertical = vertical;
    for (int i = 0; i < length; ++i) {
        if (vertical) {
            InsertLetter(x, i, text[static_cast<std::size_t>(i)], word.wordIndex, i == 0);
        } else {
            InsertLetter(x + i, 0, text[static_cast<std::size_t>(i)], word.wordIndex, i == 0);
        }
    }
    insertionOrder_.push_back(word.wordIndex);
    lastWordFirstLetterPos = {x, 0};
    lastWordVertical = vertical;
    currentIndex = 1;
}

// ---- insertions ----

void LayoutGenerator::InsertWord() {
    if (themeWordListLocal == nullptr || currentIndex < 0 ||
        currentIndex >= static_cast<int>(themeWordListLocal->size()) || letterObjectListTem.empty()) {
        return;
    }
    const ThemeWordObject& word = (*themeWordListLocal)[static_cast<std::size_t>(currentIndex)];
    currentWord = WordText::ToUtf16(word.word);
    if (word.reverse) {
        currentWord = Reverse(currentWord);
    }
    // The snapshot must be taken before any letter goes in, because InsertToTop and Undo both go
    // back to it.
    letterObjectList = CopyList(letterObjectListTem);
    insertionOrderSnapshot_ = insertionOrder_;
    canUndo_ = true;
    placed_ = false;
    if (word.vertical) {
        VerticalWordInsert(false);
    } else {
        HorizontalWordInsert(false);
    }
    if (placed_) {
        insertionOrder_.push_back(word.wordIndex);
    }
    // Advances even when nothing was placed. That happens only together with a restart request,
    // and a new build sets the index afresh.
    ++currentIndex;
    if (restartRequested_ && !building_) {
        // An editor step that found no room starts the whole build over.
        restartRequested_ = false;
        RestartBuild();
    }
}

// insteadOfVertical says that the vertical insertion has already given up. The word then goes to
// InsertToTop, since handing it back would let the two methods call each other without end.
void LayoutGenerator::HorizontalWordInsert(bool insteadOfVertical) {
    const int length = static_cast<int>(currentWord.size());
    const int previous = PreviousWordLength();
    const int px = lastWordFirstLetterPos.x;
    const int columns = Columns();
    int start = 0;
    int end = columns - length;
    // With the word before on columns 2 to 5, a 3-letter word on 8 columns may start at 0 to 5:
    // from 0 it still shares column 2, from 5 it shares column 5. After a vertical word any start
    // inside the board is allowed.
    if (!lastWordVertical) {
        // Share at least one column with the horizontal word before.
        start = std::max(0, px - length + 1);
        end = std::min(px + previous - 1, columns - length);
    }
    if (start > end || length > columns) {
        if (insteadOfVertical) {
            InsertToTop();
            return;
        }
        VerticalWordInsert(true);
        Log::Line(kTypeName, "Horizontal word longer than column or no room, change to verticle");
        return;
    }
    const int r = Random::Range(start, end);
    const int span = end - start + 1;
    int chosen = -1;
    for (int step = 0; step < span && chosen < 0; ++step) {
        // Starts at the random column and wraps round, so each start is tried at most once: for 0
        // to 5 with r = 4 the order is 4, 5, 0, 1, 2, 3.
        const int c = start + (r - start + step) % span;
        // With a 4-letter word at column 2 of 8, a 6-letter word could start at 0, 1 or 2, but
        // each start covers the whole word before, so it ends up in the vertical insertion.
        if (!lastWordVertical && c <= px && c + length >= px + previous) {
            continue; // would cover the word before entirely
        }
        bool room = true;
        for (int x = c; x < c + length && room; ++x) {
            room = CountAt(x) < Rows();
        }
        if (room) {
            chosen = c;
        }
    }
    if (chosen < 0) {
        if (insteadOfVertical) {
            InsertToTop();
        } else {
            VerticalWordInsert(true);
        }
        return;
    }
    const ThemeWordObject& word = (*themeWordListLocal)[static_cast<std::size_t>(currentIndex)];
    const int first = FirstLetterIndex();
    for (int i = 0; i < length; ++i) {
        InsertLetter(chosen + i, 0, currentWord[static_cast<std::size_t>(i)], word.wordIndex, i == first);
    }
    lastWordFirstLetterPos = {chosen, 0};
    lastWordVertical = false;
    placed_ = true;
}

void LayoutGenerator::VerticalWordInsert(bool insteadOfHorizontal) {
    const int length = static_cast<int>(currentWord.size());
    const int previous = PreviousWordLength();
    const int px = std::clamp(lastWordFirstLetterPos.x, 0, Columns() - 1);
    const int rows = Rows();
    // InsertToTop restores this position, and every way into it passes through here first, so it
    // is saved ahead of the early exits.
    lastWordFirstLetterPosTem = lastWordFirstLetterPos;
    const ThemeWordObject& word = (*themeWordListLocal)[static_cast<std::size_t>(currentIndex)];
    const int first = FirstLetterIndex();

    if (length > rows) {
        // Taller than the board: it lies on the bottom row instead, so the level keeps it.
        Log::Line(kTypeName, "Verticle word longer than column or no room, change to verticle");
        if (!insteadOfHorizontal && length <= Columns()) {
            HorizontalWordInsert(true);
        } else {
            InsertToTop();
        }
        return;
    }

    if (lastWordVertical) {
        const int count = CountAt(px);
        if (count + length > rows) {
            InsertToTop();
            return;
        }
        // Above the column's bottom letter, reading top to bottom; an empty column takes it from row 0.
        const int base = count == 0 ? 0 : 1;
        // In a column of 5 letters a 4-letter word takes rows 1 to 4: the bottom letter stays on
        // row 0 and the other four move to rows 5 to 8. lastWordFirstLetterPos already names this
        // column and needs no update.
        for (int j = 0; j < length; ++j) {
            const int i = length - 1 - j;
            InsertLetter(px, base + j, currentWord[static_cast<std::size_t>(i)], word.wordIndex, i == first);
        }
        placed_ = true;
        return;
    }

    int k = Random::Range(px, px + std::max(previous, 1) - 1);
    if (changPosMode) {
        changPosMode = false;
        // Steps through the columns of the word before and wraps to its first one. For a word on
        // columns 2 to 5, a changPosIndex of 3 gives 4, and 5 gives 2.
        k = changPosIndex + 1 < px + previous ? changPosIndex + 1 : px;
    }
    k = std::clamp(k, 0, Columns() - 1);
    // Only column k is tried; if it is too full the word goes on top of a column instead of moving
    // along under the word before.
    if (CountAt(k) + length > rows) {
        Log::Line(kTypeName, "No available Position, change to another Word");
        InsertToTop();
        return;
    }
    changPosIndex = k;
    for (int j = 0; j < length; ++j) {
        const int i = length - 1 - j;
        InsertLetter(k, j, currentWord[static_cast<std::size_t>(i)], word.wordIndex, i == first);
    }
    lastWordFirstLetterPos = {k, 0};
    lastWordVertical = true;
    placed_ = true;
}

// Last resort: stands the word on top of a column, so no laid letter moves. If no column from the
// candidate rightwards has room, it asks for a restart and places nothing.
void LayoutGenerator::InsertToTop() {
    letterObjectListTem = CopyList(letterObjectList);
    lastWordFirstLetterPos = lastWordFirstLetterPosTem;
    lastWordVertical = currentIndex >= 1 && (*themeWordListLocal)[static_cast<std::size_t>(currentIndex - 1)].vertical;
    // Build does not reset this, so it carries over into a new attempt, where the next vertical
    // insertion under a horizontal word steps on from changPosIndex instead of using a random
    // column.
    changPosMode = true;

    const int length = static_cast<int>(currentWord.size());
    const int columns = Columns();
    int candidate = columns;
    // Letters in column 1 make the search start at 0. With letters only in column 0 it starts at
    // 1, and with letters only in columns 3 to 5 it starts at 3.
    if (columns == 1 || CountAt(1) > 0) {
        candidate = 0;
    } else {
        // Next to the letters already laid, not standing apart from them.
        for (int i = 1; i < columns; ++i) {
            if (CountAt(i) > 0 || CountAt(i - 1) > 0) {
                candidate = i;
                break;
            }
        }
    }
    // This local hides the member of the same name; Rows() and Columns() still read the level
    // record.
    int target = -1;
    // Columns left of the candidate are not tried, and on an empty board the candidate equals
    // columns, so the loop does not run and a restart follows.
    for (int i = candidate; i < columns; ++i) {
        if (CountAt(i) + length <= Rows()) {
            target = i;
            break;
        }
    }
    if (target < 0) {
        insertToTopIndex = 0;
        restartRequested_ = true;
        return;
    }
    const ThemeWordObject& word = (*themeWordListLocal)[static_cast<std::size_t>(currentIndex)];
    const int first = FirstLetterIndex();
    const int base = CountAt(target);
    // Letters go upwards from the old top, so the word reads from bottom to top: on a column of 2,
    // its first letter lands on row 2.
    for (int i = 0; i < length; ++i) {
        InsertLetter(target, base + i, currentWord[static_cast<std::size_t>(i)], word.wordIndex, i == first);
    }
    insertToTopIndex = target + 1 >= columns ? 0 : target + 1;
    lastWordVertical = true;
    placed_ = true;
}

// ---- saving ----

void LayoutGenerator::SaveWordMap() {
    LevelRecord& record = *target;
    record.letterList.clear();
    ClearTiles();
    for (std::size_t x = 0; x < letterObjectListTem.size(); ++x) {
        for (std::size_t k = 0; k < letterObjectListTem[x].size(); ++k) {
            LetterObject letter = letterObjectListTem[x][k];
            letter.position = {static_cast<int>(x), static_cast<int>(k)};
            record.letterList.push_back(letter);
        }
    }
}
