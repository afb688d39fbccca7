/*
 * Reacts to the player's first entry into a trigger by loading the prison scene additively through
 * the UI's in-game loader.
 */
#include "shell/manager/MapSelect.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/LoadingInGame.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace shell {

void MapSelect::OnTriggerEnter(engine::Collider* other) {
    if (hasTriggered || !other || !other->CompareTag(BuildConstants::Tags::Player)) return;
    // Set before the lookup, so further trigger events cannot start a second load, and a missing
    // loader is reported only once.
    hasTriggered = true;
    const engine::Ref<UIManager> ui = UIManager::Instance();
    if (!ui || !ui->LoadingInGame) {
        engine::Debug::LogError("MapSelect: no LoadingInGame to load the prison course with");
        return;
    }
    ui->LoadingInGame->LoadScene(BuildConstants::Scenes::RezuvPrison, {}, engine::LoadSceneMode::Additive);
}

} // namespace shell
