#pragma once

#include "platform/GameClock.h"
#include "platform/Loop.h"
#include "platform/headless/HeadlessFrontEnd.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A fresh, empty folder for one test, removed when the test ends; the
// private folder points at it while it lives.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Collects log lines while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;

private:
    std::vector<std::string> lines_;
};

// A loop on a manual clock with the headless front end, as the headless driver runs it.
struct VirtualGame {
    HeadlessFrontEnd frontEnd;
    std::shared_ptr<ManualClockSource> clock = std::make_shared<ManualClockSource>();
    std::unique_ptr<Loop> loop;
    VirtualGame();
    ~VirtualGame();
    void Frames(std::int64_t count) { loop->AdvanceFrames(count); }
    void Seconds(double seconds) { loop->AdvanceSeconds(seconds); }
};

} // namespace testing_support
