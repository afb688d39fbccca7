/*
 * Holds one level of either variant for the roulette strip, shows its preview picture and loads
 * the matching scene on request. A Set call stores the row and mode, drops the other variant's row
 * and has UpdateUI look up the picture by level ID and mode. The load methods pass on a scene
 * index, not the row.
 */
#include "modes/ColorBlockRun/ui/MapColorRandomItem.h"

#include "modes/ColorBlockRun/ui/RandomMapColorPanel.h"

#include "shell/datas/BuildConstants.h"
#include "shell/datas/SpriteCollection.h"
#include "shell/manager/GameController.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/LoadingInGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace ColorBlockRun {

void MapColorRandomItem::SetColorRunInfo(RunRow levelInfo, shell::BlockMode mode,
                                         const shell::SpriteCollection* sprites) {
    blockModel = mode;
    colorBlockRunLevel = std::move(levelInfo);
    // Without this, an empty levelInfo would make UpdateUI fall back to the arena row of an
    // earlier call.
    colorDropLevel.reset();
    spriteCollection = sprites;
    UpdateUI();
    // The raw pointer is borrowed for this call, so a later UpdateUI on its own stops at the
    // warning.
    spriteCollection = nullptr;
}

void MapColorRandomItem::SetColorDropInfo(DropRow levelInfo, shell::BlockMode mode,
                                          const shell::SpriteCollection* sprites) {
    blockModel = mode;
    colorDropLevel = std::move(levelInfo);
    // UpdateUI tries the track row first, so a leftover one would hide the new arena level.
    colorBlockRunLevel.reset();
    spriteCollection = sprites;
    UpdateUI();
    spriteCollection = nullptr;
}

// A missing row, collection or image returns early and leaves the current picture as it was; a
// level without a picture clears it.
void MapColorRandomItem::UpdateUI() {
    const int* levelId = colorBlockRunLevel ? &colorBlockRunLevel->LevelID
                         : colorDropLevel   ? &colorDropLevel->LevelID
                                            : nullptr;
    if (!levelId) {
        engine::Debug::LogWarning("Level data is null");
        return;
    }
    if (!spriteCollection || !previewImage) {
        engine::Debug::LogWarning("SpriteCollection or previewImage is null");
        return;
    }
    const shell::SpriteRef sprite = spriteCollection->GetLevelImage(*levelId, blockModel);
    if (sprite.empty()) {
        engine::Debug::LogWarning("No preview image found for level {0} in mode {1}", *levelId,
                                  std::string(shell::EnumName(blockModel)));
        previewImage->SetSprite(std::string_view{});
        return;
    }
    previewImage->SetSprite(sprite);
}

void MapColorRandomItem::LoadMapColor() {
    StartCoroutine(IeLoad(shell::BuildConstants::Scenes::Color_Run));
}

void MapColorRandomItem::LoadMapDrop() {
    StartCoroutine(IeLoad(shell::BuildConstants::Scenes::Color_Drop));
}

// Both scenes run under GameType ColorRun, which is set before the load is requested; the roulette
// is hidden last.
engine::IEnumerator MapColorRandomItem::IeLoad(int sceneIndex) {
    co_await engine::WaitForSeconds(kLoadDelay);
    if (const auto gc = shell::GameController::Instance()) gc->GameType = shell::GameType::ColorRun;
    const auto ui = shell::UIManager::Instance();
    if (ui && ui->LoadingInGame) ui->LoadingInGame->LoadScene(sceneIndex);
    if (ui && ui->randomMapColorPanel) ui->randomMapColorPanel->Hide();
}

} // namespace ColorBlockRun
