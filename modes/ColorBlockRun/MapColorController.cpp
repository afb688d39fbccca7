/*
 * Runs one arena game from set-up to win or defeat. IeSetInfo lays the grid, picks the blocks that
 * stay, makes the bots and then leaves control to events. Each BlockDropEvent starts either
 * IeChangeBlock, which drops, recolours and restores the grid and raises DoneSpawnBlockEvent, or
 * IeSetWin after the last round. blockFixOlds and listPositionBotAndPlayer hold indices into
 * blockList, so the list must be complete before either is drawn.
 */
#include "modes/ColorBlockRun/MapColorController.h"

#include "modes/ColorBlockRun/Block.h"
#include "modes/ColorBlockRun/GridSteps.h"
#include "modes/ColorBlockRun/bots/BotColorBlock.h"
#include "modes/ColorBlockRun/ui/ColorBlockRunPanel.h"

#include "shell/datas/BuildConstants.h"
#include "shell/game_event/BlockDropEvent.h"
#include "shell/game_event/ColorBlockRunReadyEvent.h"
#include "shell/game_event/DoneSpawnBlockEvent.h"
#include "shell/game_event/GameWinEvent.h"
#include "shell/game_event/PlayerDieEvent.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/ui/LoadingInGame.h"
#include "shell/ui/WinPanel.h"

#include "framework/core/EventManager.h"
#include "framework/core/IListExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace ColorBlockRun {
namespace {

using framework::EventManager;
namespace Scenes = shell::BuildConstants::Scenes;

const std::string kSceneName(shell::BuildConstants::SceneNames[Scenes::Color_Drop]);

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

} // namespace

// Draws at random and discards repeats until `count` picks are found. The caller must leave enough
// free indices, as the loop ends only on a full list: with range 10 and 4 distinct olds below it,
// `count` may be at most 6.
std::vector<int> MapColorController::GetListBlockFixUnduplicated(int count, int range,
                                                                 const std::vector<int>& olds) {
    std::vector<int> picks;
    picks.reserve(static_cast<std::size_t>(std::max(count, 0)));
    while (static_cast<int>(picks.size()) < count) {
        const int i = engine::Random::Range(0, range);
        if (!Contains(picks, i) && !Contains(olds, i)) picks.push_back(i);
    }
    return picks;
}

void MapColorController::OnEnable() {
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &MapColorController::BlockDropCallback);
    events.AddListener(this, &MapColorController::ColorBlockRunReadyCallback);
    events.AddListener(this, &MapColorController::PlayerDieEventCallback);
}

void MapColorController::OnDisable() {
    EventManager& events = EventManager::Instance();
    events.RemoveListener(this, &MapColorController::BlockDropCallback);
    events.RemoveListener(this, &MapColorController::ColorBlockRunReadyCallback);
    events.RemoveListener(this, &MapColorController::PlayerDieEventCallback);
    DestroyBot();
    DestroyBlock();
}

// Both lists were emptied if OnDisable ran first, so this second pass then finds nothing to
// return.
void MapColorController::OnDestroy() {
    DestroyBot();
    DestroyBlock();
}

// The level is read once here; RestartLevel plays the same levelData again. With blockFixOlds
// empty, the first draw leaves out no index.
void MapColorController::Start() {
    blockFixOlds.clear();
    listPositionBotAndPlayer.clear();
    const auto gm = shell::GameManager::Instance();
    levelData = gm ? gm->cacheColorDrop : nullptr;
    StartCoroutine(IeSetInfo());
}

void MapColorController::SetInfo() {
    StartCoroutine(IeSetInfo());
}

// Serves the first start and a retry alike, so it clears the old bots and grid before making new
// ones. Without a level it goes home before building anything.
engine::IEnumerator MapColorController::IeSetInfo() {
    if (const auto gc = shell::GameController::Instance()) gc->sceneString = kSceneName;
    if (!levelData) {
        GridSteps::GoHome("MapColorController: no arena level was drawn");
        co_return;
    }
    DestroyBot();
    DestroyBlock();
    if (const auto gm = shell::GameManager::Instance()) gm->SetBlockMode(shell::BlockMode::ColorDrop);
    // Off while blocks, bots and player are put in place; IeActivePlane wakes it as the last step.
    if (planeDie) planeDie->SetActive(false);
    turn = 1;
    const std::string turnText = std::to_string(turn) + "/" + std::to_string(levelData->Round);
    if (ColorBlockRunPanel* hud = GridSteps::Hud())
        hud->SetInfo(shell::BlockMode::ColorDrop, levelData, turnText);
    GridSteps::ShowTurn(turn, levelData->Round);
    colorIndex = GridSteps::RandomColor();
    GridSteps::ShowColor(colorIndex);
    blockList.clear();
    co_await IeSpawnBlock();
    SetBlockDrop();
    SpawnBot();
    player = GridSteps::SharedPlayer();
    GridSteps::PreparePlayer(player.get());
    if (player && player->rb) player->rb->SetIsKinematic(true);
    StartCoroutine(SetPositionPlayerAndBot());
    if (player) {
        if (player->rb) player->rb->SetIsKinematic(false);
        player->isCannotMove = false;
    }
    co_await GridSteps::IeActivePlane(planeDie);
}

