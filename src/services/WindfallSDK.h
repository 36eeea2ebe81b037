#pragma once

#include <functional>
#include <string>
#include <vector>

// The game's side of the cash-reward library. For now it opens the cash
// detail screen; the library hands control back at once and the exit
// callback runs. The balance and the other screens build on it.
class WindfallSDK {
public:
    static void OpenDetail(const std::function<void()>& onWindfallExit);
    // Screens opened so far, by name ("openDetail").
    static inline std::vector<std::string> openedScreens;
};
