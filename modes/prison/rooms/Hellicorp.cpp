/*
 * Ends the course when the player touches the helicopter: the on-screen buttons close, the follow
 * camera object comes on, he is hidden, and the flight leads to the win popup.
 */
#include "modes/prison/rooms/Hellicorp.h"

#include "modes/prison/PrisonManagers.h"
#include "modes/prison/ui/ButtonController.h"
#include "modes/prison/ui/WinUi.h"

#include "shell/datas/BuildConstants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"

namespace prison {

void Hellicorp::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(shell::BuildConstants::Tags::Player)) return;
    // A missing UI manager or button panel is passed over, so the flight starts either way.
    if (const auto ui = Fennick_reskin::UIManager::Instance(); ui && ui->ButtonController)
        ui->ButtonController->Close();
    if (camfollow) camfollow->SetActive(true);
    other->gameObject()->SetActive(false);
    MoveEndGame();
}

void Hellicorp::MoveEndGame() {
    // The turn and the move run side by side for the same 5 s, so the callback on the move alone
    // marks the end of both.
    engine::TweenLocalRotate(transform(), euler1, kFlightSeconds).SetLink(this);
    engine::TweenLocalMove(transform(), localPos1, kFlightSeconds).SetLink(this).OnComplete([] {
        if (const auto ui = Fennick_reskin::UIManager::Instance(); ui && ui->WinUi) ui->WinUi->SetInfo();
        engine::Debug::Log("Win");
    });
}

} // namespace prison
