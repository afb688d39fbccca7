/*
 * Lets a chase map number from the command line start a round. Check turns the number into a scene
 * name and refuses one without content; Frame is polled, and hands the number to the chase's link
 * a single time.
 */
#include "app/ChaseStart.h"

#include "shell/content/SceneTable.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"

#include "engine/core/Scene.h"

#include <fmt/format.h>

namespace app {
namespace {
constexpr int kHubSettleFrames = 2; // the hub's start steps run before the round takes over
}

bool ChaseStart::Check(int mapNumber, std::string& error) {
    const std::string scene =
        std::string(shell::BuildConstants::Scenes::kChaseMapPrefix) + std::to_string(mapNumber);
    if (shell::SceneTable::HasContent(scene)) return true;
    error = fmt::format("--chase-map {}: the map '{}' has no content yet", mapNumber, scene);
    return false;
}

void ChaseStart::Frame() {
    if (started_ || map_ <= 0) return;
    const bool hubUp =
        engine::SceneManager::GetSceneByName("home").isLoaded() && shell::UIManager::Instance();
    // A frame without the hub sets the count back to 0, so the settle frames must be consecutive:
    // with a limit of 2, up, down, up, up starts on the fourth frame.
    hubFrames_ = hubUp ? hubFrames_ + 1 : 0;
    if (hubFrames_ < kHubSettleFrames) return;
    started_ = true;
    shell::ModeLinks::Chase().PlayMap(map_);
}

} // namespace app
