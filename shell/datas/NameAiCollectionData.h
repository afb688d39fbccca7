#pragma once
#include "shell/datas/AssetReader.h"
#include "shell/datas/NameAiCollection.h"

#include <vector>

namespace shell {

// Bot names of the leaderboard and of hide and seek ("name_ai.json").
class NameAiCollectionData {
public:
    std::vector<NameAiCollection> nameAiCollections;

    static NameAiCollectionData FromAsset(const AssetReader::Node& root) {
        NameAiCollectionData d;
        root["nameAiCollections"].Elements(
            [&](const AssetReader::Node& n) { d.nameAiCollections.push_back({n.AsString("")}); });
        return d;
    }
};

} // namespace shell
