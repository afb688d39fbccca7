#pragma once
#include "app/ScriptOptions.h"

#include <cstdint>
#include <string>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    bool realtime = false;
    long frames = -1;
    double seconds = -1;
    std::string scene;
    int chaseMap = 0; // --chase-map: the chase round on this map, started from the hub (0: none)
    std::uint32_t seed = 0;
    bool seedSet = false;
    std::string dataDir;
    std::string screenshot; // with a window: save the frame at --seconds (default 0) here and exit
    int windowWidth = 540, windowHeight = 960;
    ScriptOptions scripted;
};

// Fills `out` from the command line; false with a message for a bad flag or value.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
std::string HelpText();
std::string DefaultDataDir();

} // namespace app
