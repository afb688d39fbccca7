#pragma once
#include "shell/datas/AssetReader.h"
#include "shell/datas/RawFlagData.h"
#include "shell/datas/SpriteRef.h"

#include <map>
#include <string>
#include <string_view>

namespace shell {

// Country flags for the leaderboard ("flag_data.json").
class FlagDataCollection {
public:
    RawFlagData rawFlagData;
    std::map<std::string, SpriteRef, std::less<>> FlagDictionary; // English country name -> flag
    SpriteRef whiteFlag;                                          // for a country without a flag

    // The dictionary is filled from the raw flags as it is read.
    static FlagDataCollection FromAsset(const AssetReader::Node& root);

    // The country's flag, or the white flag.
    SpriteRef GetCountryFlag(std::string_view name) const;
    // Rebuilds the dictionary from the raw flags; a repeated name keeps its first flag, with an error.
    void GetData();
};

} // namespace shell
