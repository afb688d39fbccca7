#pragma once
#include "shell/datas/SpriteRef.h"

#include <string>

namespace shell {

// One country's flag.
struct RawFlag {
    int FlagID = 0;
    int FlagType = 0;     // the country's number in the authored flag list
    std::string FlagName; // the country's English name
    SpriteRef Flag;
};

} // namespace shell
