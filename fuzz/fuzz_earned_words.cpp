// The earned bonus words file from outside (a phone's storage, a hand edit):
// reading never crashes, and what it gives is a clean list: no empty word, no
// line end or control character inside a word, no word twice, and the count
// is the list's length.
#include "board/WordData.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    WordData words;
    words.ProcessExtraWordData(text);
    std::set<std::string> seen;
    for (const std::string& word : words.existExtraWords) {
        if (word.empty() || !seen.insert(word).second || !words.IsExtraWordExist(word)) {
            std::abort();
        }
        for (const char byte : word) {
            if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) {
                std::abort();
            }
        }
        if (text.find(word) == std::string_view::npos) {
            std::abort();
        }
    }
    if (words.returnExistExtraWords() != static_cast<int>(words.existExtraWords.size())) {
        std::abort();
    }
    return 0;
}
