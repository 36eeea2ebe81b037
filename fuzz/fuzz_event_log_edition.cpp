// A line of an older version's event log, read for the edition that wrote it: any
// text reads without a fault and names an edition or none.
#include "app/EditionFolder.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int edition = EditionOfEventLine(std::string_view(reinterpret_cast<const char*>(data), size));
    if (edition < -1 || edition > 4) {
        std::abort();
    }
    return 0;
}
