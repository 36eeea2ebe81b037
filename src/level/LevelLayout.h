#pragma once

#include "level/LevelRecord.h"

#include <string>
#include <vector>

// The rules a letter layout keeps so the board can be built from it: letters
// listed column by column from column 0, rows 0, 1, 2 … without gaps in each
// column, columns inside the board, no column taller than the board, every
// letter pointing at a theme word, and every theme word's letters present.
namespace LevelLayout {
// Boards larger than this are refused when read from outside data.
inline constexpr int kMaxColumns = 32;
inline constexpr int kMaxRows = 64;

// True when the layout of `record` keeps the rules; otherwise `why` says which one broke.
bool Check(const LevelRecord& record, std::string& why);
// The same for a board that holds only `onBoard` (theme words not yet found,
// each with its wordIndex into the record's themeWordList).
bool Check(const LevelRecord& record, const std::vector<ThemeWordObject>& onBoard, std::string& why);
} // namespace LevelLayout
