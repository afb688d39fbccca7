#pragma once
#include "framework/ui/AnimationType.h"
#include "framework/ui/MoveDirection.h"

#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace framework {

// What every part of an element animation has: whether it plays, how it eases, when it starts and how long
// it lasts (seconds of real time).
struct AnimationPart {
    explicit AnimationPart(AnimationType type) : animationType(type) {}

    bool enabled = false;
    AnimationType animationType;
    EaseType easeType = EaseType::Ease;
    engine::Ease ease = engine::Ease::Linear;
    engine::AnimationCurve animationCurve;
    float startDelay = 0.f;
    float duration = 0.3f;
};

struct Move : AnimationPart {
    using AnimationPart::AnimationPart;
    MoveDirection moveDirection = MoveDirection::Left;
    engine::Vector3 customPosition{0, 0, 0};
};

struct Rotate : AnimationPart {
    using AnimationPart::AnimationPart;
    engine::Vector3 rotation{0, 0, 0}; // Euler angles; (0, 0, 360) is a full turn
    engine::RotateMode rotateMode = engine::RotateMode::FastBeyond360;
};

struct Scale : AnimationPart {
    using AnimationPart::AnimationPart;
    engine::Vector3 scale{0.4f, 0.4f, 0.4f};
};

struct Fade : AnimationPart {
    using AnimationPart::AnimationPart;
    float alpha = 1.f;
};

} // namespace framework
