#include "platform/Device.h"

#include "platform/BuildInfo.h"
#include "platform/Log.h"
#include "platform/Loop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <optional>

extern char** environ;

namespace {
struct DeviceState {
    std::string model = "Desktop";
    int width = 1080;
    int height = 1920;
    std::optional<std::string> version;
    std::vector<std::string> opened;
    std::function<void(const std::string&)> opener;
    // Openers started and not yet reaped.
    std::vector<pid_t> openers;
    LoopTimer reapTimer;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

bool AllowedLink(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "mailto:", "market://"}) {
        if (url.rfind(scheme, 0) == 0) {
            // A line break anywhere refuses the link, even when its scheme is allowed.
            return url.find_first_of("\r\n") == std::string::npos;
        }
    }
    return false;
}
} // namespace

namespace Device {
std::string Model() {
    return State().model;
}
void SetModel(std::string model) {
    State().model = std::move(model);
}
int ScreenWidth() {
    return State().width;
}
int ScreenHeight() {
    return State().height;
}
void SetScreenSize(int width, int height) {
    State().width = width;
    State().height = height;
}
std::string AppVersion() {
    // The built-in version applies only until SetAppVersion has been called.
    return State().version.value_or(BuildInfo::AppVersion());
}
void SetAppVersion(std::string version) {
    State().version = std::move(version);
}
std::string AppIdentifier() {
    return BuildInfo::AppIdentifier();
}

void OpenURL(const std::string& url) {
    // Recorded before the check, so OpenedURLs lists refused links too, and those for which no
    // opener is installed.
    State().opened.push_back(url);
    if (!AllowedLink(url)) {
        Log::Line("Device", "not opening a link of an unknown kind: " + url);
        return;
    }
    if (State().opener) {
        State().opener(url);
    }
}

const std::vector<std::string>& OpenedURLs() {
    return State().opened;
}

void SetUrlOpener(std::function<void(const std::string& url)> opener) {
    State().opener = std::move(opener);
}

void OpenWithXdgOpen(const std::string& url) {
    // The link goes to xdg-open as one argument; no shell ever sees it.
    pid_t child = 0;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    // A nonzero result means no child was started, so there is no pid to keep.
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Line("Device", "xdg-open is not available to open " + url);
        return;
    }
    // The opener may take its time (or never return): the loop never waits
    // for it, and it is reaped once it has ended, so it leaves no zombie.
    State().openers.push_back(child);
    ReapOpeners();
}

std::size_t ReapOpeners() {
    auto& openers = State().openers;
    std::erase_if(openers, [](pid_t child) {
        int status = 0;
        return waitpid(child, &status, WNOHANG) != 0;
    });
    // Pending only on a live loop: a run that ended with children unreaped leaves the next one free to try.
    if (!openers.empty() && Loop::HasCurrent() && !State().reapTimer.Pending()) {
        State().reapTimer = Loop::Current().After(0.5, [] { ReapOpeners(); });
    }
    return openers.size();
}
} // namespace Device
