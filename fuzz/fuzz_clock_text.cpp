// Dates given to set-clock: a text either parses to a date that prints back
// the same, or is refused.
#include "platform/GameClock.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto parsed = LocalDateTime::ParseIso(text)) {
        auto again = LocalDateTime::ParseIso(parsed->ToIso());
        if (!again || again->WallSeconds() != parsed->WallSeconds()) {
            std::abort();
        }
    }
    return 0;
}
