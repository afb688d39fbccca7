#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace prison::Fennick_reskin {

// The HUD's held jetpack button: down flies the shared player, up stops; both also reach the course's
// camera drag area, so the button turns the camera too.
class btnJetPack : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

// The food-throw button with its food count.
class BtnShoot : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txBulletCount;

    void ShootFruit();
    // The count shown with a short pop of its text.
    void ChangeBullet(int bulletCount);
};

// The rocket button's cooldown ring.
class BtnCountDown : public engine::Behaviour {
public:
    engine::Ref<engine::Image> circle_coolDown;
    float timeCoolDown = 0; // seconds; read by nothing
    bool isShot = true;
};

} // namespace prison::Fennick_reskin
