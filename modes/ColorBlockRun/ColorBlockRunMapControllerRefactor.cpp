/*
 * Plays one game of the coloured track, from building the level to the win or lose panel.
 * IeSetInfo builds a game in a fixed order: clear the old one, choose the target colour, lay the
 * blocks, add the bots, place the player. After that events drive it: each block drop event starts
 * either a change of round or, on the last turn, the loss, and a finish goes to Win. The rounds
 * share colorIndex, turn and blockList, so a drop has to run before a new colour is drawn and the
 * recolouring after it. isGameOver lets just one of the two endings through.
 */
#include "modes/ColorBlockRun/ColorBlockRunMapControllerRefactor.h"

#include "modes/ColorBlockRun/Block.h"
#include "modes/ColorBlockRun/Doubleblock.h"
#include "modes/ColorBlockRun/GridSteps.h"
#include "modes/ColorBlockRun/bots/BotColorBlock.h"
#include "modes/ColorBlockRun/ui/ColorBlockRunPanel.h"

#include "shell/datas/BuildConstants.h"
#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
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
#include "shell/ui/LosePanel.h"
#include "shell/ui/WinPanel.h"

#include "framework/core/EventManager.h"
#include "framework/core/IListExtensions.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace ColorBlockRun {
namespace {

using framework::EventManager;
namespace Scenes = shell::BuildConstants::Scenes;

const std::string kSceneName(shell::BuildConstants::SceneNames[Scenes::Color_Run]);

// The first cell by lane count; one lane keeps the authored start.
bool StartOf(LandType type, engine::Vector3& at) {
    switch (type) {
    case LandType::Land2:
        at = {-2.5f, 4.6f, 5};
        return true;
    case LandType::Land3:
        at = {-5, 4.6f, 5};
        return true;
    case LandType::Land4:
        at = {-7, 4.6f, 5};
        return true;
    // Leaves the vector untouched, so the caller goes on with the position it already holds.
    default:
        return false;
    }
}

// A half of a double block falls to 100 below the block, then goes away and lets the block look.
void DropHalf(Doubleblock* block, engine::MeshRenderer* mesh) {
    // The part that moves may be the renderer's parent, so the fall and the switch-off below both
    // act on what Half returns, not on the mesh.
    engine::Transform* half = block->Half(mesh);
    if (!half) return;
    // The callback runs after the fall, when either object may be gone, so it holds references it
    // can test rather than raw pointers.
    const engine::Ref<Doubleblock> ref(block);
    const engine::Ref<engine::Transform> halfRef(half);
    engine::TweenMove(half, block->transform()->position() - engine::Vector3(0, GridSteps::kDropDepth, 0),
                      GridSteps::kDropSeconds)
        .SetLink(block)
        .OnComplete([ref, halfRef] {
            // The half goes inactive before Drop is called, because Doubleblock::Drop puts the
            // block away only when it finds neither half active. When both halves fall, the first
            // to land changes nothing and the second puts the block away; a safe block keeps one
            // active half and stays.
            if (halfRef) halfRef->gameObject()->SetActive(false);
            if (ref) ref->Drop();
        });
}

} // namespace

// Each listener added here has its removal in OnDisable; a new one must be added to both.
void ColorBlockRunMapControllerRefactor::OnEnable() {
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &ColorBlockRunMapControllerRefactor::BlockDropCallback);
    events.AddListener(this, &ColorBlockRunMapControllerRefactor::ColorBlockRunReadyCallback);
    events.AddListener(this, &ColorBlockRunMapControllerRefactor::PlayerDieEventCallback);
    events.AddListener(this, &ColorBlockRunMapControllerRefactor::GameWinEventCallback);
}

void ColorBlockRunMapControllerRefactor::OnDisable() {
    EventManager& events = EventManager::Instance();
    events.RemoveListener(this, &ColorBlockRunMapControllerRefactor::BlockDropCallback);
    events.RemoveListener(this, &ColorBlockRunMapControllerRefactor::ColorBlockRunReadyCallback);
    events.RemoveListener(this, &ColorBlockRunMapControllerRefactor::PlayerDieEventCallback);
    events.RemoveListener(this, &ColorBlockRunMapControllerRefactor::GameWinEventCallback);
    DestroyBot();
    DestroyBlock();
}

