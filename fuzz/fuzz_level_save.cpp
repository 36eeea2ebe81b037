// A level progress save from the private folder: reading it never crashes, and
// whatever reads as a save writes back to text that reads the same.
#include "board/SaveCurrentLevelData.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto save = SaveCurrentLevelData::Parse(text, error);
    if (!save) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::string written = SaveCurrentLevelData::ToText(*save);
    const auto again = SaveCurrentLevelData::Parse(written, error);
    if (!again || SaveCurrentLevelData::ToText(*again) != written || again->level != save->level) {
        std::abort();
    }
    return 0;
}
