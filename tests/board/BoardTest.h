#pragma once

#include "level/LevelRecord.h"
#include "support/LevelBoards.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace board_testing {

using level_testing::ClearInOrder;
using level_testing::Columns;
using level_testing::FixtureFolder;

// A game loop, a fresh private folder, the level fixtures as content, and the
// running level's shared state emptied before each test.
class BoardTest : public ::testing::Test {
protected:
    BoardTest();
    ~BoardTest() override;

    testing_support::VirtualGame game;
    testing_support::TempFolder folder;
};

// Makes a record with these words the running level, every word still to find.
LevelRecord& UseLevel(const std::vector<std::string>& words, int columns, int rows);

} // namespace board_testing
