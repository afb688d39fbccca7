#pragma once
#include "modes/ColorBlockRun/data/LevelTables.h"

#include "shell/manager/BlockMode.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
}
namespace shell {
class SpriteCollection;
}

namespace ColorBlockRun {

// One picture of the level roulette's strip: a level of either variant, and the loading of it when the
// strip stops here.
class MapColorRandomItem : public engine::Behaviour {
public:
    // --- authored
    engine::Ref<engine::Image> previewImage;
    engine::Ref<engine::Image> Select; // the highlight frame

    shell::BlockMode blockModel = shell::BlockMode::none;
    RunRow colorBlockRunLevel;
    DropRow colorDropLevel;
    const shell::SpriteCollection* spriteCollection =
        nullptr; // the game manager's, set only during a Set call

    static constexpr float kLoadDelay = 0.2f;

    void SetColorRunInfo(RunRow levelInfo, shell::BlockMode mode, const shell::SpriteCollection* sprites);
    void SetColorDropInfo(DropRow levelInfo, shell::BlockMode mode, const shell::SpriteCollection* sprites);
    void UpdateUI();
    void LoadMapColor();
    void LoadMapDrop();

private:
    engine::IEnumerator IeLoad(int sceneIndex);
};

} // namespace ColorBlockRun
