/*
 * Loads whole word-list texts into a WordsMap and checks which strings it then contains, how many
 * words it counts and that umlaut words get a bucket under their first letter.
 */
#include "level/WordsMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(WordsMapLines, EveryLineIsAWordWhateverItsEnding) {
    const struct {
        const char* text;
        std::vector<std::string> found;
        std::vector<std::string> missing;
    } cases[] = {
        {"cat\ndog", {"cat", "dog"}, {"do", "cat\ndog"}},
        {"cat \t\r\n\n\ndog\r", {"cat", "dog"}, {"cat ", "", "dog\r"}},
        {"\xC3\xA4pfel\n\xC3\xB6l\n", {"\xC3\xA4pfel", "\xC3\xB6l"}, {"apfel"}},
        {"", {}, {"", "a"}},
    };
    for (const auto& c : cases) {
        WordsMap map;
        map.AddWords(c.text);
        for (const auto& word : c.found) {
            EXPECT_TRUE(map.Contains(word)) << word;
        }
        for (const auto& word : c.missing) {
            EXPECT_FALSE(map.Contains(word)) << word;
        }
        // The second text has several line breaks and a blank run, yet counts two words.
        EXPECT_EQ(map.WordCount(), c.found.size());
    }
    WordsMap umlauts;
    umlauts.AddWords("\xC3\xA4pfel\n\xC3\xB6l\n");
    EXPECT_TRUE(umlauts.HasBucket(u'\u00E4'));
    EXPECT_TRUE(umlauts.HasBucket(u'\u00F6'));
}
