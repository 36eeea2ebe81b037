// The verse table "Bible/Verse" and the verse asset "Bible/VerseSetting".
#include "progression/VerseSetting.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto verses = VerseCreate::ParseVerseText(text, error)) {
        const VerseSetting setting{std::move(*verses)};
        setting.VerseOf(0);
        setting.VerseOf(static_cast<int>(setting.VerseList.size()));
        // The asset written from a table reads back whole.
        auto again = VerseSetting::FromJson(setting.ToJson(), error);
        if (!again || again->VerseList.size() != setting.VerseList.size()) {
            std::abort();
        }
    } else if (error.empty()) {
        std::abort(); // a refused table always says why
    }
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_discarded()) {
        VerseSetting::FromJson(document, error);
    }
    return 0;
}
