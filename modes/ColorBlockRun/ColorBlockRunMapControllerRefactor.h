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
class GameWinEvent;
class PlayerDieEvent;
namespace Fennick_reskin {
class Player;
}
} // namespace shell

namespace ColorBlockRun {

class Block;
class BotColorBlock;

// The track (Color Run) of scene 5: lanes of coloured blocks from the start wall to the finish; the safe
// blocks are fixed by the level and the player must reach the finish before the turns run out. The
// scene's singleton; it lives with the scene.
class ColorBlockRunMapControllerRefactor : public shell::GameBase<ColorBlockRunMapControllerRefactor> {
public:
    // --- authored
    LandType landType = LandType::Land1;
    engine::Ref<engine::GameObject> wallStart;
    engine::Ref<engine::Transform> blockParent;
    engine::Ref<engine::Transform> posPlayer;
    engine::Ref<engine::Transform> posStartBlock;
    engine::Ref<engine::GameObject> planeDie;
    engine::Ref<engine::Transform> groundEnd, groundStart;
    std::vector<engine::Ref<engine::Transform>> pointPathEnd;
    std::vector<engine::Ref<engine::Transform>> pointSpawnBots;
    engine::Vector3 vtPosStartBlock{0, 0, 0};

    int turn = 0;
    std::vector<engine::Ref<BotColorBlock>> bots;
    std::vector<engine::Ref<Block>> blockList; // spawn order; every cell
    float zDelta = 4.5f, xDelta = 4.5f;
    RunRow levelData;
    int colorIndex = 0;
    engine::Ref<shell::Fennick_reskin::Player> player;
    bool isGameOver = false;

    static constexpr int kWinGold = 100;
    static constexpr float kAfterDropSeconds = 1, kNewColorSeconds = 0.667f, kLoseSeconds = 2,
                           kWinSeconds = 2, kPlayerDelaySeconds = 0.1f;

    void RestartLevel();
    void PassLevel();
    void SetInfo() override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::IEnumerator IeSetInfo();
    engine::IEnumerator IeSpawnBlock();
    void SetPositionBlockStart();
    void SpawnBlock(const engine::Vector3& pos, int value, int c, int r);
    void SetColorBlock(Block* b);
    void SetGroundEnd();
    void SpawnBot();
    void SetPositionPlayerAndBot();
    engine::IEnumerator IeActivePlayer();
    engine::IEnumerator IeChangeBlock();
    engine::IEnumerator IeDropBlock();
    engine::IEnumerator IeSpawnBlockNextRound();
    engine::IEnumerator Lose();
    void Win();
    void BlockDropCallback(shell::BlockDropEvent&);
    void ColorBlockRunReadyCallback(shell::ColorBlockRunReadyEvent&);
    void PlayerDieEventCallback(shell::PlayerDieEvent&);
    void GameWinEventCallback(shell::GameWinEvent&);
    void DestroyBot();
    void DestroyBlock();
};

} // namespace ColorBlockRun
