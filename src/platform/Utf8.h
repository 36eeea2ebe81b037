#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 text, one code point at a time: the interface draws it, the board
// upper- and lower-cases it.
namespace Utf8 {
// Decodes one code point at `at` and moves past it; a malformed byte reads as U+FFFD.
char32_t Next(std::string_view text, std::size_t& at);
std::size_t Length(std::string_view text);
// Appends one code point encoded as UTF-8.
void Append(std::string& out, char32_t code);
} // namespace Utf8
