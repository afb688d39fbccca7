#pragma once
#include "modes/ColorBlockRun/data/LevelTables.h"

#include "shell/manager/GameBase.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace shell {
class BlockDropEvent;
class ColorBlockRunReadyEvent;
class PlayerDieEvent;
namespace Fennick_reskin {
class Player;
}
} // namespace shell

namespace ColorBlockRun {

class Block;
class BotColorBlock;

// The arena (Color Drop) of scene 4: a grid of coloured blocks, a safe pick each round and a drop at each
// count's end; the player wins after the level's last drop. The scene's singleton; it lives with the scene.
class MapColorController : public shell::GameBase<MapColorController> {
public:
    // --- authored
    engine::Ref<engine::Transform> blockParent;
    engine::Ref<engine::Transform> posPlayer; // bots are made here
    engine::Ref<engine::Transform> posStartBlock;
    engine::Ref<engine::GameObject> planeDie;

    int turn = 0;
    std::vector<engine::Ref<BotColorBlock>> bots;
    std::vector<engine::Ref<Block>> blockList; // spawn order; holes skipped
    float zDelta = 4.5f, xDelta = 4.5f;
    DropRow levelData;
    int colorIndex = 0;
    std::vector<int> listPositionBotAndPlayer;
    std::vector<int> blockFixOlds;
    engine::Ref<shell::Fennick_reskin::Player> player;
    bool isGameOver = false;

    static constexpr int kWinGold = 100;
    static constexpr float kAfterDropSeconds = 1, kNewColorSeconds = 0.8f, kWinPoseSeconds = 2,
                           kWinPanelSeconds = 2;

    void RestartLevel();
    void PassLevel();
    void SetInfo() override;
    void OnReset() { turn = 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // `count` distinct indices below `range` that are not in `olds`, in draw order.
    static std::vector<int> GetListBlockFixUnduplicated(int count, int range, const std::vector<int>& olds);

private:
    engine::IEnumerator IeSetInfo();
    engine::IEnumerator IeSpawnBlock();
    void SpawnBlock(const engine::Vector3& pos, int value, int c, int r);
    void SetBlockDrop();
    void SetColorBlock(Block* b);
    void SpawnBot();
    engine::IEnumerator SetPositionPlayerAndBot();
    engine::IEnumerator IeChangeBlock();
    engine::IEnumerator IeDropBlock();
    engine::IEnumerator IeSpawnBlockNextRound();
    engine::IEnumerator IeSetWin();
    void BlockDropCallback(shell::BlockDropEvent&);
    void ColorBlockRunReadyCallback(shell::ColorBlockRunReadyEvent&);
    void PlayerDieEventCallback(shell::PlayerDieEvent&);
    void DestroyBot();
    void DestroyBlock();
};

} // namespace ColorBlockRun
