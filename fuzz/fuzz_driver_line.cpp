// Any line on the driver's standard input gets exactly one JSON answer line.
#include "platform/Log.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/headless/SimDriver.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Sends each input as one line to a driver that lives as long as the process, and aborts unless
// the answer is a single line of valid JSON.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Log::SetEnabled(false), true);
    (void)quiet;
    // Kept between inputs, so state builds up and a failure may depend on earlier lines.
    static HeadlessFrontEnd frontEnd;
    static auto clock = std::make_shared<ManualClockSource>();
    static Loop loop;
    static SimDriver driver(loop, clock);
    const std::string answer = driver.HandleLine(std::string_view(reinterpret_cast<const char*>(data), size));
    if (answer.empty() || answer.find('\n') != std::string::npos ||
        nlohmann::json::parse(answer, nullptr, false).is_discarded()) {
        std::abort();
    }
    return 0;
}