void ColorBlockRunMapControllerRefactor::OnDestroy() {
    // After OnDisable both lists are already empty and these calls return at once.
    DestroyBot();
    DestroyBlock();
}

void ColorBlockRunMapControllerRefactor::Start() {
    const auto gm = shell::GameManager::Instance();
    // The row is taken once and kept in levelData, so SetInfo and RestartLevel rebuild the same
    // level. Without a manager it is null, and IeSetInfo then goes back to the hub.
    levelData = gm ? gm->cachedRandomLevel : nullptr;
    StartCoroutine(IeSetInfo());
}

void ColorBlockRunMapControllerRefactor::SetInfo() {
    StartCoroutine(IeSetInfo());
}

// Builds or rebuilds a whole game. It spans several frames, because it waits for the blocks before
// it makes the bots and places the player.
engine::IEnumerator ColorBlockRunMapControllerRefactor::IeSetInfo() {
    isGameOver = false;
    if (const auto gc = shell::GameController::Instance()) gc->sceneString = kSceneName;
    if (!levelData) {
        GridSteps::GoHome("ColorBlockRunMapControllerRefactor: no track level was drawn");
        co_return;
    }
    // On a rebuild the old bots and blocks go back to the pool before new ones are taken; on the
    // first build both lists are empty.
    DestroyBot();
    DestroyBlock();
    if (const auto gm = shell::GameManager::Instance()) gm->SetBlockMode(shell::BlockMode::ColorRun);
    if (wallStart) wallStart->SetActive(true);
    // The enum value is one less than the row's lane number, so a row with 3 lanes is cast from 2.
    landType = static_cast<LandType>(static_cast<std::uint8_t>(levelData->LandNumber - 1));
    SetPositionBlockStart();
    turn = 1;
    const std::string turnText = std::to_string(turn) + "/" + std::to_string(levelData->TurnNumber);
    if (ColorBlockRunPanel* hud = GridSteps::Hud())
        hud->SetInfo(shell::BlockMode::ColorRun, levelData, turnText);
    GridSteps::ShowTurn(turn, levelData->TurnNumber);
    // Drawn before the blocks are spawned, since SetColorBlock reads colorIndex for each of them.
    colorIndex = GridSteps::RandomColor();
    GridSteps::ShowColor(colorIndex);
    blockList.clear();
    co_await IeSpawnBlock();
    SpawnBot();
    // Needs the bots just made, and must come before IeActiveBot's first wait ends, because that
    // routine lifts each bot from where it stands.
    SetPositionPlayerAndBot();
    player = GridSteps::SharedPlayer();
    // The hub lies under the track: the player leaves it before the death plane wakes.
    if (player && posPlayer) player->transform()->SetPosition(posPlayer->position());
    StartCoroutine(GridSteps::IeActivePlane(planeDie));
    // Puts the player on the start a second time after a short delay, in case something has moved
    // it in between.
    StartCoroutine(IeActivePlayer());
    if (player) {
        if (player->rb) player->rb->SetIsKinematic(true);
        player->isCannotMove = false;
        if (player->rb) player->rb->SetIsKinematic(false);
    }
    GridSteps::PreparePlayer(player.get());
    const auto gc = shell::GameController::Instance();
    const auto gm = shell::GameManager::Instance();
    // Without a manager or a profile the level is reported as 0.
    const int level = gm && gm->PlayerProfile ? gm->PlayerProfile->GetLevel(shell::GameType::ColorRun) : 0;
    framework::TrackingManager::TrackEvent(
        shell::TrackingEvent::PLAY_LEVEL, shell::TrackingParamater::GAME_TYPE,
        std::string(shell::EnumName(gc ? gc->GameType : shell::GameType::ColorRun)),
        shell::TrackingParamater::LEVEL, std::to_string(level));
}

