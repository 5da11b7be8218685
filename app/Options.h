#pragma once
// The game's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    bool dumpStore = false;
    bool adsFail = false;      // every rewarded-video request fails
    bool developmentView = false;
    std::uint64_t frames = 0;  // 0: until quit
    float dt = 0;              // 0: real time
    std::string scene;
    std::string inputScript;
    std::string screenshot;
    std::uint64_t screenshotFrame = 0;
    std::filesystem::path dataDir;
    std::optional<std::uint64_t> seed;
    int width = 1280;
    int height = 720;
};

// Fills `opt`; false with `error` set on a bad argument.
bool parseOptions(int argc, char** argv, Options& opt, std::string& error);
std::string usage();
// $XDG_DATA_HOME/monoplaza, or ~/.local/share/monoplaza.
std::filesystem::path defaultDataDir();

}  // namespace app
