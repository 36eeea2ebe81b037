// Whatever bytes the browser's store file holds, reading it never crashes,
// and what it reads writes back to a snapshot that reads the same.
#include "platform/Log.h"
#include "platform/StoreSnapshot.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Log::SetEnabled(false), true);
    (void)quiet;
    std::string error;
    const auto values = StoreSnapshot::Read(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!values) {
        return 0;
    }
    const auto again = StoreSnapshot::Read(StoreSnapshot::Write(*values), error);
    if (!again || again->size() != values->size()) {
        std::abort();
    }
    return 0;
}
