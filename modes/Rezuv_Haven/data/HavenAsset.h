#pragma once
#include "shell/datas/AssetReader.h"

#include <string>
#include <string_view>

namespace Rezuv_Haven {

// A file of the mode's assets (assets/Rezuv_Haven, beside the shell's); one that cannot be read is
// reported and reads as empty.
inline shell::AssetReader OpenHavenAsset(std::string_view file) {
    return shell::AssetReader::Open("../Rezuv_Haven/" + std::string(file));
}

} // namespace Rezuv_Haven
