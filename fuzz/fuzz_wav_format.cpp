// A WAV file from the content folders: any bytes give a format or an error text,
// read whole or as the head of a longer file (its length then counts the whole file).
#include "platform/MediaInfo.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    for (const std::uint64_t fileSize : {std::uint64_t{0}, std::uint64_t{size} + 1000000}) {
        std::string error;
        auto found = MediaInfo::WavFormat(bytes, error, fileSize);
        if (found ? (!std::isfinite(found->seconds) || found->seconds < 0) : error.empty()) {
            std::abort();
        }
    }
    return 0;
}
