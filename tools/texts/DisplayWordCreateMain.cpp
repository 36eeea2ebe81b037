// wordgame-displayword: rebuilds each edition's DisplayWordSetting asset from
// the shared interface texts "DisplayWord".
//   wordgame-displayword OUTPUT_CONTENT_DIR [LANGUAGE_TYPE...]
// Without language types it builds all five editions.
#include "platform/Log.h"
#include "progression/DisplayWordCreate.h"
#include "progression/GameManager.h"

#include <charconv>
#include <iostream>
#include <string_view>
#include <vector>

// Parses and checks all the language types before building any, so a bad argument returns 2 with
// nothing built. The builds then run in the order given and stop at the first failure with 1,
// leaving later editions unbuilt.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: wordgame-displayword OUTPUT_CONTENT_DIR [LANGUAGE_TYPE...]\n";
        return 2;
    }
    Log::SetEnabled(true);
    std::vector<int> types;
    for (int i = 2; i < argc; ++i) {
        const std::string_view text = argv[i];
        int type = -1;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), type);
        // Comparing end with the end of the text rejects partly numeric input: "3x" parses as 3
        // but stops before the x.
        if (error != std::errc() || end != text.data() + text.size() || GameManager::LanguageFolder(type).empty()) {
            std::cerr << "wordgame-displayword: language type must be 0..4, not " << text << "\n";
            return 2;
        }
        types.push_back(type);
    }
    if (types.empty()) {
        types = {0, 1, 2, 3, 4};
    }
    for (int type : types) {
        if (!DisplayWordCreate::BuildDisplayWord(type, argv[1])) {
            return 1;
        }
    }
    return 0;
}
