#pragma once
#include "engine/core/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {

class Transform;

enum class TweenAnimationType { Move, LocalMove, Rotate, LocalRotate, Scale };

// An authored tween on a scene object: what it animates, to where, how long, with which ease and loops, set
// when the scene is built. Game code only starts and stops it. Its tween targets this component's transform
// (or `target` when set), so destroying the object ends it.
class TweenAnimation : public Behaviour {
public:
    TweenAnimationType animationType = TweenAnimationType::Move;
    Vector3 endValue{0.f};
    float duration = 1.f;
    float delay = 0.f;
    Ease easeType = Ease::OutQuad;
    bool useEaseCurve = false;
    AnimationCurve easeCurve;
    int loops = 1; // -1: forever
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    bool isRelative = false;
    bool isFrom = false;
    bool autoPlay = true;  // plays from the first frame; otherwise waits for PlayTweens
    bool autoKill = false; // kept after completing so that it can be played again
    bool ignoreTimeScale = false;
    std::string id;
    Ref<Transform> target; // default: this object's transform
    TweenCallback onComplete;

    void Start() override;
    void OnDestroy() override;

    // Plays (creating the tween when there is none); a completed tween stays complete until RestartTweens.
    void Play();
    void Pause();
    void Restart();
    void Rewind();
    void Complete();
    void KillTweens();
    Tween tween() const { return tween_; }

private:
    void CreateTween();
    Tween tween_;
};

} // namespace engine
