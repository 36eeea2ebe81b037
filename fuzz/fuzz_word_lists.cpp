// A dictionary file and an earned-words file from outside: loading never
// crashes, every line read is found again, and no word with a line feed is.
#include "board/WordData.h"
#include "level/WordsMap.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// Loads the text as a dictionary and looks up each line again, then loads it as earned words and
// checks that each listed word is found.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    WordsMap map;
    map.AddWords(std::string(text));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view word = text.substr(start, end - start);
        // Only trailing blanks are dropped: "cat \r" is looked up as "cat", while leading blanks
        // stay part of the word.
        while (!word.empty() && (word.back() == ' ' || word.back() == '\t' || word.back() == '\r' ||
                                 word.back() == '\v' || word.back() == '\f')) {
            word.remove_suffix(1);
        }
        if (!word.empty() && !map.Contains(word)) {
            std::abort();
        }
        // After a last line without a line feed this passes the text's size, which ends the loop.
        start = end + 1;
    }
    // The first half of "ab\ncd\n" is "ab\n", which must not be found.
    if (size > 1 && map.Contains(text.substr(0, size / 2)) &&
        text.substr(0, size / 2).find('\n') != std::string_view::npos) {
        std::abort();
    }

    WordData words;
    words.ProcessExtraWordData(text);
    for (const std::string& word : words.existExtraWords) {
        if (!word.empty() && !words.IsExtraWordExist(word)) {
            std::abort();
        }
    }
    return 0;
}
