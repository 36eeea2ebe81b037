#pragma once

#include <string>
#include <string_view>

// Words are kept as UTF-8 text; tiles hold one 16-bit character each. These
// helpers convert between the two and change the case of the letters our
// five editions use (ASCII, Latin-1 and Latin Extended-A: ä, ß, é, œ, ñ …).
namespace WordText {
// Characters outside the basic plane and broken sequences become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(char16_t letter);

char16_t ToUpper(char16_t letter);
char16_t ToLower(char16_t letter);
std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);

// How an upper-case word is shown on tiles, chips and captions: ß as the capital ẞ
// (U+1E9E). Only the display changes; stored and compared words keep ß.
std::string ShownUpper(std::string_view upper);

// Number of 16-bit characters of a UTF-8 word (its tile count).
int Length(std::string_view utf8);

// A letter of one of our editions (a character with an upper and a lower case, or ß).
bool IsLetter(char16_t c);
// The theme word a verse token stands for: the token upper-cased without the
// punctuation and spaces around it (" Day," -> "DAY", "shepherd;" -> "SHEPHERD").
// The verse line shows the token as written and compares this with found words.
std::string VerseWordKey(std::string_view token);
} // namespace WordText
