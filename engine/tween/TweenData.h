#pragma once
// Internal state of one tween or sequence. Game code uses the handles (Tween, Tweener, Sequence) instead.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::detail {

// Where the tweened value is read and written.
enum class TweenChannel : std::uint8_t {
    None,     // virtual: no getter; the setter receives the value
    Custom,   // getter and setter functions
    Position, // transform world position
    LocalPosition,
    LocalScale,
    RotationEuler, // world rotation read and written as Euler angles
    LocalRotationEuler,
    RotationQuat, // world rotation as a quaternion
    LocalRotationQuat,
};

// How the value moves between start and end.
enum class TweenShape : std::uint8_t {
    Lerp,    // start + change * eased
    Slerp,   // quaternion spherical interpolation
    AxisAdd, // rotation: start rotation combined with Euler(change * eased), world or local axes
    Jump,    // lerp plus parabolic hops (params: power, count)
    Punch,   // decaying oscillation around the start (params: vibrato, elasticity)
    Shake,   // random offsets around the start (params: vibrato, randomness, fadeOut, seed)
    Interval // no value: delayed calls and sequence intervals
};

enum class TweenValueType : std::uint8_t { None, Float, Int, Vector2, Vector3, Vector4, Color, Quaternion };

struct TweenCallbacks {
    TweenCallback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;
};

struct SequenceItem {
    double start = 0;
    double end = 0;
    TweenId child;          // a nested tween, or
    TweenCallback callback; // a callback at `start`
};

struct TweenData {
    // Hot fields first: the per-frame update of a plain tween touches only these.
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0 while the slot is free
    bool alive = false;
    bool nested = false; // driven by a sequence, not by the manager
    bool isSequence = false;
    bool playing = true;
    bool unscaled = false;
    bool delayComplete = false;
    bool startupDone = false;
    bool startFired = false;
    bool complete = false;
    bool hasTarget = false;
    bool hasLink = false;
    bool snapping = false;
    bool inert = false;   // nested tween whose target is gone: the sequence skips it
    bool applied = false; // a value has been written since startup (nested tweens)
    bool autoKill = true;
    bool relative = false;

    TweenChannel channel = TweenChannel::None;
    TweenShape shape = TweenShape::Lerp;
    TweenValueType valueType = TweenValueType::None;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    std::uint8_t axisMask = 0;
    Ease ease = Ease::OutQuad;

    int firing = 0;            // callbacks of this tween currently on the stack
    std::uint32_t version = 0; // bumped by jumps (restart, goto, complete) so a running update stops
    float easeOvershoot = 0.f;
    float easePeriod = 0.f;
    float delay = 0.f;
    float elapsedDelay = 0.f;
    float duration = 0.f; // one loop, seconds (speed when speedBased, until startup)
    float timeScale = 1.f;
    int loops = 1; // -1: infinite
    int completedLoops = 0;
    double position = 0.0; // elapsed time over all loops

    Ref<Object> target;       // what kill/pause by target matches
    Ref<Object> link;         // lifetime only: a dead link kills the tween silently
    Ref<Transform> transform; // what the transform channels write

    // Values: vectors, colours and quaternions are held as four floats.
    Vector4 start{0.f};
    Vector4 change{0.f};
    std::unique_ptr<TweenCallbacks> callbacks;

    // Colder: startup, options and the rarer kinds.
    Vector4 end{0.f};
    Vector4 fromValue{0.f};
    Vector4 params{0.f};
    Quaternion startRotation{1, 0, 0, 0};
    std::shared_ptr<const AnimationCurve> curve;
    std::function<Vector4()> getter;
    std::function<void(const Vector4&)> setter;
    bool speedBased = false;
    bool fromPending = false; // From(value, setImmediately = false): applied at startup
    bool fromRelative = false;
    bool hasIntId = false;
    int intId = 0;
    std::string stringId;

    // Sequences.
    std::vector<SequenceItem> items;
    double sequencePosition = 0.0; // where the timeline was last applied, within one loop
    double lastInsertTime = 0.0;
    bool sequenceFresh = true; // the next forward pass includes items at time 0

    TweenCallbacks& cb() {
        if (!callbacks) callbacks = std::make_unique<TweenCallbacks>();
        return *callbacks;
    }
    bool infinite() const { return loops < 0; }
    double fullDuration() const { return infinite() ? 1e300 : static_cast<double>(duration) * loops; }
};

} // namespace engine::detail
