#pragma once

#include "level/ContentSource.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

// One chapter of the level map, from the edition's table "<Edition>/Chapter".
struct Chapter {
    int col = 0;              // "line_number": board columns of the chapter's levels
    int row = 0;              // "row_number": board rows
    std::string photoIndex;   // "show": picture name of the chapter's background
    int index = 0;            // "id": the chapter's id (the map counts chapters by their place instead)
    std::string theme;        // "chapter_theme": the chapter's title
    int levelNumber = 10;     // "level_number": levels in the chapter, a multiple of 10
    float chapterSnap = 0.0f; // "chapter_snap": the picture's offset on the chapter card, in units of 1173
};

// The chapter table: an array with one object per chapter in chapter order
// (chapter n is entry n - 1). Values may be numbers or the texts of numbers.
namespace ChapterTable {
// Every entry in order; an entry that is not an object, or a value of the
// wrong kind, reads as the field's default and logs a line. A level count that
// is not a multiple of 10 from 10 to 10,000 is logged and rounded up to one
// (at most 10,000), so every chapter keeps whole lines of ten levels on the map.
std::vector<Chapter> FromJson(const nlohmann::json& table);
// The edition's table; empty (and a log line) when it is missing or not an array.
std::vector<Chapter> Load(const ContentSource& source);
// The chapter (from 1) that level `level` falls in, walking the chapters' level counts; one past the
// last chapter for a level beyond them.
int ChapterOf(const std::vector<Chapter>& chapters, int level);
} // namespace ChapterTable
