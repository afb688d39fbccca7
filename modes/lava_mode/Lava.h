#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace lava_mode::LavaMode {

// The lava plane of a map (tagged "Lava"): after the wait it rises to its target's height, and 3 s after
// the rise the round is won. The controller starts it; the settings pause freezes it.
class Lava : public engine::Behaviour {
public:
    // --- authored
    engine::Ref<engine::Transform> _target; // the height the lava rises to
    bool _isRise = true;                    // false: it never rises and the round has no timer

    static constexpr float kGraceSeconds = 3; // between the rise's end and the win

    void Start() override;

    void Rise(int timeWait, int timeRise);
    void Stop();
    void Pause();
    void Resume();
    void ResetToStart();

    bool IsRising() const { return _tweenRise.IsActive(); }
    // Whether it touches (and so burns) what stands in it: from the rise on, not while under the floor.
    void SetBurning(bool on);

private:
    void BeginRise(int timeRise);
    void RiseComplete();

    engine::Vector3 _pointStart{0, 0, 0};
    bool _hasStart = false;
    engine::Tween _tweenRise;
    engine::Tween _tweenDelayTime;
};

} // namespace lava_mode::LavaMode
