#pragma once
#include "modes/ColorBlockRun/data/LevelTables.h"

#include "shell/manager/BlockType.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace shell::Fennick_reskin {
class Player;
}

namespace ColorBlockRun {

class Block;
class BotColorBlock;
class ColorBlockRunPanel;

// The steps both variant controllers take alike: building and clearing their grids and bots, the drops,
// the colour draws, the HUD's colour and the player's set-up.
namespace GridSteps {

inline constexpr float kDropDepth = 100;    // units a falling block moves down
inline constexpr float kDropSeconds = 0.1f; // how long that takes
inline constexpr float kBotLift = 2;        // bots appear this far above their spot
inline constexpr float kBotFirstSeconds = 0.3f, kBotGapSeconds = 0.12f;
inline constexpr float kBotScale = 0.8f;

// The HUD, or null.
ColorBlockRunPanel* Hud();
// The shared player, or null.
shell::Fennick_reskin::Player* SharedPlayer();

// A pooled block of `type` at `pos` under `parent`, named after its cell, with its value set; null when
// the pool has none.
Block* TakeBlock(shell::BlockType type, const engine::Vector3& pos, int value, engine::Transform* parent,
                 int c, int r);
// Moves the block 100 down over 0.1 s and then lets it put itself away.
void DropBlock(Block* b);
// Every listed block back to the pool (double blocks reassembled first); the list is emptied.
void DestroyBlocks(std::vector<engine::Ref<Block>>& blocks);
// Bots still in play back to the pool; fallen ones stay in the scene. The list is emptied.
void DestroyBots(std::vector<engine::Ref<BotColorBlock>>& bots);
void ShowBotNames(const std::vector<engine::Ref<BotColorBlock>>& bots, bool show);
void StopBots(const std::vector<engine::Ref<BotColorBlock>>& bots);
void StopBotJumps(const std::vector<engine::Ref<BotColorBlock>>& bots);

// A uniform colour index; one that differs from `colorIndex`.
int RandomColor();
int GetRandomIndexColor(int colorIndex);
engine::Color ColorAt(int index);
// The colour's name in colorTxt and its tint on imgColorBar.
void ShowColor(int colorIndex);
void ShowTurn(int turn, int of);

// Bots of random templates at `at`, under `parent`, scaled and inactive; `track` picks their set-up.
std::vector<engine::Ref<BotColorBlock>> SpawnBots(int count, int canWin, const engine::Vector3& at,
                                                  engine::Transform* parent, bool track);
// Lifts, turns and activates the bots one by one.
engine::IEnumerator IeActiveBot(std::vector<engine::Ref<BotColorBlock>> bots);

// The shared player for a colour-run game: no health bar, its "you" label, joystick on, the camera reset
// and the mode's tuning.
void PreparePlayer(shell::Fennick_reskin::Player* player);
// Idle again after a retry or a win: not dead, not frozen, joystick on.
void FreePlayer();

// Calls fn(position, value, column, row) for each cell of the grid, column by column, each column row by
// row; cell (c, r) stands at `start` + (delta c, 0, delta r).
template <class Fn>
void ForEachCell(const std::vector<ColumInfo>& columns, const engine::Vector3& start, float delta, Fn fn) {
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].colums.size(); ++r)
            fn(start + engine::Vector3(delta * static_cast<float>(c), 0, delta * static_cast<float>(r)),
               columns[c].colums[r], static_cast<int>(c), static_cast<int>(r));
}
// The death plane wakes at the end of the next frame, once everyone stands in the scene.
engine::IEnumerator IeActivePlane(engine::Ref<engine::GameObject> planeDie);
// After a win: bots and blocks back to the pool, the player free, the scene unloaded.
void LeaveAfterWin(std::vector<engine::Ref<BotColorBlock>>& bots, std::vector<engine::Ref<Block>>& blocks,
                   const std::string& sceneName);

// The way home when a game cannot be built.
void GoHome(const char* why);

} // namespace GridSteps
} // namespace ColorBlockRun