// xDelta spaces both axes: at 4.5, column 2, row 1 lies (9, 0, 4.5) from the start. Without
// posStartBlock the grid starts at the world origin.
engine::IEnumerator MapColorController::IeSpawnBlock() {
    const engine::Vector3 p = posStartBlock ? posStartBlock->position() : engine::Vector3(0, 0, 0);
    GridSteps::ForEachCell(
        levelData->columList, p, xDelta,
        [this](const engine::Vector3& at, int value, int c, int r) { SpawnBlock(at, value, c, r); });
    co_await engine::NextFrame;
}

void MapColorController::SpawnBlock(const engine::Vector3& pos, int value, int c, int r) {
    // -1 marks a hole. Holes add nothing to blockList, so its indices are not cell numbers: nine
    // cells with one hole give at most indices 0 to 7.
    if (value == -1) return;
    Block* b = GridSteps::TakeBlock(levelData->blockType, pos, value, blockParent.get(), c, r);
    if (!b) return;
    b->IsDrop = true;
    if (value >= 2 && value <= 4) {
        b->IsDrop = false;
        b->gameObject()->tag = std::string(shell::BuildConstants::Tags::FixedBlock);
    }
    blockList.emplace_back(b);
}

// The last picks are excluded and then overwritten, so a block picked in one round cannot be
// picked in the next but may return in the one after. This only clears IsDrop, so falling blocks
// must be flagged beforehand; colouring comes last because it reads that flag.
void MapColorController::SetBlockDrop() {
    blockFixOlds = GetListBlockFixUnduplicated(levelData->TotalBlockFix, static_cast<int>(blockList.size()),
                                               blockFixOlds);
    for (int i : blockFixOlds)
        if (Block* b = blockList[static_cast<std::size_t>(i)].get()) b->IsDrop = false;
    for (const engine::Ref<Block>& b : blockList)
        if (b) SetColorBlock(b.get());
}

void MapColorController::SetColorBlock(Block* b) {
    b->SetColor(GridSteps::ColorAt(b->IsDrop ? GridSteps::GetRandomIndexColor(colorIndex) : colorIndex));
}

void MapColorController::SpawnBot() {
    const engine::Vector3 at = posPlayer ? posPlayer->position() : engine::Vector3(0, 0, 0);
    bots = GridSteps::SpawnBots(levelData->TotalBot, levelData->TotalBotWin, at, transform(), false);
    StartCoroutine(GridSteps::IeActiveBot(bots));
}

// Asks for one block per bot plus one for the player. With 3 bots that is 4 indices: entry 0 is
// the player's, entries 1 to 3 go to bots 0 to 2.
engine::IEnumerator MapColorController::SetPositionPlayerAndBot() {
    co_await engine::WaitForEndOfFrame{};
    const auto gc = shell::GameController::Instance();
    if (!gc) co_return;
    listPositionBotAndPlayer =
        gc->GetListUnduplicated(static_cast<int>(bots.size()) + 1, static_cast<int>(blockList.size()));
    framework::IListExtensions::Shuffle(listPositionBotAndPlayer);
    if (listPositionBotAndPlayer.empty()) co_return;
    const auto at = [this](std::size_t k) {
        const Block* b = blockList[static_cast<std::size_t>(listPositionBotAndPlayer[k])].get();
        return b ? b->GetCenter() : engine::Vector3(0, 0, 0);
    };
    if (player) player->transform()->SetPosition(at(0));
    for (std::size_t i = 0; i < bots.size() && i + 1 < listPositionBotAndPlayer.size(); ++i)
        if (bots[i]) bots[i]->SetPosition(at(i + 1));
}

