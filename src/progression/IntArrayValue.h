#pragma once

#include <string>
#include <string_view>
#include <vector>

// The stored form of an int array: the elements in decimal joined by "|",
// nothing before the first or after the last and no spaces ("0|3|0").
namespace IntArrayValue {
std::string Format(const std::vector<int>& values);

struct Parsed {
    std::vector<int> values;
    // Empty when every piece was a decimal int; otherwise what was wrong.
    std::string error;
};
// Splits at "|" and reads each piece as a decimal int. The empty text is the
// empty array. A piece that is not a decimal int in range reads as 0 (and is
// named in `error`), so the array keeps its length and its indices.
Parsed Parse(std::string_view text);
} // namespace IntArrayValue
