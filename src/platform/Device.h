#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Queries about the device the game runs on, and opening links.
namespace Device {
std::string Model();
void SetModel(std::string model);
int ScreenWidth();
int ScreenHeight();
void SetScreenSize(int width, int height);
std::string AppVersion();
void SetAppVersion(std::string version); // tests simulate an upgrade
std::string AppIdentifier();

// Opens a link outside the game. Every request is recorded; what actually
// opens it is the front end's choice (the window uses xdg-open, the headless
// driver only records). Only http, https, mailto and market links are opened.
void OpenURL(const std::string& url);
const std::vector<std::string>& OpenedURLs();
void SetUrlOpener(std::function<void(const std::string& url)> opener);
// The opener the desktop window uses: xdg-open, started without a shell and
// not waited for.
void OpenWithXdgOpen(const std::string& url);
// Reaps the openers that have ended (the loop does it every half second
// while some run); how many still run.
std::size_t ReapOpeners();
} // namespace Device