void ColorBlockRunMapControllerRefactor::SetPositionBlockStart() {
    // The result can be ignored: when no start is given for the lane count, the vector keeps its
    // value and is applied as it is.
    StartOf(landType, vtPosStartBlock);
    if (posStartBlock) posStartBlock->SetPosition(vtPosStartBlock);
}

engine::IEnumerator ColorBlockRunMapControllerRefactor::IeSpawnBlock() {
    // Read from the transform that SetPositionBlockStart has just moved, so that call must come
    // first. Without the transform the grid starts at the origin.
    const engine::Vector3 p = posStartBlock ? posStartBlock->position() : engine::Vector3(0, 0, 0);
    GridSteps::ForEachCell(
        levelData->columList, p, xDelta,
        [this](const engine::Vector3& at, int value, int c, int r) { SpawnBlock(at, value, c, r); });
    // Runs after the whole grid is laid, because it measures from the last block in the list.
    SetGroundEnd();
    co_await engine::NextFrame;
}

void ColorBlockRunMapControllerRefactor::SpawnBlock(const engine::Vector3& pos, int value, int c, int r) {
    // The column and row are used for nothing but the object's name.
    Block* b = GridSteps::TakeBlock(levelData->blockType, pos, value, blockParent.get(), c, r);
    if (!b) return;
    // Cell values 1 to 4 are safe and any other value falls: 2 gives false, 5 gives true. This
    // must be set before SetColorBlock, which branches on it, as do the colouring methods of
    // Doubleblock.
    b->IsDrop = !(value >= 1 && value <= 4);
    SetColorBlock(b);
    blockList.emplace_back(b);
}

// A safe block gets the target colour, and a Doubleblock then chooses for itself which half
// carries it. A falling double block gets two different colours, neither of them the target, and
// any other falling block gets one such colour.
void ColorBlockRunMapControllerRefactor::SetColorBlock(Block* b) {
    if (!b->IsDrop) return b->SetColor(GridSteps::ColorAt(colorIndex));
    if (auto* d = dynamic_cast<Doubleblock*>(b); d && d->isDoubleBlock) {
        const int first = GridSteps::GetRandomIndexColor(colorIndex);
        int second = GridSteps::GetRandomIndexColor(colorIndex);
        // Draws again until the halves differ. With target 0 and first 2, a second draw of 2 is
        // thrown away and a 1 is kept. As both draws leave out the target, this needs at least
        // three colours in the config.
        while (second == first)
            second = GridSteps::GetRandomIndexColor(colorIndex);
        return d->SetDoubleBlockColors(GridSteps::ColorAt(first), GridSteps::ColorAt(second));
    }
    b->SetColor(GridSteps::ColorAt(GridSteps::GetRandomIndexColor(colorIndex)));
}

void ColorBlockRunMapControllerRefactor::SetGroundEnd() {
    if (!groundEnd || !groundStart || blockList.empty() || !blockList.back()) return;
    const engine::Vector3 start = groundStart->position();
    // Only z comes from the last spawned block, at its far end; x and y stay in line with
    // groundStart.
    groundEnd->SetPosition({start.x, start.y, blockList.back()->GetEnd().z});
}

void ColorBlockRunMapControllerRefactor::SpawnBot() {
    const engine::Vector3 at = posPlayer ? posPlayer->position() : engine::Vector3(0, 0, 0);
    // All bots are made at the player's start and left inactive; SetPositionPlayerAndBot spreads
    // them out and IeActiveBot switches them on.
    bots = GridSteps::SpawnBots(levelData->TotalBot, levelData->TotalBotWin, at, transform(), true);
    StartCoroutine(GridSteps::IeActiveBot(bots));
}

