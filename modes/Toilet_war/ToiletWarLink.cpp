// The shell's way into the toilet war: each call reaches the running match, and does nothing while no
// level scene is loaded.
#include "modes/Toilet_war/Data/TWConfig.h"
#include "modes/Toilet_war/ToiletWarController.h"

#include "shell/manager/ModeLinks.h"

#include <memory>

namespace Toilet_war {
namespace {

// Looks the controller up on each call, since every level scene brings its own and a stored
// pointer would outlast it.
template <class Fn> void WithMatch(Fn fn) {
    if (const auto match = ToiletWarController::Instance()) fn(*match);
}

class ToiletWarLinkImpl : public shell::ToiletWarLink {
public:
    void StopCountDown() override {
        WithMatch([](ToiletWarController& m) { m.StopCountDown(); });
    }
    void PauseTween() override {
        WithMatch([](ToiletWarController& m) { m.PauseTween(); });
    }
    void ResumeTween() override {
        WithMatch([](ToiletWarController& m) { m.ResumeTween(); });
    }
    void StopAllBotAndBoss() override {
        WithMatch([](ToiletWarController& m) { m.StopAllBotAndBoss(); });
    }
    void StartAllBotAndBoss() override {
        WithMatch([](ToiletWarController& m) { m.StartAllBotAndBoss(); });
    }
    void ReCountDown() override {
        WithMatch([](ToiletWarController& m) { m.ReCountDown(); });
    }
    void DestroyAllBot() override {
        WithMatch([](ToiletWarController& m) { m.DestroyAllBot(); });
    }
    void Revive() override {
        WithMatch([](ToiletWarController& m) { m.Revive(); });
    }
    shell::ToiletWarState GetToiletWarState() override {
        // None is also the state during a fresh match's intro, so this answer alone does not tell
        // whether a level is loaded.
        const auto match = ToiletWarController::Instance();
        return match ? match->toiletWarState : shell::ToiletWarState::None;
    }
    // Goes through the method instead of writing the field, so that a return to Playing also
    // settles a kill or death from the pause.
    void SetToiletWarState(shell::ToiletWarState state) override {
        WithMatch([state](ToiletWarController& m) { m.SetToiletWarState(state); });
    }
    std::string NameCurrentScene() override {
        const auto match = ToiletWarController::Instance();
        return match ? match->NameCurrentScene() : std::string();
    }
    // Asks the config and not the match, so it can name the level scene before one is loaded.
    std::string GetSceneByLevel() override { return TWConfig::Current().GetSceneByLevel(); }
};

// The constant exists for its initialiser, which registers the link during static initialisation.
const bool registered = shell::ModeLinks::Register(std::make_unique<ToiletWarLinkImpl>());

} // namespace
} // namespace Toilet_war
