/*
 * Shared steps for the colour-block games: taking blocks and bots from the pool and giving them
 * back, drawing colours, updating the HUD and readying the player. The functions keep no state;
 * the lists belong to the calling controller, which passes them in, and the Destroy functions
 * empty them. Managers are looked up on each call, and a missing one mostly leads to an early
 * return or a fallback value. Blocks and bots are handed back in the state the next taker expects.
 */
#include "modes/ColorBlockRun/GridSteps.h"

#include "modes/ColorBlockRun/Block.h"
#include "modes/ColorBlockRun/Doubleblock.h"
#include "modes/ColorBlockRun/bots/BotColorBlock.h"
#include "modes/ColorBlockRun/bots/BotColorBlockAction.h"
#include "modes/ColorBlockRun/ui/ColorBlockRunPanel.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/PlayerType.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerHealth.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/LoadingInGame.h"
#include "shell/ui/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ColorBlockRun::GridSteps {

using shell::GameManager;

ColorBlockRunPanel* Hud() {
    const auto ui = shell::UIManager::Instance();
    return ui ? dynamic_cast<ColorBlockRunPanel*>(ui->colorBlockRunPanel.get()) : nullptr;
}

shell::Fennick_reskin::Player* SharedPlayer() {
    const auto gc = shell::GameController::Instance();
    return gc ? gc->player.get() : nullptr;
}

Block* TakeBlock(shell::BlockType type, const engine::Vector3& pos, int value, engine::Transform* parent,
                 int c, int r) {
    // Without a manager, or when the pool gives nothing, the result is null and the caller leaves
    // the cell out.
    const auto gm = GameManager::Instance();
    Block* b = gm ? gm->Pool.InstantiateBlock<Block>(type, {0, 0, 0}) : nullptr;
    if (!b) return nullptr;
    engine::GameObject* go = b->gameObject();
    go->transform()->SetPosition(pos);
    // Kept because a fall moves the block itself, and the next round needs the place to put it
    // back.
    b->cachePosition = pos;
    go->SetActive(true);
    // The flag keeps the world position, so the place set above survives the change of parent.
    go->transform()->SetParent(parent, true);
    go->name =
        std::string(shell::EnumName(type)) + " (Block)[" + std::to_string(c) + "," + std::to_string(r) + "]";
    b->SetInfo(type, value);
    return b;
}

// Lets a whole block sink by kDropDepth from where it is now and calls its Drop on landing. Double
// blocks are not sent here but fall by halves.
void DropBlock(Block* b) {
    engine::Transform* t = b->transform();
    const engine::Ref<Block> ref(b);
    engine::TweenMove(t, t->position() - engine::Vector3(0, kDropDepth, 0), kDropSeconds)
        .SetLink(b)
        .OnComplete([ref] {
            // The block may be gone by the time the fall ends.
            if (ref) ref->Drop();
        });
}

void DestroyBlocks(std::vector<engine::Ref<Block>>& blocks) {
    if (blocks.empty()) return;
    const auto gm = GameManager::Instance();
    for (const engine::Ref<Block>& b : blocks) {
        if (!b) continue;
        // A fall left running would go on moving a block that the pool may already have handed out
        // again, and would call its Drop on landing.
        engine::KillTweens(b->transform());
        // Halves that have fallen are moved and inactive. TakeBlock sets only the block as a
        // whole, so they must be put back before the block returns to the pool.
        if (auto* d = dynamic_cast<Doubleblock*>(b.get())) d->ResetBlockPositions();
        if (gm) gm->Pool.DestroyBlock(b->blockType, b->gameObject());
    }
    blocks.clear();
}

void DestroyBots(std::vector<engine::Ref<BotColorBlock>>& bots) {
    if (bots.empty()) return;
    const auto gm = GameManager::Instance();
    for (const engine::Ref<BotColorBlock>& bot : bots)
        if (bot && bot->gameObject()->activeInHierarchy() && gm)
            gm->Pool.DestroyBotColorBlock(bot->playerType, bot->gameObject());
    // The emptied list makes a second call harmless, as when OnDestroy follows OnDisable.
    bots.clear();
}

