// Whatever bytes the store file holds, opening it never crashes and always
// gives a store that works.
#include "platform/Log.h"
#include "platform/SettingsStore.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Log::SetEnabled(false), true);
    (void)quiet;
    // Memory-backed when the machine has it: the store syncs every commit, and
    // a disk's syncs would leave the fuzzer a few runs a second.
    static const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const auto folder = base / ("wordgame-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "settings.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        SettingsStore store(file);
        store.SetInt("probe", 7);
        if (store.GetInt("probe") != 7) {
            std::abort();
        }
        store.Flush();
    }
    std::filesystem::remove_all(folder);
    return 0;
}
