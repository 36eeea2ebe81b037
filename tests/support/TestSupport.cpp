/*
 * Sets up and takes down the process-wide state that tests share: the private folder, the log sink
 * and the clock source. Each constructor installs its object and each destructor undoes that, so
 * two of a kind shouldn't overlap.
 */
#include "support/TestSupport.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace testing_support {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    const char* base = std::getenv("WORDGAME_TEST_TMP");
    std::filesystem::path root = base != nullptr ? base : std::filesystem::temp_directory_path() / "wordgame-tests";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (char& c : name) {
        // Parameterised tests have slashes in their names, which would make nested folders.
        if (c == '/') {
            c = '_';
        }
    }
    path_ = root / (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    Files::SetPrivateFolder(path_);
}

TempFolder::~TempFolder() {
    // The overload with an error code doesn't throw, as a destructor must not.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

LogCapture::LogCapture() {
    Log::SetEnabled(true);
    Log::SetSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    // The sink holds this object's address.
    Log::SetSink(nullptr);
}

bool LogCapture::Contains(const std::string& fragment) const {
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

VirtualGame::VirtualGame() {
    GameClock::SetSource(clock);
    GameClock::Anchor();
    loop = std::make_unique<Loop>();
}

VirtualGame::~VirtualGame() {
    // The loop goes while its clock is still set.
    loop.reset();
    GameClock::SetSource(nullptr);
}

} // namespace testing_support
