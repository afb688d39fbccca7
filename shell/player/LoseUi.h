#pragma once
#include "shell/player/DeathPopup.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace shell::Fennick_reskin {

// The prison course's lose popup: play again from the saved checkpoint, after an interstitial
// (UIManager.loseUi).
class LoseUi : public DeathPopup {
public:
    static constexpr const char* kMrecPlacement = "lose";
    static constexpr const char* kReplayPlacement = "replay_RezuvPrison";

    engine::Ref<engine::Button> btnPlayAgain;

    void Start() override;
    void SetInfo();
    void PlayAgain();
    void Close();
};

} // namespace shell::Fennick_reskin
