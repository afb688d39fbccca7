/*
 * Holds the flag rows in one list, duplicates included.
 */
#pragma once
#include "shell/datas/RawFlag.h"

#include <vector>

namespace shell {

struct RawFlagData {
    std::vector<RawFlag> rawFlags;
};

} // namespace shell
