/*
 * Loads level pictures and icons as sprite names and answers lookups by level or by monster. A
 * failed lookup gives an empty reference, so callers need no null check.
 */
#include "shell/datas/SpriteCollection.h"

#include "engine/core/Log.h"

namespace shell {
namespace {

// Entries keep their authored order and repeated ids stay in the list, which matters because the
// level lookup stops at the first match.
std::vector<LevelImageData> ReadImages(const AssetReader::Node& list) {
    std::vector<LevelImageData> out;
    list.Elements([&](const AssetReader::Node& n) {
        out.push_back({n.Int("levelId", 0), n.String("image", "")});
    });
    return out;
}

std::map<MonsterType, SpriteRef> ReadMonsterSprites(const AssetReader::Node& map) {
    std::map<MonsterType, SpriteRef> out;
    map.EnumMembers<MonsterType>(
        "a monster name", [&](MonsterType type, const AssetReader::Node& n) { out[type] = n.AsString(""); });
    return out;
}

} // namespace

SpriteCollection SpriteCollection::FromAsset(const AssetReader::Node& root) {
    SpriteCollection c;
    c.colorRunImages = ReadImages(root["colorRunImages"]);
    c.colorDropImages = ReadImages(root["colorDropImages"]);
    root.Optional("languageIcons").Members([&](std::string_view language, const AssetReader::Node& n) {
        // The key is copied into a string of its own, as the view handed to the callback owns no
        // text.
        c.languageIcons[std::string(language)] = n.AsString("");
    });
    c.monsterIcons = ReadMonsterSprites(root["monsterIcons"]);
    c.UnKnownMonsterIcons = ReadMonsterSprites(root["UnKnownMonsterIcons"]);
    return c;
}

SpriteRef SpriteCollection::GetLevelImage(int levelId, BlockMode mode) const {
    const std::vector<LevelImageData>* list = nullptr;
    if (mode == BlockMode::ColorRun)
        list = &colorRunImages;
    else if (mode == BlockMode::ColorDrop)
        list = &colorDropImages;
    else {
        engine::Debug::LogWarning("Unsupported BlockMode: {0}", EnumName(mode));
        return {};
    }
    for (const LevelImageData& d : *list)
        if (d.levelId == levelId) return d.image;
    engine::Debug::LogWarning("No image data found for level {0}", levelId);
    return {};
}

// Unlike the level lookup, a miss here is silent, and the silhouettes are not tried instead.
SpriteRef SpriteCollection::GetSprite(MonsterType monsterType) const {
    const auto it = monsterIcons.find(monsterType);
    return it == monsterIcons.end() ? SpriteRef() : it->second;
}

} // namespace shell
