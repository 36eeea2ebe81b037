// The "|" form of stored int arrays: any text parses without a fault, keeps
// one element per piece, and what it reads formats and reads back the same.
#include "progression/IntArrayValue.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    IntArrayValue::Parsed parsed = IntArrayValue::Parse(text);
    const auto pieces = text.empty() ? 0 : static_cast<std::size_t>(std::count(text.begin(), text.end(), '|')) + 1;
    if (parsed.values.size() != pieces) {
        std::abort();
    }
    IntArrayValue::Parsed again = IntArrayValue::Parse(IntArrayValue::Format(parsed.values));
    if (!again.error.empty() || again.values != parsed.values) {
        std::abort();
    }
    return 0;
}