void ShowBotNames(const std::vector<engine::Ref<BotColorBlock>>& bots, bool show) {
    for (const engine::Ref<BotColorBlock>& bot : bots) {
        if (!bot) continue;
        if (show)
            bot->ShowName();
        else
            bot->HideName();
    }
}

void StopBots(const std::vector<engine::Ref<BotColorBlock>>& bots) {
    for (const engine::Ref<BotColorBlock>& bot : bots)
        if (bot && bot->botAction) bot->botAction->StopMovement();
}

void StopBotJumps(const std::vector<engine::Ref<BotColorBlock>>& bots) {
    for (const engine::Ref<BotColorBlock>& bot : bots)
        if (bot && bot->botAction) bot->botAction->StopJumping();
}

int RandomColor() {
    const auto gm = GameManager::Instance();
    const int n = gm ? static_cast<int>(gm->GameConfig.colors.size()) : 0;
    // Gives an index into the configured colours, or 0 when there are none; ColorAt then answers
    // white for that 0.
    return n > 0 ? engine::Random::Range(0, n) : 0;
}

int GetRandomIndexColor(int colorIndex) {
    const auto gm = GameManager::Instance();
    // The tables refuse rows that need more colours than there are, so the draw ends.
    if (!gm || gm->GameConfig.colors.size() < 2) return colorIndex;
    int i = colorIndex;
    // Starts equal to the excluded index, so at least one draw is made. With colorIndex 1, the
    // draws 1, 1, 3 give 3.
    while (i == colorIndex)
        i = RandomColor();
    return i;
}

engine::Color ColorAt(int index) {
    const auto gm = GameManager::Instance();
    // Any index outside the list gives white rather than reading past its end.
    if (!gm || index < 0 || index >= static_cast<int>(gm->GameConfig.colors.size()))
        return engine::Color::white();
    return gm->GameConfig.colors[static_cast<std::size_t>(index)];
}

void ShowColor(int colorIndex) {
    ColorBlockRunPanel* hud = Hud();
    const auto gm = GameManager::Instance();
    if (!hud || !gm) return;
    const std::vector<std::string>& names = gm->GameConfig.colorNames;
    // The names are a list of their own, checked separately from the colours: an index without a
    // name leaves the old text but still tints the bar.
    if (hud->colorTxt && colorIndex >= 0 && colorIndex < static_cast<int>(names.size()))
        hud->colorTxt->SetText(names[static_cast<std::size_t>(colorIndex)]);
    if (hud->imgColorBar) hud->imgColorBar->SetColor(ColorAt(colorIndex));
}

void ShowTurn(int turn, int of) {
    if (ColorBlockRunPanel* hud = Hud(); hud && hud->turnTxt)
        hud->turnTxt->SetText(std::to_string(turn) + "/" + std::to_string(of));
}

// Makes up to count bots, each inactive, and returns those the pool could supply. IeActiveBot
// switches them on later.
std::vector<engine::Ref<BotColorBlock>> SpawnBots(int count, int canWin, const engine::Vector3& at,
                                                  engine::Transform* parent, bool track) {
    std::vector<engine::Ref<BotColorBlock>> bots;
    const auto gm = GameManager::Instance();
    const auto gc = shell::GameController::Instance();
    if (!gm || !gc || count <= 0) return bots;
    const std::vector<std::string>& names = gm->GameConfig.playerNames;
    // Each pick is an index into the names, and the number of picks, not count, sets how many bots
    // are tried.
    const std::vector<int> picks = gc->GetListUnduplicated(count, static_cast<int>(names.size()));
    bots.reserve(picks.size());
    for (std::size_t i = 0; i < picks.size(); ++i) {
        const auto type = static_cast<shell::PlayerType>(engine::Random::Range(0, 5));
        BotColorBlock* bot = gm->Pool.InstantiateBotColorBlock<BotColorBlock>(type, at);
        if (!bot) continue;
        bots.emplace_back(bot);
        if (!track) ShowBotNames(bots, false);
        const std::string& name = names[static_cast<std::size_t>(picks[i])];
        // The first canWin picks are the ones meant to win: with 10 bots and canWin 3, those at 0,
        // 1 and 2. A bot the pool fails to give still uses up its index.
        const bool win = static_cast<int>(i) < canWin;
        if (track)
            bot->SetInfoColorBlockRun(name, type, win);
        else
            bot->SetInfo(name, type, win);
        // The world position is kept on the change of parent, and the scale is set after it so
        // that it is relative to the new parent.
        bot->transform()->SetParent(parent, true);
        bot->transform()->SetLocalScale({kBotScale, kBotScale, kBotScale});
        bot->gameObject()->SetActive(false);
    }
    return bots;
}

