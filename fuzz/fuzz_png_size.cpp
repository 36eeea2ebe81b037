// A PNG header from the content folders: any bytes give a size or an error text.
#include "platform/MediaInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto found = MediaInfo::PngSize({reinterpret_cast<const char*>(data), size}, error);
    if (found ? (found->width <= 0 || found->height <= 0) : error.empty()) {
        std::abort();
    }
    return 0;
}
