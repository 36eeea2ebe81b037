#pragma once

#include "level/ContentSource.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// One chapter of the level map, from the edition's table "<Edition>/Chapter".
struct Chapter {
    int col = 0;            // "line_number": board columns of the chapter's levels
    int row = 0;            // "row_number": board rows
    std::string photoIndex; // "show": picture name of the chapter's background
};

// The chapter table: an array of {"line_number": .., "row_number": ..}, one
// entry per chapter (chapter n is entry n - 1). Values may be numbers or texts.
namespace ChapterTable {
// Every entry in order; an entry that is not an object, or a value that is not
// a whole number, reads 0 and logs a line.
std::vector<Chapter> FromJson(const nlohmann::json& table);
// The edition's table; empty (and a log line) when it is missing or not an array.
std::vector<Chapter> Load(const ContentSource& source);
} // namespace ChapterTable
