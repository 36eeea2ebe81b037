#pragma once

#include "board/LevelRecord.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace board_testing {

// The small content folder of these tests (levels, level tables, chapters).
std::filesystem::path FixtureFolder();

// A game loop, a fresh private folder, the fixture content, and the running
// level's shared state emptied before each test.
class BoardTest : public ::testing::Test {
protected:
    BoardTest();
    ~BoardTest() override;

    testing_support::VirtualGame game;
    testing_support::TempFolder folder;
};

// A record with these words (upper case, wordIndex = position) on a board of
// `columns` x `rows`, made the running level with every word still to find.
LevelRecord& UseLevel(const std::vector<std::string>& words, int columns, int rows);

// Plays a layout out the way the board does: finds the words in `order`
// (wordIndex values), each of which must lie straight and unbroken, reading
// forwards or backwards; removing it lets the letters above fall and closes
// empty columns. Empty when the board was cleared, else what went wrong.
std::string ClearInOrder(const LevelRecord& record, const std::vector<int>& order);

// The board as text, one column per line from column 0, bottom letter first.
std::vector<std::string> Columns(const LevelRecord& record);

} // namespace board_testing
