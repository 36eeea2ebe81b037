#pragma once

#include "level/LevelRecord.h"

#include <filesystem>
#include <string>
#include <vector>

namespace level_testing {

// The small content folder of the level tests (levels, level tables, chapters).
std::filesystem::path FixtureFolder();

// A record with these words (upper case, wordIndex = position) on a board of
// `columns` x `rows` and no layout yet.
LevelRecord MakeRecord(const std::vector<std::string>& words, int columns, int rows);

// Plays a layout out the way the board does: finds the words in `order`
// (wordIndex values), each of which must lie straight and unbroken, reading
// forwards or backwards; removing it lets the letters above fall and closes
// empty columns. Empty when the board was cleared, else what went wrong.
std::string ClearInOrder(const LevelRecord& record, const std::vector<int>& order);

// The board as text, one column per line from column 0, bottom letter first.
std::vector<std::string> Columns(const LevelRecord& record);

} // namespace level_testing
