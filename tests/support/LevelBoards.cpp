/*
 * Builds small level records for tests and judges finished layouts by playing them. A test makes a
 * record from words, has a layout put into it elsewhere, then reads the board as text or clears it
 * word by word. The playing works on copied stacks of letters, so the record stays as it was.
 */
#include "support/LevelBoards.h"

#include "level/WordText.h"

#include <algorithm>

namespace level_testing {

std::filesystem::path FixtureFolder() {
    return WORDGAME_LEVEL_FIXTURES;
}

// The letter list stays empty and words are not checked for length or duplicates.
LevelRecord MakeRecord(const std::vector<std::string>& words, int columns, int rows) {
    LevelRecord record;
    record.mapSize = {columns, rows};
    for (const std::string& text : words) {
        ThemeWordObject word;
        word.word = text;
        word.wordIndex = static_cast<int>(record.themeWordList.size());
        record.themeWordList.push_back(word);
    }
    return record;
}

std::vector<std::string> Columns(const LevelRecord& record) {
    // A negative width gives no columns instead of a huge size.
    std::vector<std::string> columns(static_cast<std::size_t>(std::max(record.mapSize.x, 0)));
    for (const LetterObject& letter : record.letterList) {
        // Letters outside the board are skipped; the others are appended in list order, without
        // sorting by height.
        if (letter.position.x >= 0 && letter.position.x < static_cast<int>(columns.size())) {
            columns[static_cast<std::size_t>(letter.position.x)] += WordText::ToUtf8(letter.letter);
        }
    }
    return columns;
}

// A letter's place in its stack is its height, so letterList must hold each column from the bottom
// up.
std::string ClearInOrder(const LevelRecord& record, const std::vector<int>& order) {
    std::vector<std::vector<LetterObject>> board(static_cast<std::size_t>(record.mapSize.x));
    for (const LetterObject& letter : record.letterList) {
        board[static_cast<std::size_t>(letter.position.x)].push_back(letter);
    }
    for (int wordIndex : order) {
        const std::u16string word = WordText::ToUtf16(record.themeWordList[static_cast<std::size_t>(wordIndex)].word);
        // Where the word's tiles stand now.
        std::vector<std::pair<int, int>> cells;
        std::u16string read;
        for (std::size_t x = 0; x < board.size(); ++x) {
            for (std::size_t y = 0; y < board[x].size(); ++y) {
                if (board[x][y].wordIndex == wordIndex) {
                    cells.emplace_back(static_cast<int>(x), static_cast<int>(y));
                    read.push_back(board[x][y].letter);
                }
            }
        }
        const std::string name = record.themeWordList[static_cast<std::size_t>(wordIndex)].word;
        // Also catches an index given twice in the order: its tiles are already gone, so 0 are
        // found.
        if (cells.size() != word.size()) {
            return name + ": " + std::to_string(cells.size()) + " tiles on the board";
        }
        bool column = true;
        bool row = true;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            // Cells (2,1), (2,2), (2,3) make a column and (0,1), (1,1), (2,1) a row; a gap or a
            // bend breaks both.
            column = column && cells[i].first == cells[0].first && cells[i].second == cells[i - 1].second + 1;
            row = row && cells[i].second == cells[0].second && cells[i].first == cells[i - 1].first + 1;
        }
        if (!column && !row) {
            return name + " is not in one straight unbroken line";
        }
        const std::u16string backwards(read.rbegin(), read.rend());
        if (read != word && backwards != word) {
            return name + " reads " + WordText::ToUtf8(read);
        }
        for (auto& stack : board) {
            // Erasing from a stack lowers the index of what lay above, which is the fall of the
            // letters.
            std::erase_if(stack, [wordIndex](const LetterObject& letter) { return letter.wordIndex == wordIndex; });
        }
        // Empty columns close up; only the order of the others matters.
        std::erase_if(board, [](const auto& stack) { return stack.empty(); });
    }
    // Words missing from the order leave their tiles behind.
    for (const auto& stack : board) {
        if (!stack.empty()) {
            return "tiles are left over";
        }
    }
    return "";
}

} // namespace level_testing
