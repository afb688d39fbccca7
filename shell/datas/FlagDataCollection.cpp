/*
 * Reads the flag list from the asset and indexes it by country name, so a lookup is a map search
 * that falls back to the white flag.
 */
#include "shell/datas/FlagDataCollection.h"

#include "engine/core/Log.h"

namespace shell {

FlagDataCollection FlagDataCollection::FromAsset(const AssetReader::Node& root) {
    FlagDataCollection c;
    root["rawFlags"].Elements([&](const AssetReader::Node& n) {
        RawFlag f;
        f.FlagID = n.Int("FlagID", 0);
        f.FlagType = n.Int("FlagType", 0);
        f.FlagName = n.String("FlagName", "");
        f.Flag = n.String("Flag", "");
        c.rawFlagData.rawFlags.push_back(std::move(f));
    });
    c.whiteFlag = root.String("whiteFlag", "");
    // Has to follow the reading of rawFlags, since the dictionary is built from that list.
    c.GetData();
    return c;
}

SpriteRef FlagDataCollection::GetCountryFlag(std::string_view name) const {
    // The map's transparent comparison finds a string_view without building a string.
    const auto it = FlagDictionary.find(name);
    return it == FlagDictionary.end() ? whiteFlag : it->second;
}

void FlagDataCollection::GetData() {
    FlagDictionary.clear();
    for (const RawFlag& f : rawFlagData.rawFlags)
        if (!FlagDictionary.emplace(f.FlagName, f.Flag).second)
            engine::Debug::LogError("Flag of {0} is listed twice; the first is kept", f.FlagName);
}

} // namespace shell