void ColorBlockRunMapControllerRefactor::SetPositionPlayerAndBot() {
    const auto gc = shell::GameController::Instance();
    if (!gc || bots.empty()) return;
    std::vector<int> spots =
        gc->GetListUnduplicated(static_cast<int>(bots.size()), static_cast<int>(pointSpawnBots.size()));
    framework::IListExtensions::Shuffle(spots);
    // Stops at the shorter of the two lists, so a bot left without a spot stays at the player's
    // start.
    for (std::size_t i = 0; i < bots.size() && i < spots.size(); ++i)
        if (bots[i] && pointSpawnBots[static_cast<std::size_t>(spots[i])])
            bots[i]->SetPosition(pointSpawnBots[static_cast<std::size_t>(spots[i])]->position());
}

engine::IEnumerator ColorBlockRunMapControllerRefactor::IeActivePlayer() {
    co_await engine::WaitForSeconds(kPlayerDelaySeconds);
    if (player && posPlayer) player->transform()->SetPosition(posPlayer->position());
}

void ColorBlockRunMapControllerRefactor::ColorBlockRunReadyCallback(shell::ColorBlockRunReadyEvent&) {
    // The wall holds the runners until this event; IeSetInfo puts it up again for a new game.
    if (wallStart) wallStart->SetActive(false);
    GridSteps::ShowBotNames(bots, true);
}

void ColorBlockRunMapControllerRefactor::BlockDropCallback(shell::BlockDropEvent&) {
    if (!levelData) return;
    if (const auto audio = shell::AudioManager::Instance())
        audio->PlaySfx(shell::SoundName::SfxColorBlockDown);
    // turn counts from 1. With 5 turns, a drop at turn 4 still leads to another round, and the
    // drop at turn 5 ends the game.
    if (turn < levelData->TurnNumber)
        StartCoroutine(IeChangeBlock());
    else
        StartCoroutine(Lose());
}

void ColorBlockRunMapControllerRefactor::GameWinEventCallback(shell::GameWinEvent&) {
    Win();
}

// Starts the falls and returns a frame later without waiting for them to land; the callers wait
// for that themselves.
engine::IEnumerator ColorBlockRunMapControllerRefactor::IeDropBlock() {
    // Taken from the current colorIndex, so the caller must not draw the next colour before this
    // routine is done.
    const engine::Color target = GridSteps::ColorAt(colorIndex);
    for (const engine::Ref<Block>& ref : blockList) {
        Block* b = ref.get();
        if (!b) continue;
        auto* d = dynamic_cast<Doubleblock*>(b);
        if (!d) {
            // A single block falls whole or stays, according to its cell value.
            if (b->IsDrop) GridSteps::DropBlock(b);
            continue;
        }
        // A safe double block goes by the flags that its SetColor left, which mark just the half
        // in the other colour.
        if (!d->IsDrop) {
            if (d->canDropLeftPart) DropHalf(d, d->leftBlockMesh.get());
            if (d->canDropRightPart) DropHalf(d, d->rightBlockMesh.get());
        } else if (d->isDoubleBlock) {
            // A falling double block is judged by colour instead of by flags. SetColorBlock gave
            // neither half the target colour, so both go.
            if (!SameColor(d->leftColor, target)) DropHalf(d, d->leftBlockMesh.get());
            if (!SameColor(d->rightColor, target)) DropHalf(d, d->rightBlockMesh.get());
        }
    }
    co_await engine::NextFrame;
}

// One change of round: drop, wait a second, show the new colour, wait 0.667 seconds, put the
// blocks back, then count the turn. The new colour is on the HUD before the blocks that carry it
// return.
engine::IEnumerator ColorBlockRunMapControllerRefactor::IeChangeBlock() {
    GridSteps::StopBotJumps(bots);
    co_await IeDropBlock();
    co_await engine::WaitForSeconds(kAfterDropSeconds);
    colorIndex = GridSteps::RandomColor();
    GridSteps::ShowColor(colorIndex);
    co_await engine::WaitForSeconds(kNewColorSeconds);
    // Comes after the new colorIndex is set, because it recolours every block from it.
    co_await IeSpawnBlockNextRound();
    co_await engine::NextFrame;
    // Counted only once the blocks are back, so the next drop event compares the new number. The
    // event below is raised last, when its listeners can rely on the grid and the turn.
    ++turn;
    GridSteps::ShowTurn(turn, levelData->TurnNumber);
    shell::DoneSpawnBlockEvent done;
    EventManager::Instance().Raise(done);
}

