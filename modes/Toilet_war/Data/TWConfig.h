#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Toilet_war {

// The toilet war's level table: a typed view of game_config.json's "twConfig" section, which the boot
// keeps raw in GameConfig.twConfig. Only the scene list is read.
class TWConfig {
public:
    std::vector<std::string> listIndexScene; // one level scene per level, repeating after the last

    // Reads the section; a missing list or an entry that is no string is reported and left out.
    static TWConfig FromJson(const nlohmann::ordered_json& section);
    // The table of the game's configuration (empty without a GameManager).
    static TWConfig Current();

    // The scene of the saved level.
    std::string GetSceneByLevel() const;
    // The scene of `level` (1 plays the first); "" with an error line when the list is empty.
    std::string SceneForLevel(int level) const;
};

} // namespace Toilet_war
