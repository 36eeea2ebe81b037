// The interface texts "DisplayWord" and the authored DisplayWordSetting asset.
#include "progression/DisplayWordCreate.h"
#include "progression/LanguageUISetting.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

// Gives the same bytes to both readers, raw to the table builder and then as parsed JSON to the
// setting reader; results go unchecked, so only a crash or uncaught exception counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Language types 0 to 4 plus one value past each end.
    for (int languageType = -1; languageType <= 5; ++languageType) {
        DisplayWordTable table;
        std::vector<std::string> problems;
        LanguageUISetting::BuildTextTable(text, languageType, table, problems);
    }
    // With exceptions off, malformed text comes back discarded instead of throwing.
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_discarded()) {
        std::string error;
        DisplayWordSetting::FromJson(document, error);
    }
    return 0;
}
