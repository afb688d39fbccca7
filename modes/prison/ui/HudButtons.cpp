/*
 * Turns presses on the course HUD into calls on the shared player and shows the food count. The
 * jetpack button hands each pointer event to the player's jetpack first and then to the touch
 * field. Both are looked up anew on each event, and a missing one skips only its own part.
 */
#include "modes/prison/ui/HudButtons.h"

#include "modes/prison/course/PrisonSave.h"

#include "modes/prison/PrisonManagers.h"

#include "shell/Camera/TouchField.h"
#include "shell/manager/GameController.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerJetpack.h"
#include "shell/player/PlayerWeapons.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"

#include <string>

namespace prison::Fennick_reskin {
namespace {

shell::TouchField* CourseTouchField() {
    const auto ui = UIManager::Instance();
    return ui ? ui->TouchField.get() : nullptr;
}

} // namespace

void btnJetPack::OnPointerDown(engine::PointerEventData& eventData) {
    if (shell::Fennick_reskin::Player* player = SharedPlayer(); player && player->playerJetpack)
        player->playerJetpack->OnButtonDown();
    if (shell::TouchField* field = CourseTouchField()) field->OnPointerDown(eventData);
}

void btnJetPack::OnPointerUp(engine::PointerEventData& eventData) {
    if (shell::Fennick_reskin::Player* player = SharedPlayer(); player && player->playerJetpack)
        player->playerJetpack->OnButtonUp();
    if (shell::TouchField* field = CourseTouchField()) field->OnPointerUp(eventData);
}

void BtnShoot::ShootFruit() {
    if (shell::Fennick_reskin::Player* player = SharedPlayer(); player && player->playerWeapons)
        player->playerWeapons->ShootFruit();
}

void BtnShoot::ChangeBullet(int bulletCount) {
    if (!txBulletCount) return;
    engine::Transform* t = txBulletCount->transform();
    // A pop still running is stopped and the scale reset first; otherwise a quick second change
    // could start at 1.2, return to 1.2 and leave the text too large.
    engine::KillTweens(t);
    t->SetLocalScale({1, 1, 1});
    // Two yoyo loops go from 1 to 1.3 and back, 0.05 s each way.
    engine::TweenScale(t, 1.3f, 0.05f).SetLoops(2, engine::LoopType::Yoyo);
    txBulletCount->SetText(std::to_string(bulletCount));
}

} // namespace prison::Fennick_reskin
