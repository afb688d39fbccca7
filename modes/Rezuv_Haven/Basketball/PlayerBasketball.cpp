/*
 * Handles picking up, throwing and giving back basketballs for the shared player. takenBalls_
 * lists the pool balls thrown and not yet returned: ShootBasketball adds to it, PickUp removes a
 * ball that is gathered again, and ReturnBalls empties it. Here isHasBasketball is set by PickUp
 * and cleared only by ReturnBalls.
 */
#include "modes/Rezuv_Haven/Basketball/PlayerBasketball.h"

#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/Use/ObjectCanUse.h"
#include "modes/Rezuv_Haven/Use/PlayerOutLine.h"

#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Rezuv_Haven {

PlayerBasketball* BallPart() {
    shell::Fennick_reskin::Player* player = SharedPlayer();
    return player ? player->GetComponent<PlayerBasketball>() : nullptr;
}

void PlayerBasketball::Awake() {
    _player = GetComponent<shell::Fennick_reskin::Player>();
}

void PlayerBasketball::PickUp() {
    isHasBasketball = true;
    const PlayerOutLine* look = GetComponent<PlayerOutLine>();
    ObjectCanUse* ball = look && look->CurrentHit() ? look->objectCanUse.get() : nullptr;
    if (ball) {
        engine::GameObject* lying = ball->gameObject();
        const auto taken = std::find_if(takenBalls_.begin(), takenBalls_.end(),
                                        [lying](const auto& ref) { return ref.get() == lying; });
        // A ball found in takenBalls_ came from the pool and goes back there, and its entry is
        // erased so that ReturnBalls cannot return it a second time. Any other ball is only
        // switched off.
        const auto manager = shell::GameManager::Instance();
        // A ball thrown on this visit is free for the next throw again.
        if (taken != takenBalls_.end() && manager) {
            takenBalls_.erase(taken);
            manager->Pool.DestroyBasketball(lying);
        } else {
            lying->SetActive(false);
        }
    }
    if (_player && _player->playerBooster) _player->playerBooster->ChangeSkeleton();
}

void PlayerBasketball::ShootBasketball() {
    if (!isHasBasketball) return;
    if (_player && _player->playerAnimator) _player->playerAnimator->Basketball(true);
    const auto manager = shell::GameManager::Instance();
    engine::GameObject* ball = manager ? manager->Pool.InstantiateBasketball() : nullptr;
    if (!ball) return;
    // Noted before the launch, so that a ball is still given back when it has no body or there is
    // no camera.
    takenBalls_.push_back(ball);
    if (currentSpawn) ball->transform()->SetPosition(currentSpawn->position());
    engine::Rigidbody* body = ball->GetComponent<engine::Rigidbody>();
    const engine::Camera* camera = engine::Camera::main();
    if (body && camera) {
        body->SetPosition(ball->transform()->position());
        // Up and forward are added without normalizing: at speed 8 a level view gives 8 up and 8
        // ahead, about 11.3 m/s at 45 degrees, and a view straight down gives zero.
        body->SetVelocity(speed * (engine::Vec3::up + camera->transform()->forward()));
    }
}

void PlayerBasketball::ReturnBalls() {
    const auto manager = shell::GameManager::Instance();
    for (const engine::Ref<engine::GameObject>& ball : takenBalls_)
        if (ball && manager) manager->Pool.DestroyBasketball(ball.get());
    takenBalls_.clear();
    if (!isHasBasketball) return;
    isHasBasketball = false;
    if (_player && _player->playerBooster) _player->playerBooster->ChangeSkeleton();
}

} // namespace Rezuv_Haven
