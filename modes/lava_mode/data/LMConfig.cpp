/*
 * Turns the mode's JSON section into a configuration that callers can use without checking it.
 * FromJson reads each field with a default and repairs what is out of range, while Current keeps
 * the last result and parses again only when the manager's section differs. The returned reference
 * points at shared static storage, so its contents can change on a later Current call.
 */
#include "modes/lava_mode/data/LMConfig.h"

#include "shell/datas/AssetReader.h"
#include "shell/manager/GameManager.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace lava_mode::LavaMode {

LMConfig LMConfig::FromJson(const nlohmann::ordered_json& section) {
    LMConfig c;
    // Goes back through text so that the reader can report bad fields under this label.
    const shell::AssetReader reader =
        shell::AssetReader::FromText("game_config.json LMConfig", section.dump());
    const shell::AssetReader::Node root = reader.root();
    root["_listMap"].Elements([&](const shell::AssetReader::Node& n) {
        c._listMap.push_back({n.String("Avt", ""), n.String("Name", "")});
    });
    if (c._listMap.size() != kMapCount) {
        root["_listMap"].Error("holds " + std::to_string(c._listMap.size()) + " maps, not " +
                               std::to_string(kMapCount));
        // Five authored maps are padded with three blank cards; of ten, the last two are dropped.
        c._listMap.resize(kMapCount);
    }
    // Also names the cards just padded in: index 5 becomes "Map 6".
    for (std::size_t i = 0; i < c._listMap.size(); ++i)
        if (c._listMap[i].Name.empty()) c._listMap[i].Name = "Map " + std::to_string(i + 1);

    const shell::AssetReader::Node info = root["_enemyInfo"];
    // A default-built EnemyInfo supplies the fallbacks, so they are written only in the struct.
    const LavaMode::EnemyInfo d;
    c._enemyInfo = {info.Int("HP", d.HP), info.Float("MovementSpeed", d.MovementSpeed),
                    info.Float("JumpForce", d.JumpForce), info.Float("ClimbSpeed", d.ClimbSpeed)};
    if (c._enemyInfo.JumpForce < 0) {
        info["JumpForce"].Error("is negative; 0 is used");
        c._enemyInfo.JumpForce = 0;
    }
    c._totalEnemy = root.Int("_totalEnemy", c._totalEnemy);
    if (c._totalEnemy < 0) {
        root["_totalEnemy"].Error("is negative; no bots race");
        c._totalEnemy = 0;
    }
    return c;
}

const LMConfig& LMConfig::Current() {
    // Read again only when the section changes, so that a broken section is reported once.
    static bool haveRead = false;
    static nlohmann::ordered_json read;
    static LMConfig config;
    const auto manager = shell::GameManager::Instance();
    if (!manager) {
        static const LMConfig defaults = [] {
            LMConfig d;
            for (int i = 1; i <= kMapCount; ++i)
                d._listMap.push_back({"", "Map " + std::to_string(i)});
            return d;
        }();
        return defaults;
    }
    const nlohmann::ordered_json& section = manager->GameConfig.LMConfig;
    // haveRead is needed because a fresh JSON value is null: a null section would equal it, and
    // config would stay without its eight maps.
    if (!haveRead || section != read) {
        config = FromJson(section);
        read = section;
        haveRead = true;
    }
    return config;
}

} // namespace lava_mode::LavaMode
