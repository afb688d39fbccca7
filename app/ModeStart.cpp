#include "app/ModeStart.h"

#include "shell/manager/GameType.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/HomeItem.h"
#include "shell/ui/HomePanel.h"

#include "engine/core/Log.h"

#include <string_view>

namespace app {
namespace {

using shell::GameType;

// The modes whose card opens exactly this scene. A map chosen by a vote, a roulette or the saved level (lava,
// colour run, toilet war, chase) loads directly instead: its card would open another.
GameType ModeOfScene(std::string_view scene) {
    if (scene == "Skarrow") return GameType::Skarrow;
    if (scene == "RezuvPrison") return GameType::WuzzleRezuv;
    if (scene == "RezuvHaven") return GameType::RezuvHaven;
    if (scene == "HideAndSeek") return GameType::HideAndSeek;
    if (scene == "BikeMaster") return GameType::BikeMaster;
    return GameType::None;
}

} // namespace

ModeStart::ModeStart(const std::string& scene) {
    const GameType mode = ModeOfScene(scene);
    pending_ = mode != GameType::None;
    mode_ = static_cast<int>(mode);
}

void ModeStart::AfterFrame() {
    if (!pending_) return;
    const auto ui = shell::UIManager::Instance();
    shell::HomePanel* home = ui ? ui->HomePanel.get() : nullptr;
    if (!home || !home->IsVisible()) return;
    // The home screen's first frame has run (its Start shows it); the card is tapped on the next.
    if (++framesReady_ < 2) return;
    pending_ = false;
    for (const engine::Ref<shell::HomeItem>& card : home->_homeItems)
        if (card && static_cast<int>(card->_homeInfo.gameType) == mode_) return card->OnSelect();
    engine::Debug::LogProblem("--scene: the home screen has no card for {0}",
                              shell::EnumName(static_cast<GameType>(mode_)));
}

} // namespace app
