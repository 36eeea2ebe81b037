/*
 * Checks that a board can be built from a level's letters. Check walks the letters once in list
 * order, tracking the current column and the row due next, and counts letters per word; then it
 * compares those counts with the lengths of the words on the board. The first broken rule ends the
 * check and fills why, which stays untouched on success.
 */
#include "level/LevelLayout.h"

#include "level/WordText.h"

#include <vector>

namespace LevelLayout {
bool Check(const LevelRecord& record, std::string& why) {
    return Check(record, record.themeWordList, why);
}

bool Check(const LevelRecord& record, const std::vector<ThemeWordObject>& onBoard, std::string& why) {
    const int columns = record.mapSize.x;
    const int rows = record.mapSize.y;
    if (columns < 1 || rows < 1) {
        why = "board size " + std::to_string(columns) + " x " + std::to_string(rows) + " is empty";
        return false;
    }
    const int words = static_cast<int>(record.themeWordList.size());
    std::vector<int> lettersOfWord(static_cast<std::size_t>(words), 0);
    int column = 0;
    int nextRow = 0;
    for (std::size_t i = 0; i < record.letterList.size(); ++i) {
        const LetterObject& letter = record.letterList[i];
        const std::string where = "letter " + std::to_string(i);
        // Because column starts at 0, this also refuses negative columns.
        if (letter.position.x < column) {
            why = where + " is in column " + std::to_string(letter.position.x) + " after column " +
                  std::to_string(column);
            return false;
        }
        // A new column starts again at row 0. On a 3 x 3 board (0,0), (0,1), (2,0) passes, so a
        // column may stand empty, while (0,0), (0,2) fails because row 1 was due.
        if (letter.position.x > column) {
            column = letter.position.x;
            nextRow = 0;
        }
        if (column >= columns) {
            why =
                where + " is in column " + std::to_string(column) + " outside " + std::to_string(columns) + " columns";
            return false;
        }
        if (letter.position.y != nextRow) {
            why = where + " stands on row " + std::to_string(letter.position.y) + " where row " +
                  std::to_string(nextRow) + " was due";
            return false;
        }
        if (nextRow >= rows) {
            why = "column " + std::to_string(column) + " holds more than " + std::to_string(rows) + " letters";
            return false;
        }
        ++nextRow;
        // Must come before the count below, which uses wordIndex as a vector index.
        if (letter.wordIndex < 0 || letter.wordIndex >= words) {
            why = where + " belongs to word " + std::to_string(letter.wordIndex) + " of " + std::to_string(words);
            return false;
        }
        ++lettersOfWord[static_cast<std::size_t>(letter.wordIndex)];
    }
    // A word missing from onBoard keeps 0 here, so tiles left over from it fail the comparison.
    std::vector<int> expected(static_cast<std::size_t>(words), 0);
    for (const ThemeWordObject& word : onBoard) {
        if (word.wordIndex < 0 || word.wordIndex >= words) {
            why = "word " + word.word + " has index " + std::to_string(word.wordIndex) + " of " + std::to_string(words);
            return false;
        }
        expected[static_cast<std::size_t>(word.wordIndex)] += WordText::Length(word.word);
    }
    for (int w = 0; w < words; ++w) {
        const auto at = static_cast<std::size_t>(w);
        // Only the counts are compared; the letters' characters and their order within a word are
        // not looked at.
        if (lettersOfWord[at] != expected[at]) {
            why = "word " + record.themeWordList[at].word + " has " + std::to_string(lettersOfWord[at]) +
                  " letters on the board where " + std::to_string(expected[at]) + " were due";
            return false;
        }
    }
    return true;
}
} // namespace LevelLayout
