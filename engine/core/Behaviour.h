#pragma once
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <functional>

namespace engine {

class Collider;
struct Collision;
struct ControllerColliderHit;

// A scripted component. The engine calls the overridden callbacks; one that is not overridden costs
// nothing after the first frame (the base version takes the component off that pass).
class Behaviour : public SwitchableComponent {
public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}

    // Runs the routine up to its first wait before returning. Refused (with a log line) on an inactive
    // object.
    Coroutine StartCoroutine(IEnumerator routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Owner-bound delayed call in game time: dropped if this component is gone or disabled when it is due.
    void Invoke(std::function<void()> fn, float delay);
    void CancelInvoke();

    bool started() const { return started_; }

private:
    friend class World;
    enum Pass { kFixed = 0, kUpdate = 1, kLate = 2 };
    int listIndex_[3] = {-1, -1, -1};
    bool skipPass_[3] = {false, false, false};
    bool started_ = false;
    bool startQueued_ = false;
    int routineCount_ = 0;
    friend struct RoutineState;
    friend class RoutineScheduler;
};

} // namespace engine
