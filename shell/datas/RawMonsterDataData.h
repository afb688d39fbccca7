#pragma once
#include "shell/datas/AssetReader.h"
#include "shell/datas/RawMonsterData.h"

#include <vector>

namespace shell {

// The chase monster roster ("monster_data.json"). Rows are looked up by monster, first match wins.
class RawMonsterDataData {
public:
    std::vector<RawMonsterData> rawMonsterDatas;

    static RawMonsterDataData FromAsset(const AssetReader::Node& root);
    const RawMonsterData* Find(MonsterType type) const;
};

} // namespace shell