engine::IEnumerator ColorBlockRunMapControllerRefactor::IeSpawnBlockNextRound() {
    co_await engine::NextFrame;
    for (const engine::Ref<Block>& b : blockList) {
        if (!b) continue;
        // A fall still running on the block would drag it away from the position set below.
        engine::KillTweens(b->transform());
        // A Doubleblock falls by its halves and never moves itself, so the halves are put back in
        // place; any other block returns to where it was built.
        if (auto* d = dynamic_cast<Doubleblock*>(b.get()))
            d->ResetBlockPositions();
        else
            b->transform()->SetPosition(b->cachePosition);
        b->gameObject()->SetActive(true);
        // Comes after the reset, which sets both drop flags of a double block; recolouring a safe
        // one clears the flag of its target half. The other way round, both halves would fall in
        // the next round.
        SetColorBlock(b.get());
    }
}

// The last turn: the wrong blocks fall, the player's death animation plays, and after two seconds
// the loss is declared unless the game was won meanwhile.
engine::IEnumerator ColorBlockRunMapControllerRefactor::Lose() {
    if (isGameOver) co_return;
    co_await IeDropBlock();
    if (player && player->playerAnimator) player->playerAnimator->Die();
    co_await engine::WaitForSeconds(kLoseSeconds);
    engine::Debug::Log("Lose");
    // A finish during the wait has won.
    if (isGameOver) co_return;
    // Set after the wait and not before it, because Win does nothing once this is true and a late
    // finish would be lost.
    isGameOver = true;
    if (ColorBlockRunPanel* hud = GridSteps::Hud()) hud->PauseCountdown();
    if (const auto ui = shell::UIManager::Instance(); ui && ui->LosePanel)
        ui->LosePanel->SetInfo(shell::GameType::ColorRun);
    if (player) player->isCannotMove = true;
}

void ColorBlockRunMapControllerRefactor::Win() {
    // A second finish (or one after the loss) pays nothing.
    if (isGameOver) return;
    // The level goes up at once, so it is counted even if the delayed panel below never opens.
    if (const auto gm = shell::GameManager::Instance(); gm && gm->PlayerProfile)
        ++gm->PlayerProfile->ColorRunProfiler.Level;
    isGameOver = true;
    if (player && player->conFetti) player->conFetti->Play();
    // A timer rather than a routine: it stops every routine of the controller.
    engine::Tweens::DelayedCall(
        kWinSeconds,
        [this] {
            // Ends a round change or a Lose that is still waiting, so neither goes on behind the
            // win panel.
            StopAllCoroutines();
            if (ColorBlockRunPanel* hud = GridSteps::Hud()) hud->PauseCountdown();
            if (const auto ui = shell::UIManager::Instance(); ui && ui->WinPanel)
                ui->WinPanel->SetInfo(shell::GameType::ColorRun, kWinGold);
        },
        false)
        .SetLink(this);
}

void ColorBlockRunMapControllerRefactor::PlayerDieEventCallback(shell::PlayerDieEvent&) {
    // Cuts off a round change or a pending Lose wherever it stands. The win timer is not a routine
    // and is not stopped by this.
    StopAllCoroutines();
}

void ColorBlockRunMapControllerRefactor::RestartLevel() {
    // Rebuilds from the levelData already held, so the player gets the same level again.
    StartCoroutine(IeSetInfo());
    GridSteps::ShowBotNames(bots, false);
    GridSteps::FreePlayer();
}

void ColorBlockRunMapControllerRefactor::PassLevel() {
    // Hands the bots and blocks back, frees the player and has this scene unloaded.
    GridSteps::LeaveAfterWin(bots, blockList, kSceneName);
}

void ColorBlockRunMapControllerRefactor::DestroyBot() {
    GridSteps::DestroyBots(bots);
}

void ColorBlockRunMapControllerRefactor::DestroyBlock() {
    GridSteps::DestroyBlocks(blockList);
}

} // namespace ColorBlockRun
