// A value of the A/B test service read as an int: any text reads without a fault,
// and what it reads formats and reads back the same.
#include "store/GameZorbRemoteConfig.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = GameZorbRemoteConfig::ReadInt(text)) {
        if (GameZorbRemoteConfig::ReadInt(std::to_string(*value)) != value) {
            std::abort();
        }
    }
    return 0;
}
