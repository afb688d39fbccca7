#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace prison::Fennick_reskin {

// The chef's floating health bar: a fill that tweens to the health left, turned to face the camera.
class BotHealth : public engine::Behaviour {
public:
    static constexpr float kFillSeconds = 0.05f;

    engine::Ref<engine::Image> slide;       // the fill
    engine::Ref<engine::GameObject> canvas; // the bar
    engine::Ref<engine::Transform> cam;     // the main camera's, taken by SetInfo

    void SetInfo();
    // `value`: health left as a fraction; 0 or less hides the bar.
    void ChangeSlide(float value);
    void LateUpdate() override;
};

} // namespace prison::Fennick_reskin
