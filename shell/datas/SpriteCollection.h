#pragma once
#include "shell/datas/AssetReader.h"
#include "shell/datas/LevelImageData.h"
#include "shell/datas/MonsterType.h"
#include "shell/datas/SpriteRef.h"
#include "shell/manager/BlockMode.h"

#include <map>
#include <string>
#include <vector>

namespace shell {

// Level pictures and monster icons ("sprite_collection.json").
class SpriteCollection {
public:
    std::vector<LevelImageData> colorRunImages;
    std::vector<LevelImageData> colorDropImages;
    std::map<std::string, SpriteRef> languageIcons; // by system language; nothing reads it
    std::map<MonsterType, SpriteRef> monsterIcons;
    std::map<MonsterType, SpriteRef> UnKnownMonsterIcons; // the silhouettes of the roster's reveal

    static SpriteCollection FromAsset(const AssetReader::Node& root);

    // The picture of the first entry with that level id; empty with a warning for another mode or an
    // unknown id.
    SpriteRef GetLevelImage(int levelId, BlockMode mode) const;
    // The monster's icon, or empty.
    SpriteRef GetSprite(MonsterType monsterType) const;
};

} // namespace shell
