/*
 * Builds the monster roster from the asset's rows, in authored order, and looks rows up by
 * monster.
 */
#include "shell/datas/RawMonsterDataData.h"

namespace shell {

RawMonsterDataData RawMonsterDataData::FromAsset(const AssetReader::Node& root) {
    RawMonsterDataData d;
    root["rawMonsterDatas"].Elements([&](const AssetReader::Node& n) {
        const auto type = n["MonsterType"].AsEnum<MonsterType>();
        if (!type) return; // a row without a monster describes nothing
        RawMonsterData row;
        row.MonsterType = *type;
        row.Time = n.Int("Time", 0);
        // An unreadable rarity or unlock state doesn't drop the row; it falls back to Rare or
        // None.
        row.RarityType = n["RarityType"].AsEnum<RarityType>().value_or(RarityType::Rare);
        row.UnlockType = n["UnlockType"].AsEnum<UnlockType>().value_or(UnlockType::None);
        row.Difficulty = n.String("Difficulty", "");
        row.level = n.String("level", "");
        row.Name = n.String("Name", "");
        d.rawMonsterDatas.push_back(std::move(row));
    });
    return d;
}

// The pointer refers into the vector, so it is good until the rows are changed or the roster is
// destroyed.
const RawMonsterData* RawMonsterDataData::Find(MonsterType type) const {
    for (const RawMonsterData& r : rawMonsterDatas)
        if (r.MonsterType == type) return &r;
    return nullptr;
}

} // namespace shell
