/*
 * Shows a bot's remaining health as a bar that faces the view. SetInfo must run first to fill the
 * bar and find the camera; ChangeSlide then follows each hit, and LateUpdate does nothing until a
 * camera is known.
 */
#include "modes/prison/bots/BotHealth.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace prison::Fennick_reskin {

void BotHealth::SetInfo() {
    if (slide) slide->SetFillAmount(1);
    gameObject()->SetActive(true);
    if (const engine::Camera* main = engine::Camera::main()) cam = main->transform();
}

void BotHealth::ChangeSlide(float value) {
    if (value <= 0 && canvas) canvas->SetActive(false);
    if (!slide) return;
    // A second hit within the 0.05 seconds would otherwise leave two tweens pulling the fill to
    // different values.
    engine::KillTweens(slide.get());
    engine::TweenFillAmount(slide.get(), value, kFillSeconds);
}

void BotHealth::LateUpdate() {
    if (!cam || !canvas) return;
    // Uses the camera's direction, not its position, so the bar stays parallel to the screen even
    // at its edges.
    canvas->transform()->SetRotation(engine::LookRotation(cam->forward(), engine::Vector3{0, 1, 0}));
}

} // namespace prison::Fennick_reskin
