// A content folder's list of picture sizes: any bytes give a list of safe
// picture files with sizes in range, or an error text.
#include "platform/Resources.h"
#include "platform/Sprites.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto sizes = Sprites::ParsePictureSizes({reinterpret_cast<const char*>(data), size}, error);
    if (!sizes) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    for (const auto& [name, picture] : *sizes) {
        if (!Resources::SafeResourcePath(name) || picture.width < 1 || picture.height < 1 || picture.width > 16384 ||
            picture.height > 16384) {
            std::abort();
        }
    }
    return 0;
}
