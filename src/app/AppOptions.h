#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Command-line options common to both front ends.
struct AppOptions {
    std::filesystem::path dataDir;    // empty: the XDG data directory
    std::filesystem::path contentDir; // empty: the folders the build knows
    int languageType = 0;             // the build's edition; --language-type only in non-release builds
    std::uint64_t seed = 0;
    bool seedGiven = false;
    int screenWidth = 0;  // --size WxH: the window (in points) or the driver's screen; 0: the front end's default
    int screenHeight = 0; // the canvas takes this shape (1080 wide on a tall phone, 1920 high on a tablet)
    bool demo = false;    // --demo: the interface demo scene instead of the game
    bool help = false;    // --help: print the options and exit
    bool version = false; // --version: print the version and exit
    std::vector<std::string> rest; // options a front end reads itself

    // Parses argv; on a bad option returns nothing and sets `error`.
    static std::optional<AppOptions> Parse(int argc, char** argv, std::string& error);
    // One line per common option (--language-type only where the build takes it).
    static std::string Usage();
    // The program's name and version, as --version prints them.
    static std::string VersionLine(const std::string& program);
};
