#pragma once

#include <string>
#include <vector>

// A column and row (or a count of columns and rows) on the board.
struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

// One theme word of a level.
struct ThemeWordObject {
    std::string word;      // upper case, UTF-8
    bool reverse = false;  // laid right to left, or bottom to top
    bool vertical = false; // laid in one column
    int wordIndex = 0;     // position in the level's themeWordList
};

// One tile of a letter layout.
struct LetterObject {
    char16_t letter = u' '; // upper case
    Vector2Int position;    // x column from the left, y row from the bottom
    bool firstLetter = false;
    int wordIndex = 0;
};

// One level as loaded: its theme words and its letter layout, listed column
// by column from column 0, bottom to top in each column. Level numbers are 1-based.
struct LevelRecord {
    int level = 0;
    std::string theme;
    int chapterIndex = 0;
    std::vector<std::string> verse;
    std::vector<int> verseIndex;
    Vector2Int firstWordPos;
    bool autoBuild = false;
    bool finished = false;
    int totalLetter = 0;
    Vector2Int mapSize;
    int rewardLetterCount = 0;
    int rewardPass = 0;
    int initialStep = 0;
    std::vector<ThemeWordObject> themeWordList;
    std::vector<LetterObject> letterList;
};
