/*
 * Converts a vector of ints to bar-separated text and back, one piece per element, so Parse
 * restores exactly what Format wrote.
 */
#include "progression/IntArrayValue.h"

#include <charconv>

namespace IntArrayValue {
std::string Format(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += '|';
        }
        text += std::to_string(values[i]);
    }
    return text;
}

Parsed Parse(std::string_view text) {
    Parsed parsed;
    if (text.empty()) {
        return parsed;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        const std::string_view piece = text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
        int value = 0;
        const char* first = piece.data();
        const char* last = piece.data() + piece.size();
        auto [end, problem] = std::from_chars(first, last, value);
        // from_chars stops at the first character it can't use, so "12x" yields 12 with `end`
        // short of `last`.
        if (piece.empty() || problem != std::errc() || end != last) {
            value = 0;
            // Keeps the first problem only; "1||x" gives 1, 0, 0 and names element 1.
            if (parsed.error.empty()) {
                parsed.error = "element " + std::to_string(parsed.values.size()) + " is not a whole number: \"" +
                               std::string(piece.substr(0, 20)) + "\"";
            }
        }
        parsed.values.push_back(value);
        if (bar == std::string_view::npos) {
            break;
        }
        // After a final bar `start` equals the text's length, which substr allows, so "5|" reads
        // as 5, 0.
        start = bar + 1;
    }
    return parsed;
}
} // namespace IntArrayValue