// Takes the list by value, so the routine walks its own copy and the caller may clear its list
// during the waits. Bots appear one after another: if all are present, the third comes two gaps
// after the first.
engine::IEnumerator IeActiveBot(std::vector<engine::Ref<BotColorBlock>> bots) {
    if (bots.empty()) co_return;
    co_await engine::WaitForSeconds(kBotFirstSeconds);
    for (const engine::Ref<BotColorBlock>& bot : bots) {
        // A bot can be gone by its turn; it is passed over without its gap.
        if (!bot) continue;
        engine::Transform* t = bot->transform();
        // Lifted from wherever it stands now, so its final spot has to be set before the first
        // wait ends.
        t->SetPosition(t->position() + engine::Vector3(0, kBotLift, 0));
        t->SetRotation(engine::Euler(0, static_cast<float>(engine::Random::Range(0, 360)), 0));
        bot->gameObject()->SetActive(true);
        co_await engine::WaitForSeconds(kBotGapSeconds);
    }
}

// Sets up the shared player for a colour game: no health bar, the own-player label shown, joystick
// on, camera reset, and the settings of this game type applied.
void PreparePlayer(shell::Fennick_reskin::Player* player) {
    if (!player) return;
    if (player->playerHealth) {
        player->playerHealth->ShowHealthBar(false);
        player->playerHealth->ShowYouTxt(true);
    }
    if (player->playerMove) player->playerMove->useJoystick = true;
    if (const auto rig = shell::FollowPlayer::Instance()) {
        rig->ResetCam();
        rig->SetInfo();
    }
    if (const auto gm = GameManager::Instance())
        gm->GameConfig.playerConfigCollection.SetPlayerConfig(shell::GameType::ColorRun, player);
}

// Undoes what a death or a loss leaves on the shared player, which outlasts the game: the flags
// that mark it dead or hold it still, and the death pose.
void FreePlayer() {
    shell::Fennick_reskin::Player* player = SharedPlayer();
    if (!player) return;
    player->isDie = false;
    player->isCannotMove = false;
    if (player->playerMove) player->playerMove->useJoystick = true;
    if (player->playerAnimator) player->playerAnimator->SetIDle();
}

engine::IEnumerator IeActivePlane(engine::Ref<engine::GameObject> planeDie) {
    // Waits out a frame and then the end of the next, which gives the player's move to the start
    // time to take effect before the plane can touch anything.
    co_await engine::NextFrame;
    co_await engine::WaitForEndOfFrame{};
    if (planeDie) planeDie->SetActive(true);
}

void LeaveAfterWin(std::vector<engine::Ref<BotColorBlock>>& bots, std::vector<engine::Ref<Block>>& blocks,
                   const std::string& sceneName) {
    // Bots and blocks are parented to objects of the scene, so they are handed back before it is
    // unloaded.
    DestroyBots(bots);
    DestroyBlocks(blocks);
    FreePlayer();
    if (const auto gc = shell::GameController::Instance()) gc->sceneString = sceneName;
    if (const auto ui = shell::UIManager::Instance(); ui && ui->LoadingInGame)
        ui->LoadingInGame->UnloadScene(sceneName);
}

void GoHome(const char* why) {
    // Logs the reason and leaves through the setting panel's own way home; without that panel only
    // the log entry is made.
    engine::Debug::LogError("{0}: the game cannot be built; back to the hub", std::string(why));
    const auto ui = shell::UIManager::Instance();
    if (ui && ui->SettingPanel) ui->SettingPanel->OnHome();
}

} // namespace ColorBlockRun::GridSteps
