// A kept picture read back from the private folder: any bytes are an entry's
// pixels of exactly the size asked for, or an error text; what is written reads back.
#include "platform/PictureCacheEntry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int width = 1 + data[0] % 8;
    const int height = 1 + data[1] % 8;
    const std::string key = "Background/1.png|4096|1700000000|" + std::to_string(width) + "x" + std::to_string(height);
    const std::string_view bytes{reinterpret_cast<const char*>(data) + 2, size - 2};
    std::string error;
    const auto pixels = PictureCacheEntry::Read(bytes, key, width, height, error);
    const std::size_t wanted = static_cast<std::size_t>(width * height * 4);
    if (pixels ? pixels->size() != wanted : error.empty()) {
        std::abort();
    }
    const std::string own(bytes.substr(0, std::min(bytes.size(), wanted)));
    if (own.size() == wanted) {
        const std::string entry = PictureCacheEntry::Write(key, width, height, own);
        const auto back = PictureCacheEntry::Read(entry, key, width, height, error);
        if (!back || *back != own) {
            std::abort();
        }
    }
    return 0;
}
