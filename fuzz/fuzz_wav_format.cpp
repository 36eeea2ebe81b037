// A WAV file from the content folders: any bytes give a format or an error text.
#include "platform/MediaInfo.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto found = MediaInfo::WavFormat({reinterpret_cast<const char*>(data), size}, error);
    if (found ? (!std::isfinite(found->seconds) || found->seconds < 0) : error.empty()) {
        std::abort();
    }
    return 0;
}