void MapColorController::ColorBlockRunReadyCallback(shell::ColorBlockRunReadyEvent&) {
    GridSteps::ShowBotNames(bots, true);
}

// `turn` rises only after a restore: with Round 3, the drops of turns 1 and 2 change the blocks
// and that of turn 3 wins.
void MapColorController::BlockDropCallback(shell::BlockDropEvent&) {
    if (!levelData) return;
    if (const auto audio = shell::AudioManager::Instance())
        audio->PlaySfx(shell::SoundName::SfxColorBlockDown);
    if (turn < levelData->Round)
        StartCoroutine(IeChangeBlock());
    else
        StartCoroutine(IeSetWin());
}

// Starts the falls together and waits a single frame. They run on for kDropSeconds, so callers add
// their own wait.
engine::IEnumerator MapColorController::IeDropBlock() {
    for (const engine::Ref<Block>& b : blockList)
        if (b && b->IsDrop) GridSteps::DropBlock(b.get());
    co_await engine::NextFrame;
}

// The order matters: the drop reads the old IsDrop flags before the restore resets them, and the
// new colour must be drawn before SetBlockDrop paints with it. The event goes last, so listeners
// choose among blocks already flagged for the coming round.
engine::IEnumerator MapColorController::IeChangeBlock() {
    GridSteps::StopBotJumps(bots);
    co_await IeDropBlock();
    co_await engine::WaitForSeconds(kAfterDropSeconds);
    colorIndex = GridSteps::RandomColor();
    GridSteps::ShowColor(colorIndex);
    co_await engine::WaitForSeconds(kNewColorSeconds);
    co_await IeSpawnBlockNextRound();
    co_await engine::NextFrame;
    SetBlockDrop();
    ++turn;
    GridSteps::ShowTurn(turn, levelData->Round);
    shell::DoneSpawnBlockEvent done;
    EventManager::Instance().Raise(done);
}

// Flags the blocks as falling again; SetBlockDrop then clears its picks. Dropped blocks are
// inactive and far below, so they return to cachePosition before they are shown. Active ones are
// not moved.
engine::IEnumerator MapColorController::IeSpawnBlockNextRound() {
    co_await engine::NextFrame;
    for (const engine::Ref<Block>& b : blockList) {
        if (!b) continue;
        b->IsDrop = true;
        if (!b->gameObject()->activeSelf()) {
            b->transform()->SetPosition(b->cachePosition);
            b->gameObject()->SetActive(true);
        }
    }
}

// The win pose comes 2 s after the last drop and the panel 2 s after the pose. A PlayerDieEvent
// during either wait ends this coroutine.
engine::IEnumerator MapColorController::IeSetWin() {
    isGameOver = true;
    co_await IeDropBlock();
    co_await engine::WaitForSeconds(kWinPoseSeconds);
    engine::Debug::Log("Win!!!");
    if (player) {
        player->isCannotMove = true;
        if (player->playerAnimator) player->playerAnimator->SetWin(true);
        if (player->conFetti) player->conFetti->Play();
    }
    co_await engine::WaitForSeconds(kWinPanelSeconds);
    shell::GameWinEvent win;
    EventManager::Instance().Raise(win);
    if (ColorBlockRunPanel* hud = GridSteps::Hud()) hud->isCountdownRunning = false;
    if (const auto ui = shell::UIManager::Instance(); ui && ui->WinPanel)
        ui->WinPanel->SetInfo(shell::GameType::ColorRun, kWinGold);
    if (player) player->isCannotMove = true;
}

// Also ends a pending round change or win, so a half-changed grid stays as it is until
// RestartLevel builds a new one.
void MapColorController::PlayerDieEventCallback(shell::PlayerDieEvent&) {
    StopAllCoroutines();
    GridSteps::StopBots(bots);
}

// Names stay hidden until the next ready event. IeSetInfo puts `turn` to 1 when it rebuilds.
void MapColorController::RestartLevel() {
    turn = 0;
    GridSteps::ShowBotNames(bots, false);
    StartCoroutine(IeSetInfo());
    GridSteps::FreePlayer();
}

void MapColorController::PassLevel() {
    GridSteps::LeaveAfterWin(bots, blockList, kSceneName);
}

void MapColorController::DestroyBot() {
    GridSteps::DestroyBots(bots);
}

void MapColorController::DestroyBlock() {
    GridSteps::DestroyBlocks(blockList);
}

} // namespace ColorBlockRun
